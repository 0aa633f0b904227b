#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# The gallery: builds the library and tavskin-gallery, then draws every look of the carried
# stylesheets, as Qt renders them with the theme applied, into build/gallery/ (a PNG per look and
# state, and index.html, which any browser opens). Options go to tavskin-gallery (--help).
#   ./scripts/gallery.sh [OPTIONS]         against Qt 5, into build/gallery/
#   ./scripts/gallery.sh --qt6 [OPTIONS]   against Qt 6, into build-qt6/gallery/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--qt6" ]; then
    shift
    "$root/scripts/install-dependencies.sh" --qt6
    build="$root/build-qt6"
    qt=6
else
    "$root/scripts/install-dependencies.sh"
    build="$root/build"
    qt=5
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRESOURCE_QT_MAJOR_VERSION="$qt" >/dev/null
cmake --build "$build" --target tavskin-gallery
rm -rf "$build/gallery"
# With the fonts the visual test draws with, not the machine's.
fontconfig="$(sed -n -E 's/^TAV_FONTCONFIG_FILE:[A-Z]+=//p' "$build/CMakeCache.txt")"
FONTCONFIG_FILE="$fontconfig" "$build/apps/tavskin-gallery/tavskin-gallery" --output "$build/gallery" "$@"
