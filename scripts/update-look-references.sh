#!/usr/bin/env bash
# Draws the reference pictures of the visual test (tests/auto/looks/references/) anew, on purpose:
# after a stylesheet, the gallery's drawing or Qt changed and the new pictures are the right ones.
# Look at the differences the failing test wrote (build/tests/auto/looks/look-differences/) first,
# and at `git diff --stat` after.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --target tst_looks
references="$root/tests/auto/looks/references"
rm -rf "$references"
mkdir -p "$references"
TAV_UPDATE_LOOK_REFERENCES=1 ctest --test-dir "$build" --tests-regex '^looks$' --output-on-failure
echo "references: $(find "$references" -name '*.png' | wc -l) pictures," \
    "$(du -sh "$references" | cut -f1) in $references"
