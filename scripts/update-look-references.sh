#!/usr/bin/env bash
# SPDX-License-Identifier: LGPL-2.1-or-later
# Draws the reference pictures of the visual test (tests/auto/looks/references/) anew, on purpose:
# after a stylesheet, the gallery's drawing or Qt changed and the new pictures are the right ones.
# Look at the differences the failing test wrote (build/tests/auto/looks/look-differences/) first,
# and at `git diff --stat` after.
#   ./scripts/update-look-references.sh         the Qt 5 build's, in references/
#   ./scripts/update-look-references.sh --qt6   the Qt 6 build's, in references-qt6/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "${1:-}" = "--qt6" ]; then
    "$root/scripts/install-dependencies.sh" --qt6
    build="$root/build-qt6"
    qt=6
    references="$root/tests/auto/looks/references-qt6"
else
    "$root/scripts/install-dependencies.sh"
    build="$root/build"
    qt=5
    references="$root/tests/auto/looks/references"
fi

cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON -DTAVRESOURCE_QT_MAJOR_VERSION="$qt" \
    >/dev/null
cmake --build "$build" --target tst_looks
# Drawn beside the committed references first: they are replaced only once every look is drawn.
fresh="$(mktemp -d "$references.new.XXXXXX")"
trap 'rm -rf "$fresh"' EXIT
TAV_UPDATE_LOOK_REFERENCES="$fresh" ctest --test-dir "$build" --tests-regex '^looks$' \
    --output-on-failure
if [ -z "$(find "$fresh" -name '*.png' -print -quit)" ]; then
    echo "update-look-references.sh: no pictures were drawn; $references is as it was" >&2
    exit 1
fi
rm -rf "$references"
mv "$fresh" "$references"
chmod 755 "$references"
echo "references: $(find "$references" -name '*.png' | wc -l) pictures," \
    "$(du -sb "$references" | cut -f1) bytes in $references"
