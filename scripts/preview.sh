#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# The main job: build the library and the preview client, apply the theme headless, render a
# sample window to build/tavskin-preview.png and report what was composed.
#   ./scripts/preview.sh [OPTIONS]             against Qt 5, in build/
#   ./scripts/preview.sh --qt6 [OPTIONS]       against Qt 6, in build-qt6/
#   ./scripts/preview.sh --windows [OPTIONS]   TavResource.dll for Windows x64 against Qt 5, in
#                                              build-windows/, run under Wine
# Other options go to tavskin-preview (--help lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
platform=qt5
case "${1:-}" in
--qt6 | --windows)
    platform="${1#--}"
    shift
    ;;
esac

case "$platform" in
qt6)
    "$root/scripts/install-dependencies.sh" --qt6
    build="$root/build-qt6"
    options=(-DTAVRESOURCE_QT_MAJOR_VERSION=6)
    ;;
windows)
    "$root/scripts/install-dependencies.sh" --windows
    build="$root/build-windows"
    # Qt for Windows is built once per machine (a few minutes) and then taken from the cache.
    options=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake"
        -DTAV_QT_WINDOWS_PREFIX="$(python3 "$root/scripts/qt-windows.py")")
    ;;
*)
    "$root/scripts/install-dependencies.sh"
    build="$root/build"
    options=(-DTAVRESOURCE_QT_MAJOR_VERSION=5)
    ;;
esac
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    "${options[@]}" >/dev/null
cmake --build "$build" --target tavskin-preview
if [ "$platform" = windows ]; then
    # Qt for Windows's offscreen platform reads the fonts of one directory: the carried ones.
    # The report's lines end in CR LF there; printed as on Linux. A Windows program that fails
    # before it has a window may wait for a message box that no one closes under Wine: hence
    # the time limit.
    QT_QPA_FONTDIR="$root/resources/font" timeout 300 "$build/run" "$build/bin/tavskin-preview.exe" \
        --output "$build/tavskin-preview.png" "$@" | sed 's/\r$//'
    exit "${PIPESTATUS[0]}"
fi
"$build/apps/tavskin-preview/tavskin-preview" --output "$build/tavskin-preview.png" "$@"
