#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs what building and testing need on Debian 12, when it is missing (as root or via sudo).
#   (no option)    the Qt 5 build and its tests
#   --qt6          adds Qt 6 for the Qt 6 build
#   --fuzz         adds the sanitizer and fuzzing stages' tools
#   --windows      adds the cross build for Windows x64 and Wine to run it
#   --browser      adds headless Chromium for the gallery page's check
#   --all          all of the above
#   --generators   only what the data generators under tools/ run (never needed to build or test)
# Options combine: --qt6 --fuzz installs both.
set -euo pipefail

usage() {
    sed -n '3,11s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

qt6=0 fuzz=0 windows=0 browser=0 generators=0
for option in "$@"; do
    case "$option" in
    --qt6) qt6=1 ;;
    --fuzz) fuzz=1 ;;
    --windows) windows=1 ;;
    --browser) browser=1 ;;
    --all) qt6=1 fuzz=1 windows=1 browser=1 ;;
    --generators) generators=1 ;;
    -h | --help) usage ;;
    *)
        echo "install-dependencies.sh: unknown option '$option'" >&2
        usage
        ;;
    esac
done

packages=()
if [ "$generators" = 1 ]; then
    # Python, apt-get and dpkg-deb (part of every Debian system) and npm, which fetches npm
    # packages; an npm that is already on the PATH is used as it is.
    packages+=(python3)
    command -v npm >/dev/null || packages+=(npm)
else
    # libqt5svg5: the tests render stand-in SVG pictures for the images the stylesheets name;
    # python3: the data generators' checks of the committed files.
    packages+=(
        cmake ninja-build g++ pkg-config
        qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5svg5
        fonts-dejavu-core python3
    )
fi
# Debian 12's Qt 6.4 with the private headers of its style-sheet parser, and its SVG plugin for
# the stand-in pictures.
[ "$qt6" = 1 ] && packages+=(qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6svg6)
# clang with libFuzzer and the sanitizer runtimes.
[ "$fuzz" = 1 ] && packages+=(clang libclang-rt-14-dev llvm)
# MinGW-w64 (the POSIX thread model, which Qt's build needs), the tools Qt's cross build runs on
# the host (dpkg-source unpacks Debian's Qt sources), and Wine to run what it builds.
[ "$windows" = 1 ] && packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 python3 perl
    make dpkg-dev xz-utils)
# The page check drives Chromium from Python, through the browser's own debugging pipe.
[ "$browser" = 1 ] && packages+=(chromium python3)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
