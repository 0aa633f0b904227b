#!/usr/bin/env bash
# The gallery: builds the library and tavskin-gallery, then draws every look of the carried
# stylesheets, as Qt renders them with the theme applied, into build/gallery/ (a PNG per look and
# state, and index.html, which any browser opens). Options go to tavskin-gallery (--help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tavskin-gallery
rm -rf "$build/gallery"
"$build/apps/tavskin-gallery/tavskin-gallery" --output "$build/gallery" "$@"
