#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result:
#   install-test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
# The installed zarvo compiles the example and the installed zarvo-as
# assembles it with the installed run-time library (not the source tree's),
# which it must find by itself. The assembling part needs gputils; with
# ZARVO_SKIP_RUN=1 it is left out.
set -u
cmake=$1 build=$2 src=$3 version=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/zi.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/p
fail() { echo "FAIL: $*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/zarvo bin/zarvo-as bin/zarvo-run bin/zarvo-test \
         share/zarvo/runtime/16c84.h share/zarvo/runtime/rt-end.inc \
         share/zarvo/runtime/target-16c84.inc \
         share/man/man1/zarvo.1 share/man/man1/zarvo-as.1 share/man/man1/zarvo-run.1 \
         share/man/man1/zarvo-test.1; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for f in bin/zarvo bin/zarvo-as bin/zarvo-run bin/zarvo-test; do
  [ -x "$prefix/$f" ] || fail "not executable: $f"
done
for m in zarvo zarvo-as zarvo-run zarvo-test; do
  grep -q "^\.TH .*\"zarvo $version\"" "$prefix/share/man/man1/$m.1" ||
    fail "$m.1: its .TH line does not name version $version"
done

cp "$src/examples/counter.c" "$work/"
cd "$work" || exit 2
"$prefix/bin/zarvo" counter.c >zarvo.log 2>&1 || { cat zarvo.log; fail "installed zarvo failed"; }
[ -s counter.s ] || fail "installed zarvo wrote no counter.s"

if [ "${ZARVO_SKIP_RUN:-}" = 1 ]; then
  echo "SKIP: ZARVO_SKIP_RUN=1 (zarvo-as not run)"
  exit 77
fi
command -v gpasm >/dev/null ||
  fail "gpasm not installed (bash tests/setup.sh; ZARVO_SKIP_RUN=1 skips this part)"
env -u ZARVO_RUNTIME "$prefix/bin/zarvo-as" counter.s >as.log 2>&1 ||
  { head -40 as.log; fail "installed zarvo-as failed on counter.s"; }
[ -s counter.hex ] || fail "installed zarvo-as wrote no counter.hex"
# gpasm records the files it read in the .cod: the library must be the
# installed one.
lib=$(grep -ao "$prefix/[A-Za-z0-9_./-]*16c84\.h" counter.cod | head -1)
if [ -z "$lib" ] ||
   [ "$(cd "$(dirname "$lib")" && pwd -P)" != "$(cd "$prefix/share/zarvo/runtime" && pwd -P)" ]; then
  fail "zarvo-as did not read the installed run-time library ($prefix/share/zarvo/runtime)"
fi
# The installed bench runs a test of the installed tools, with the
# installed library.
printf 'program counter.c\ntest counts to ten\n  expect count = 11\n  expect RB0 rises = 5\n' >counter.test
env -u ZARVO_RUNTIME "$prefix/bin/zarvo-test" -j 1 counter.test >test.log 2>&1 ||
  { cat test.log; fail "installed zarvo-test failed on counter.test"; }
grep -qx 'ok 1 - counter.test: counts to ten' test.log || fail "installed zarvo-test: $(cat test.log)"
echo "installed and working: $prefix"
