#!/usr/bin/env bash
# Builds the release zarvo (link-time optimisation and profile feedback, see
# tools/build-release.sh) and runs the throughput benchmark on it.
# Usage: bench/run.sh [--sizes 1,10,100] [--repeat 5] [--dir DIR] [--keep DIR]
set -eu
cd "$(dirname "$0")/.."
bash tools/build-release.sh build-bench >/dev/null
python3 bench/bench.py build-bench/zarvo "$@"
