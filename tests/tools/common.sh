# Shared set-up of the tool script tests: BIN is the build folder holding
# zarvo, zarvo-as and zarvo-run. Each test works in a fresh folder with a
# private TMPDIR, so that a work folder left behind is seen.
set -u
BIN=$(cd "$1" && pwd)
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Skipped only when asked for (ZARVO_SKIP_RUN=1); a missing tool is a failure.
if [ "${ZARVO_SKIP_RUN:-}" = 1 ]; then echo "SKIP: ZARVO_SKIP_RUN=1"; exit 77; fi
for tool in gpasm gpsim; do
  command -v $tool >/dev/null || { echo "FAIL: $tool not installed (bash tests/setup.sh; ZARVO_SKIP_RUN=1 skips)"; exit 1; }
done
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export TMPDIR=$W/tmp
mkdir -p "$TMPDIR" "$W/d"
cd "$W/d" || exit 2
fail=0
bad() { echo "FAIL: $*"; fail=1; }
# The work folders still present under the private TMPDIR.
leftover() { ls -A "$TMPDIR"; }
# A small program that halts, and one that never ends.
printf 'char g;\nmain()\n{\n\tg = 5;\n\treturn 3;\n}\n' >good.c
printf 'main()\n{\n\twhile (1) ;\n}\n' >loop.c
