#!/usr/bin/env bash
# Runs one golden case: run-case.sh ZARVO CASEDIR [--bless]
#
# A case folder holds the input files (sources, include files), an optional
# file `cmd` with the command-line arguments (default: t.c) and a folder
# `expect/` with the expected results: `status` (the exit status), `stdout`
# (the console), optionally `stderr`, and every output file by name (t.s).
# Files of the case whose name starts with "setup" are run with bash in the
# work folder before zarvo (to make symlinks, unreadable files and such).
# With --bless the results are written into expect/ instead of compared.
set -u
# A missing folder must never turn the copy below into a copy of "/".
if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -d "$2" ]; then
  echo "usage: run-case.sh ZARVO CASEDIR [--bless] (no such zarvo or case: ${1:-} ${2:-})" >&2
  exit 2
fi
zarvo=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$(cd "$2" && pwd) || exit 2
bless=${3:-}
if [ "$dir" = / ] || { [ ! -d "$dir/expect" ] && [ "$bless" != --bless ]; }; then
  echo "not a case folder: $dir" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$dir"/*; do
  [ "$(basename "$f")" = expect ] && continue
  cp -r "$f" "$work"/
done
cd "$work" || exit 2
for s in setup*; do [ -f "$s" ] && bash "$s"; done
args="t.c"
[ -f cmd ] && args=$(cat cmd)
# shellcheck disable=SC2086
"$zarvo" $args >stdout.actual 2>stderr.actual </dev/null
echo $? >status.actual
if [ "$bless" = --bless ]; then
  mkdir -p "$dir/expect"
  cp status.actual "$dir/expect/status"
  cp stdout.actual "$dir/expect/stdout"
  [ -s stderr.actual ] && cp stderr.actual "$dir/expect/stderr"
  for s in *.s; do [ -f "$s" ] && cp "$s" "$dir/expect/$s"; done
  echo "blessed $dir"
  exit 0
fi
fail=0
for e in "$dir"/expect/*; do
  name=$(basename "$e")
  case $name in
    status|stdout|stderr) got=$name.actual ;;
    *) got=$name ;;
  esac
  if [ ! -f "$got" ]; then
    echo "missing output: $name"; fail=1; continue
  fi
  if ! cmp -s "$e" "$got"; then
    echo "--- differs: $name (expected vs actual)"
    diff "$e" "$got" | head -40
    fail=1
  fi
done
if [ ! -f "$dir/expect/stderr" ] && [ -s stderr.actual ]; then
  echo "--- unexpected stderr:"; head -20 stderr.actual; fail=1
fi
exit $fail
