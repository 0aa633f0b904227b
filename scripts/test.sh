#!/usr/bin/env bash
# Builds everything and runs every test: the suite, the benchmarks (reported, not asserted), the
# suite again under AddressSanitizer, UndefinedBehaviorSanitizer and leak checking, the race of
# TavSkin::instance() under ThreadSanitizer, and each fuzz target for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh" --all
jobs="$(nproc)"

configure_and_build() { # <build dir> <cmake options...>
    local build="$1"; shift
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
}

echo "== tests"
configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build" --label-exclude benchmark --output-on-failure -j "$jobs"

echo "== benchmarks (reported, not asserted)"
ctest --test-dir "$root/build" --label-regex benchmark --verbose |
    sed -n -E 's/^[0-9]+: //; /RESULT|per iteration|QINFO|^\|/p'

echo "== tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer"
configure_and_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=address,undefined
# The package test builds an uninstrumented client, which cannot load an instrumented library.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-asan" --label-exclude benchmark --exclude-regex '^package$' \
        --output-on-failure -j "$jobs"

echo "== TavSkin::instance() from 16 threads under ThreadSanitizer"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
    -DTAV_SANITIZE=thread >/dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target tst_skinrace
TSAN_OPTIONS="halt_on_error=1" ctest --test-dir "$root/build-tsan" --tests-regex '^skinrace$' --output-on-failure

echo "== fuzzing"
"$root/scripts/fuzz.sh" 15
