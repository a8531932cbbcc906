#!/usr/bin/env bash
# Makes sure this machine has what the tests need, and installs what is
# missing when it can (as root, with apt-get). Otherwise it names the
# missing packages and fails.
#   setup.sh            the tools for the build and every test
#   setup.sh --fuzz     the same, and clang with libFuzzer for fuzz/run.sh
# With ZARVO_SKIP_RUN=1 gputils and gpsim are not required (the tests that
# assemble or simulate are then skipped).
set -eu
fuzz=0
for a in "$@"; do
  case $a in
    --fuzz) fuzz=1 ;;
    *) echo "usage: setup.sh [--fuzz]" >&2; exit 2 ;;
  esac
done

# One line per need: the package, then the test for it.
need=""
want() {  # want PACKAGE COMMAND...: PACKAGE is needed unless COMMAND succeeds
  local pkg=$1; shift
  "$@" >/dev/null 2>&1 || need="$need $pkg"
}
want cmake command -v cmake
want g++ command -v g++
want make command -v make
want python3 command -v python3
want libgtest-dev test -f /usr/include/gtest/gtest.h
if [ "${ZARVO_SKIP_RUN:-}" != 1 ]; then
  want gputils command -v gpasm
  want gpsim command -v gpsim
fi
if [ $fuzz = 1 ]; then
  want clang command -v clang++
  want libclang-rt-dev sh -c 'ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a'
fi
[ -z "$need" ] && exit 0

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  echo "setup: installing$need"
  apt-get update
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get install -y $need
  exit 0
fi
{
  echo "setup: missing packages:$need"
  echo "  install them (Debian/Ubuntu: sudo apt-get install -y$need)"
  echo "  and run again"
  case $need in
    *gputils*|*gpsim*)
      echo "  (ZARVO_SKIP_RUN=1 runs without gputils and gpsim, skipping the"
      echo "  tests that assemble and simulate)" ;;
  esac
} >&2
exit 1
