#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# The main job: build the library and the preview client, apply the theme headless, render a
# sample window to build/tavskin-preview.png and report what was composed.
#   ./scripts/preview.sh [OPTIONS]         against Qt 5, in build/
#   ./scripts/preview.sh --qt6 [OPTIONS]   against Qt 6, in build-qt6/
# Other options go to tavskin-preview (--help lists them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
qt=5
if [ "${1:-}" = "--qt6" ]; then
    qt=6
    shift
fi

if [ "$qt" = 6 ]; then
    "$root/scripts/install-dependencies.sh" --qt6
    build="$root/build-qt6"
else
    "$root/scripts/install-dependencies.sh"
    build="$root/build"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DTAVRESOURCE_QT_MAJOR_VERSION="$qt" >/dev/null
cmake --build "$build" --target tavskin-preview
"$build/apps/tavskin-preview/tavskin-preview" --output "$build/tavskin-preview.png" "$@"
