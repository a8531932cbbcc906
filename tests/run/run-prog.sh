#!/usr/bin/env bash
# Runs one program in the simulator and checks its results:
#   run-prog.sh ZARVO_RUN FILE.c|FILE.s
#   run-prog.sh ZARVO_RUN --gen GENERATOR ARG [EXT]
#       (the program is written by GENERATOR ARG; EXT is s (default) or c)
#
# The program states what it expects in comment lines:
#   expect: NAME = V1 V2 ...   a line zarvo-run must print (globals, result, ...)
#   target: 16f84              the target, when the 16c84 is too small
#   args: -i RA0=1@2000        more zarvo-run options (words split at blanks;
#                              every args: line adds its own)
#   message: TEXT              text that must appear in the tools' messages
#   build: checked             the program tests the checked build's traps:
#                              CMake runs it in no unchecked configuration
# Unless an expect line names another stop ("stop: fault ..."), the run
# must stop at the halt ("stop: halt") with the stack balanced.
# ZARVO_RUN_OPTS holds further zarvo-run options (for example -O0), split
# at blanks.
# ZARVO_SKIP_RUN=1 in the environment skips the test (exit 77). Without it,
# a missing gputils or gpsim is a failure that names the packages.
set -u
run=$1; shift
if [ "${ZARVO_SKIP_RUN:-}" = 1 ]; then
  echo "SKIP: ZARVO_SKIP_RUN=1"
  exit 77
fi
missing=""
command -v gpasm >/dev/null || missing="$missing gputils"
command -v gpsim >/dev/null || missing="$missing gpsim"
if [ -n "$missing" ]; then
  echo "FAIL: not installed:$missing (bash tests/setup.sh installs them as root;" \
       "or apt-get install -y$missing; ZARVO_SKIP_RUN=1 skips the run tests)"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$1" = --gen ]; then
  prog=$work/$3.${4:-s}
  "$2" "$3" >"$prog" || { echo "generator failed"; exit 1; }
else
  prog=$work/$(basename "$1")
  cp "$1" "$prog"
fi
directive() {  # the text after "$1:" on lines that start with it (after comment marks)
  sed -n "s/^[[:space:]/*;]*$1:[[:space:]]*\\(.*\\)/\\1/p" "$prog" | sed 's/[[:space:]]*\*\/.*$//; s/[[:space:]]*$//'
}
target=$(directive target | head -1)
read -r -a args <<<"$(directive args | tr '\n' ' ')"
expect=$(directive expect)
if ! grep -q '^stop:' <<<"$expect"; then
  expect=$'stop: halt\n'"$expect"
  grep -q '^stack:' <<<"$expect" || expect=$'stack: balanced\n'"$expect"
fi
cd "$work" || exit 2
# shellcheck disable=SC2086
"$run" ${target:+-p "$target"} "${args[@]}" ${ZARVO_RUN_OPTS:-} "$(basename "$prog")" >out.txt 2>err.txt
rc=$?
fail=0
while IFS= read -r want; do
  [ -z "$want" ] && continue
  if ! grep -qxF -- "$want" out.txt; then
    echo "expected: $want"
    key=${want%%[=:]*}
    got=$(grep -F -- "$key" out.txt | head -1)
    echo "     got: ${got:-(nothing)}"
    fail=1
  fi
done <<<"$expect"
while IFS= read -r want; do
  [ -z "$want" ] && continue
  if ! grep -qF -- "$want" err.txt; then
    echo "expected message: $want"
    fail=1
  fi
done <<<"$(directive message)"
if [ $fail -ne 0 ]; then
  echo "--- zarvo-run (status $rc):"; cat out.txt; head -30 err.txt
fi
exit $fail
