#!/usr/bin/env bash
# Builds everything and runs every test, then prints the benchmarks.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-dependencies.sh"

jobs="$(nproc)"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$jobs"

echo "== tests"
ctest --test-dir "$build" --label-exclude benchmark --output-on-failure -j "$jobs"

echo "== benchmarks (reported, not asserted)"
ctest --test-dir "$build" --label-regex benchmark --verbose | grep -E "RESULT|per iteration|QINFO" || true
