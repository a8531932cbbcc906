#!/usr/bin/env bash
# Sets up what the tests need (tests/setup.sh), builds zarvo twice (plain,
# and with AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test in both builds; then builds the release compiler and checks it
# against the golden cases.
#   all.sh [-j N]      N parallel jobs (or the environment's JOBS; default:
#                      the number of processors)
# ZARVO_SKIP_RUN=1 skips the tests that need gputils and gpsim.
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-}
while [ $# -gt 0 ]; do
  case $1 in
    -j) [ $# -ge 2 ] || { echo "all.sh: -j needs a number" >&2; exit 2; }
        jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "usage: all.sh [-j N]" >&2; exit 2 ;;
  esac
done
[ -n "$jobs" ] || jobs=$(nproc 2>/dev/null || echo 2)
case $jobs in
  ''|*[!0-9]*|0) echo "all.sh: the job count must be a positive number, not '$jobs'" >&2; exit 2 ;;
esac
bash tests/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure
cmake -S . -B build-san -DZARVO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-san -j "$jobs"
ctest --test-dir build-san -j "$jobs" --output-on-failure
bash tools/build-release.sh
