#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Installs what building and testing need on Debian 12, when it is missing (as root or via sudo).
# --qt6 adds Qt 6 for the Qt 6 build, --fuzz the sanitizer and fuzzing stages' tools, --all both;
# --generators installs only what the data generators under tools/ run (never needed to build or
# test).
set -euo pipefail

# libqt5svg5: the tests render stand-in SVG pictures for the images the stylesheets name.
packages=(
    cmake ninja-build g++ pkg-config
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5svg5
    fonts-dejavu-core
)
# The Qt 6 build (--qt6; the test command builds both): Debian 12's Qt 6.4 with the private
# headers of its style-sheet parser, and its SVG plugin for the stand-in pictures.
if [ "${1:-}" = "--qt6" ] || [ "${1:-}" = "--all" ]; then
    packages+=(qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6svg6)
fi
# The data generators: Python, apt-get and dpkg-deb (part of every Debian system) and npm,
# which fetches npm packages; an npm that is already on the PATH is used as it is.
if [ "${1:-}" = "--generators" ]; then
    packages=(python3)
    command -v npm >/dev/null || packages+=(npm)
fi
# The sanitizer and fuzzing stages: clang with libFuzzer and the sanitizer runtimes.
if [ "${1:-}" = "--fuzz" ] || [ "${1:-}" = "--all" ]; then
    packages+=(clang libclang-rt-14-dev llvm)
fi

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
