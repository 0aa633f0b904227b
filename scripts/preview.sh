#!/usr/bin/env bash
# The main job: build the library and the preview client, apply the theme headless, render a
# sample window to build/tavskin-preview.png and report what was composed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target tavskin-preview
"$build/apps/tavskin-preview/tavskin-preview" --output "$build/tavskin-preview.png" "$@"
