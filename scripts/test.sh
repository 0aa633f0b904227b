#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds everything and runs every test: the suite on the Qt 5 and on the Qt 6 build, the two
# builds compared (installed stylesheet, the library's messages, the carried files) and installed
# side by side, the benchmarks of both (reported, not asserted), the Qt 5 suite again under
# AddressSanitizer, UndefinedBehaviorSanitizer and leak checking, the race of TavSkin::instance()
# under ThreadSanitizer, and each fuzz target for a bounded time. Ends with each stage's time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

timings=()
stage_name=""
stage_began=0
stage() { # <name>: ends the running stage and starts the next
    if [ -n "$stage_name" ]; then
        timings+=("$(printf '%6d s  %s' $((SECONDS - stage_began)) "$stage_name")")
    fi
    stage_name="$1"
    stage_began=$SECONDS
    [ -n "$stage_name" ] && echo "== $stage_name"
    return 0
}

configure_and_build() { # <build dir> <cmake options...>
    local build="$1"; shift
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
}

cache_value() { # <build dir> <variable>
    sed -n -E "s/^$2:[A-Z]+=//p" "$1/CMakeCache.txt"
}

# The gallery page's check in headless Chromium runs in every suite: a missing browser fails.
export TAV_REQUIRE_BROWSER=1

stage "dependencies"
"$root/scripts/install-dependencies.sh" --all

stage "tests (Qt 5)"
configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRESOURCE_QT_MAJOR_VERSION=5
ctest --test-dir "$root/build" --label-exclude benchmark --output-on-failure -j "$jobs"

stage "tests (Qt 6)"
configure_and_build "$root/build-qt6" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRESOURCE_QT_MAJOR_VERSION=6
ctest --test-dir "$root/build-qt6" --label-exclude benchmark --output-on-failure -j "$jobs"

stage "Qt 5 and Qt 6 compared: installed stylesheet, messages, carried files, checker findings"
compare="$root/build-compare"
rm -rf "$compare"
mkdir -p "$compare"
for qt in 5 6; do
    build="$root/build"
    [ "$qt" = 6 ] && build="$root/build-qt6"
    QT_QPA_PLATFORM=offscreen "$build/apps/tavskin-preview/tavskin-preview" \
        --output "$compare/preview.png" --write-stylesheet "$compare/stylesheet-qt$qt.qss" \
        --write-messages "$compare/messages-qt$qt.txt" \
        --write-resources "$compare/resources-qt$qt.txt" 2>/dev/null |
        grep -v '^rendered: ' >"$compare/report-qt$qt.txt"
    # What Qt's own parser finds in every carried sheet, as the checker of each build reports it.
    checker="$build/apps/tavqss-check/tavqss-check"
    [ "$qt" = 6 ] && checker="$checker-qt6"
    QT_QPA_PLATFORM=offscreen "$checker" --all --json >"$compare/findings-qt$qt.json"
done
sha256sum "$compare/stylesheet-qt5.qss" "$compare/stylesheet-qt6.qss"
compared=0
for name in stylesheet.qss messages.txt resources.txt report.txt findings.json; do
    a="$compare/${name%.*}-qt5.${name##*.}"
    b="$compare/${name%.*}-qt6.${name##*.}"
    if cmp -s "$a" "$b"; then
        echo "the same under Qt 5 and Qt 6: ${name%.*} ($(grep -c '' "$a") lines)"
    else
        echo "differs between Qt 5 and Qt 6: ${name%.*}"
        diff "$a" "$b" | head -n 40 || true
        compared=1
    fi
done
[ "$compared" -eq 0 ]

stage "Qt 5 and Qt 6 packages installed side by side, a client built against each"
side="$root/build-side-by-side"
rm -rf "$side"
cmake --install "$root/build" --prefix "$side/prefix" >/dev/null
cp "$root/build/install_manifest.txt" "$side/qt5-files.txt"
cmake --install "$root/build-qt6" --prefix "$side/prefix" >/dev/null
cp "$root/build-qt6/install_manifest.txt" "$side/qt6-files.txt"
shared="$(comm -12 <(sort "$side/qt5-files.txt") <(sort "$side/qt6-files.txt"))"
if [ -n "$shared" ]; then
    echo "files installed by both packages:"
    echo "$shared"
    exit 1
fi
echo "$(grep -c '' "$side/qt5-files.txt") and $(grep -c '' "$side/qt6-files.txt") files, none shared"
for qt in 5 6; do
    build="$root/build"
    package=TavResource
    if [ "$qt" = 6 ]; then
        build="$root/build-qt6"
        package=TavResourceQt6
    fi
    log="$side/client-qt$qt.log"
    if ! QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$(cache_value "$build" TAV_QT_PLUGIN_DIR)" \
        cmake -DPREFIX="$side/prefix" -DCLIENT_SOURCE_DIR="$root/tests/package/client" \
        -DWORK_DIR="$side/qt$qt" -DGENERATOR=Ninja -DPACKAGE="$package" -DQT="Qt$qt" \
        -P "$root/tests/package/package_test.cmake" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    grep '^client' "$log"
done

for qt in 5 6; do
    build="$root/build"
    [ "$qt" = 6 ] && build="$root/build-qt6"
    stage "benchmarks (Qt $qt; reported, not asserted)"
    ctest --test-dir "$build" --label-regex benchmark --verbose |
        sed -n -E 's/^[0-9]+: //; /RESULT|per iteration|QINFO|^\|/p'
done

stage "tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (Qt 5)"
configure_and_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=address,undefined \
    -DTAVRESOURCE_QT_MAJOR_VERSION=5
# The package test builds an uninstrumented client, which cannot load an instrumented library.
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-asan" --label-exclude benchmark --exclude-regex '^package$' \
        --output-on-failure -j "$jobs"

stage "TavSkin::instance() from 16 threads under ThreadSanitizer (Qt 5)"
cmake -S "$root" -B "$root/build-tsan" -G Ninja -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
    -DTAV_SANITIZE=thread -DTAVRESOURCE_QT_MAJOR_VERSION=5 >/dev/null
cmake --build "$root/build-tsan" -j "$jobs" --target tst_skinrace
TSAN_OPTIONS="halt_on_error=1:suppressions=$root/tests/sanitizers/tsan.supp" \
    ctest --test-dir "$root/build-tsan" --tests-regex '^skinrace$' --output-on-failure

stage "fuzzing (Qt 5)"
"$root/scripts/fuzz.sh" 15

stage ""
echo "== time per stage"
printf '%s\n' "${timings[@]}"
