#!/usr/bin/env bash
# Runs one translator golden case: run-case.sh ZARVO_AS CASEDIR [--bless]
#
# A case folder holds in.s (and any other input), an optional file `cmd`
# with the arguments (default: -S in.s, translate only) and expect/ with
# `status`, optionally `stdout` and `stderr`, and the output files by name
# (in.asm, in.map). Missing stdout/stderr files mean "must be empty".
# A case may instead hold a script `setup`, run in the work folder first:
# it writes in.s and may write further expected files into expect.gen/
# (for inputs too large to keep in the tree).
# With --bless the results are written into expect/ instead of compared.
set -u
tool=$1
dir=$(cd "$2" && pwd)
bless=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$dir"/*; do
  [ "$(basename "$f")" = expect ] && continue
  cp -r "$f" "$work"/
done
cd "$work" || exit 2
if [ -f setup ]; then bash setup || { echo "setup failed"; exit 1; }; fi
args="-S in.s"
[ -f cmd ] && args=$(cat cmd)
# shellcheck disable=SC2086
"$tool" $args >stdout.actual 2>stderr.actual </dev/null
echo $? >status.actual
if [ "$bless" = --bless ]; then
  rm -rf "$dir/expect"; mkdir -p "$dir/expect"
  cp status.actual "$dir/expect/status"
  for s in stdout stderr; do
    [ -s $s.actual ] && [ ! -f expect.gen/$s ] && cp $s.actual "$dir/expect/$s"
  done
  for s in *.asm *.map; do [ -f "$s" ] && [ ! -f expect.gen/$s ] && cp "$s" "$dir/expect/$s"; done
  echo "blessed $dir"
  exit 0
fi
fail=0
for e in "$dir"/expect/* "$work"/expect.gen/*; do
  [ -f "$e" ] || continue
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
for s in stdout stderr; do
  if [ ! -f "$dir/expect/$s" ] && [ ! -f expect.gen/$s ] && [ -s $s.actual ]; then
    echo "--- unexpected $s:"; head -20 $s.actual; fail=1
  fi
done
for s in *.asm *.map; do
  if [ -f "$s" ] && [ ! -f "$dir/expect/$s" ] && [ ! -f expect.gen/$s ]; then
    echo "--- unexpected output file: $s"; fail=1
  fi
done
exit $fail
