#!/usr/bin/env bash
# Builds an optimised zarvo and runs the throughput benchmark.
# Usage: bench/run.sh [--sizes 1,10,100] [--repeat 5] [--dir DIR] [--keep DIR]
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZARVO_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
python3 bench/bench.py build-bench/zarvo "$@"
