#!/bin/sh
# A long run of the differential tester: COUNT programs from SEED on, each
# in every configuration (checked and unchecked, -O0, -O1, -O2), with a
# progress line every 500 programs and, at the end, the programs run,
# passed, differing, hanging, refused and too big per configuration and the
# seeds that differ. Only the first 20 programs that differ are reduced;
# all of them are kept in the findings folder.
#
#   tests/diff/longrun.sh [COUNT [JOBS [SEED]]]      (default 20000 8 1)
#
# ZARVO_RUN names the zarvo-run to test (default build/zarvo-run),
# FINDINGS the findings folder (default diff-findings-long).
set -e
here=$(dirname "$0")
count=${1:-20000}
jobs=${2:-8}
seed=${3:-1}
exec python3 "$here/difftest.py" --zarvo-run "${ZARVO_RUN:-build/zarvo-run}" \
	--seed "$seed" --count "$count" -j "$jobs" --progress 500 --reduce-limit 20 \
	--config "" --config "-u" --config "-O0" --config "-u -O0" --config "-O2" --config "-u -O2" \
	--findings "${FINDINGS:-diff-findings-long}"
