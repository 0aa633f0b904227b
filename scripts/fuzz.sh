#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time. Fails on any crash, leak, timeout or input slower than 1 s.
#   ./scripts/fuzz.sh            about 15 s a target, as the test command runs it
#   ./scripts/fuzz.sh 3600       a longer run: one hour a target
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-15}"
"$root/scripts/install-dependencies.sh" --fuzz

build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DTAV_BUILD_FUZZERS=ON -DTAV_SANITIZE=address,undefined >/dev/null
cmake --build "$build" --target fuzz_skin_config fuzz_legacy_config fuzz_references fuzz_stylesheet \
    fuzz_resolver

configs=("$root/resources/theme" "$root/tests/auto/engine/fixtures")
sheets=("$root/resources/qss" "$root/tests/auto/engine/fixtures")
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp"

run() { # <target> <longest input> <seed directories...>
    local target="$1" max_len="$2"; shift 2
    local corpus="$build/corpus/$target"
    local log="$build/artifacts/$target.log"
    mkdir -p "$corpus" "$build/artifacts"
    echo "== fuzz $target (${seconds}s)"
    local result=0
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -max_len="$max_len" -dict="$root/tests/fuzz/theme.dict" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "$corpus" "$@" >"$log" 2>&1 || result=$?
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$log" || true
    if [ "$result" -ne 0 ]; then
        tail -n 60 "$log"
        echo "fuzz $target failed ($result); see $log and $build/artifacts/"
    fi
    return "$result"
}

status=0
# Configurations stay about the size of the built-in one; stylesheets reach the catalogue's.
run fuzz_skin_config 4096 "${configs[@]}" || status=1
run fuzz_legacy_config 4096 "${configs[@]}" || status=1
run fuzz_references 65536 "${sheets[@]}" || status=1
run fuzz_stylesheet 131072 "${sheets[@]}" || status=1
run fuzz_resolver 4096 "$root/tests/fuzz/resolver-seeds" || status=1
exit "$status"
