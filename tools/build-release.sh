#!/usr/bin/env bash
# Builds the fastest zarvo: Release with link-time optimisation, compiled
# twice with GCC's profile feedback. The first build counts how often each
# branch is taken while it compiles the golden cases, the run-test programs
# and the examples; the second lays out and inlines the code from those
# counts. The result is then checked against every golden case.
# Usage: tools/build-release.sh [BUILD_DIR]   (default: build-release)
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build-release}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=OFF -DZARVO_PGO=GEN >/dev/null
find "$dir" -name '*.gcda' -delete
cmake --build "$dir" -j "$jobs" >/dev/null
zarvo=$(cd "$dir" && pwd)/zarvo

# Training: what a user compiles, errors included.
for c in tests/golden/*/; do
  bash tests/golden/run-case.sh "$zarvo" "$c" >/dev/null 2>&1 || true
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/run/progs/*.c examples/*.c "$work"/
(cd "$work" && "$zarvo" -S ./*.c >/dev/null 2>&1) || true

cmake -S . -B "$dir" -DZARVO_PGO=USE >/dev/null
cmake --build "$dir" -j "$jobs" >/dev/null

failed=0
for c in tests/golden/*/; do
  bash tests/golden/run-case.sh "$zarvo" "$c" >"$work/case.log" 2>&1 || {
    cat "$work/case.log"
    failed=1
  }
done
if [ "$failed" != 0 ]; then
  echo "release build: golden cases fail" >&2
  exit 1
fi
echo "release build: $zarvo"
