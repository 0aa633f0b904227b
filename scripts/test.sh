#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Builds everything and runs every test: the suite on the Qt 5 and on the Qt 6 build, the two
# builds compared (installed stylesheet, the library's messages, the carried files) and installed
# side by side, the benchmarks of both (reported, not asserted), the Qt 5 suite again under
# AddressSanitizer, UndefinedBehaviorSanitizer and leak checking, the race of TavSkin::instance()
# under ThreadSanitizer, each fuzz target for a bounded time, and the Windows stage: the suite
# on TavResource.dll for Windows x64 under Wine, its benchmarks, and the Windows build compared
# with the Linux one. Ends with each stage's time.
#   ./scripts/test.sh             everything
#   ./scripts/test.sh --windows   the Windows stage alone
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
windows_only=0
case "${1:-}" in
"") ;;
--windows) windows_only=1 ;;
*)
    echo "usage: test.sh [--windows]" >&2
    exit 2
    ;;
esac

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

configure_and_build() { # <build dir> <cmake options...> [--target <targets...>]
    local build="$1" options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && targets=("$@")
    cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON "${options[@]}" >/dev/null
    cmake --build "$build" -j "$jobs" "${targets[@]}"
}

benchmarks() { # <build dir>: runs its benchmarks and prints their results
    ctest --test-dir "$1" --label-regex benchmark --verbose |
        sed -n -E 's/^[0-9]+: //; /RESULT|per iteration|QINFO|^\|/p'
}

cache_value() { # <build dir> <variable>
    sed -n -E "s/^$2:[A-Z]+=//p" "$1/CMakeCache.txt"
}

# The gallery page's check in headless Chromium runs in every suite: a missing browser fails.
export TAV_REQUIRE_BROWSER=1

# capture <dir> <tag> <preview> <checker> [<runner...>]
# What two builds must have alike: the preview's installed stylesheet, the library's messages,
# the carried files with their storage, the preview's report and the checker's findings in
# every carried sheet, written to <dir>/<what>-<tag>.<ext>. A runner (the Windows build's run
# script) runs the programs; their text output then ends its lines in CR LF, read as LF.
capture() {
    local dir="$1" tag="$2" preview="$3" checker="$4"
    shift 4
    local line_ends=(cat)
    [ $# -gt 0 ] && line_ends=(sed 's/\r$//')
    QT_QPA_PLATFORM=offscreen "$@" "$preview" --output "$dir/preview-$tag.png" \
        --write-stylesheet "$dir/stylesheet-$tag.qss" --write-messages "$dir/messages-$tag.txt" \
        --write-resources "$dir/resources-$tag.txt" 2>/dev/null |
        "${line_ends[@]}" | grep -v '^rendered: ' >"$dir/report-$tag.txt"
    QT_QPA_PLATFORM=offscreen "$@" "$checker" --all --json | "${line_ends[@]}" \
        >"$dir/findings-$tag.json"
}

# compare_captures <dir> <tag a> <tag b> <name a> <name b>: fails unless every capture is the same
compare_captures() {
    local dir="$1" a b name different=0
    sha256sum "$dir/stylesheet-$2.qss" "$dir/stylesheet-$3.qss"
    for name in stylesheet.qss messages.txt resources.txt report.txt findings.json; do
        a="$dir/${name%.*}-$2.${name##*.}"
        b="$dir/${name%.*}-$3.${name##*.}"
        if cmp -s "$a" "$b"; then
            echo "the same under $4 and $5: ${name%.*} ($(grep -c '' "$a") lines)"
        else
            echo "differs between $4 and $5: ${name%.*}"
            diff "$a" "$b" | head -n 40 || true
            different=1
        fi
    done
    [ "$different" -eq 0 ]
}

windows_stage() {
    stage "Qt 5.15.8 for Windows x64 (built once per machine, then cached)"
    local qt_windows build="$root/build-windows"
    qt_windows="$(python3 "$root/scripts/qt-windows.py" --jobs "$jobs")"

    stage "tests under Wine (TavResource.dll for Windows x64, Qt 5)"
    configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" \
        -DTAV_QT_WINDOWS_PREFIX="$qt_windows"
    ctest --test-dir "$build" --label-exclude benchmark --output-on-failure -j "$jobs"
    x86_64-w64-mingw32-objdump -p "$build/bin/TavResource.dll" |
        sed -n -E 's/^\s+DLL Name: /imports: /p; s/^\s+\[ *[0-9]+\] ([_A-Za-z].*)/exports: \1/p'

    stage "benchmarks (Windows x64 under Wine; reported, not asserted)"
    benchmarks "$build"

    stage "Linux and Windows compared: installed stylesheet, messages, carried files, checker findings"
    if [ "$windows_only" = 1 ]; then
        configure_and_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTAVRESOURCE_QT_MAJOR_VERSION=5 --target tavskin-preview tavqss-check
    fi
    local compare="$root/build-compare-windows"
    rm -rf "$compare"
    mkdir -p "$compare"
    capture "$compare" linux "$root/build/apps/tavskin-preview/tavskin-preview" \
        "$root/build/apps/tavqss-check/tavqss-check"
    # Qt for Windows's offscreen platform reads the fonts of one directory: the carried ones.
    # A Windows program that fails before it has a window may wait for a message box that no
    # one closes under Wine: each run has a time limit.
    QT_QPA_FONTDIR="$root/resources/font" capture "$compare" windows \
        "$build/bin/tavskin-preview.exe" "$build/bin/tavqss-check.exe" timeout 300 "$build/run"
    compare_captures "$compare" linux windows Linux Windows
}

if [ "$windows_only" = 1 ]; then
    stage "dependencies"
    "$root/scripts/install-dependencies.sh" --windows
    windows_stage
    stage ""
    echo "== time per stage"
    printf '%s\n' "${timings[@]}"
    exit 0
fi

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
capture "$compare" qt5 "$root/build/apps/tavskin-preview/tavskin-preview" \
    "$root/build/apps/tavqss-check/tavqss-check"
capture "$compare" qt6 "$root/build-qt6/apps/tavskin-preview/tavskin-preview" \
    "$root/build-qt6/apps/tavqss-check/tavqss-check-qt6"
compare_captures "$compare" qt5 qt6 "Qt 5" "Qt 6"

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
    benchmarks "$build"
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

windows_stage

stage ""
echo "== time per stage"
printf '%s\n' "${timings[@]}"
