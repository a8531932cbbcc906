#!/usr/bin/env bash
# Runs one test file with zarvo-test, two at a time:  one.sh BINDIR FILE.test
# Skipped only when asked for (ZARVO_SKIP_RUN=1); a missing tool fails.
if [ "${ZARVO_SKIP_RUN:-}" = 1 ]; then echo "SKIP: ZARVO_SKIP_RUN=1"; exit 77; fi
exec "$1/zarvo-test" -j 2 "$2"
