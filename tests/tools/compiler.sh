#!/usr/bin/env bash
# The compiler under failures: x.s is written whole or not at all (full
# disk, parallel compiles, signals), a file that cannot be opened or
# created is named with the reason, and a NUL byte or a byte-order mark in
# a source. Needs only zarvo; $1 is the build folder.
set -u
BIN=$(cd "$1" && pwd)
Z=$BIN/zarvo
W=$(mktemp -d)
trap 'chmod -R u+w "$W"; rm -rf "$W"' EXIT
cd "$W" || exit 2
fail=0
bad() { echo "FAIL: $*"; fail=1; }
# same WHAT FILE TEXT: the file holds exactly TEXT.
same() {
  printf '%s' "$3" | cmp -s - "$2" && return
  bad "$1: $2 is"; od -c "$2" | head -8
}
# none WHAT PATTERN: no file matches.
none() {
  local left; left=$(compgen -G "$2")
  [ -z "$left" ] || bad "$1: left: $left"
}
printf 'char g;\nmain()\n{\n\tg = 5;\n}\n' >good.c
# A program whose x.s (some 770 KB) takes many blocks of the output buffer.
{
  printf 'char g;\nmain()\n{\n'
  for i in $(seq 20000); do printf '\tg = %d;\n' $((i % 200)); done
  printf '}\n'
} >big.c
"$Z" big.c >/dev/null && cp big.s serial.s || bad "zarvo big.c"

# --- A file that cannot be opened or created: the console's verdict as
# ever, and one line on the error stream with the file and the reason.
"$Z" nothere.c >out 2>err; rc=$?
[ $rc -eq 1 ] || bad "missing source: status $rc"
same "missing source" out $'\nOpen failure\n'
same "missing source" err $'zarvo: cannot open nothere.c: No such file or directory\n'
# No descriptor left for the output (the source takes the last one); the
# script's own descriptors above 2 are closed first.
(
  for p in /proc/self/fd/*; do
    n=${p##*/}; [ "$n" -gt 2 ] && [ "$n" -ne 255 ] && eval "exec $n>&-"
  done
  ulimit -n 4
  exec "$Z" good.c
) >out 2>err; rc=$?
[ $rc -eq 1 ] || bad "no descriptor: status $rc"
same "no descriptor" out $'\nOpen failure'
same "no descriptor" err $'zarvo: cannot create good.s: Too many open files\n'
none "no descriptor" 'good.s*'
if [ "$(id -u)" -eq 0 ]; then
  echo "SKIP: read-only folder and read-only x.s (root writes anyway)"
else
  mkdir ro && cp good.c ro/ && chmod 555 ro
  "$Z" ro/good.c >out 2>err; rc=$?
  [ $rc -eq 1 ] || bad "read-only folder: status $rc"
  same "read-only folder" out $'\nOpen failure'
  same "read-only folder" err $'zarvo: cannot create ro/good.s: Permission denied\n'
  none "read-only folder" 'ro/good.s*'
  # An x.s the user may not write stays as it is.
  chmod 755 ro && echo old >ro/good.s && chmod 444 ro/good.s
  "$Z" ro/good.c >out 2>err; rc=$?
  [ $rc -eq 1 ] || bad "read-only x.s: status $rc"
  same "read-only x.s" out $'\nOpen failure'
  same "read-only x.s" err $'zarvo: cannot create ro/good.s: Permission denied\n'
  same "read-only x.s" ro/good.s $'old\n'
  none "read-only x.s" 'ro/good.s.*'
fi

# --- A full disk: no x.s at all, not even the older one, and no
# temporary file. The file size limit (KiB) makes the write fail with
# EFBIG; XFSZ is ignored so that it does not end the compiler instead.
cp serial.s big.s
( trap '' XFSZ; ulimit -f 64; exec "$Z" big.c >out 2>err ); rc=$?
[ $rc -eq 1 ] || bad "full disk: status $rc"
same "full disk" out $'\nNo errors\nWrite failure\n'
same "full disk" err $'zarvo: cannot write big.s: File too large\n'
none "full disk" 'big.s*'

# --- A name too long for the temporary name beside it still compiles.
"$Z" good.c >/dev/null || bad "zarvo good.c"
long=$(printf 'n%.0s' $(seq 250))
cp good.c "$long.c"
"$Z" "$long.c" >out 2>err || bad "250-character name: status $?"
cmp -s "$long.s" good.s || bad "250-character name: $long.s is not good.s"
[ -s err ] && bad "250-character name: $(cat err)"
none "250-character name" "$long.s.*"
none "250-character name" 'zarvo.*'
rm -f "$long".*

# --- Parallel compiles of one source while readers copy x.s: a copy is
# the serial output or nothing.
mkdir copies
rm -f big.s
for r in 1 2 3 4; do
  (
    n=0
    while [ ! -e copies/done ]; do
      n=$((n + 1))
      cp big.s copies/$r 2>/dev/null || continue
      cmp -s copies/$r serial.s || { echo "copy $n of reader $r: $(wc -c <copies/$r) bytes"; break; }
    done
  ) >copies/reader$r &
  readers+=($!)
done
for i in $(seq 50); do
  "$Z" big.c >copies/out$i 2>&1 &
  compiles+=($!)
done
for p in "${compiles[@]}"; do wait "$p" || bad "a parallel compile failed: status $?"; done
touch copies/done
wait "${readers[@]}"
for r in 1 2 3 4; do [ -s copies/reader$r ] && bad "parallel: $(cat copies/reader$r)"; done
cmp -s big.s serial.s || bad "parallel: big.s differs from the serial output"
none "parallel" 'big.s.*'

# --- A signal during a compile removes the temporary file. The source is
# a pipe the test holds open (for reading too, so that neither side waits
# to open it), so the compile waits inside its function.
dflt=(env --default-signal=INT)   # a background job would ignore SIGINT
"${dflt[@]}" true 2>/dev/null || dflt=()
for sig in TERM INT HUP; do
  if [ $sig = INT ] && [ ${#dflt[@]} -eq 0 ]; then echo "SKIP: SIGINT (env --default-signal missing)"; continue; fi
  rm -f slow.c; mkfifo slow.c
  exec 3<>slow.c
  "${dflt[@]}" "$Z" slow.c >/dev/null 2>&1 &
  pid=$!
  printf 'char g;\nmain()\n{\n\tg = 1;\n' >&3
  for _ in $(seq 1200); do compgen -G 'slow.s*' >/dev/null && break; sleep 0.05; done
  kill -s $sig $pid
  wait $pid; rc=$?
  exec 3>&-
  want=$((128 + $(kill -l $sig)))
  [ $rc -eq $want ] || bad "SIG$sig: status $rc, expected $want"
  none "SIG$sig" 'slow.s*'
done
rm -f slow.c

# --- NUL bytes and byte-order marks. Each case gives the source t.c and
# an include file inc.h with {NUL} and {BOM} where those bytes go; the
# reference is the same files with a blank for each NUL and no mark. A NUL
# is one report on its line (caret under the first) and the rest of the
# line is compiled: the .s is the reference's with the report's three
# lines and a count of 1. A mark at the start of a file changes nothing.
# nulbom WHAT ARGS STATUS CONSOLE T.C [INC.H]
nulbom() {
  local what=$1 args=$2 status=$3 console=$4 d
  rm -rf case ref; mkdir case ref
  for d in case ref; do
    local s=$5 i=${6:-}
    if [ $d = case ]; then
      s=${s//\{NUL\}/\\000}; s=${s//\{BOM\}/\\357\\273\\277}
      i=${i//\{NUL\}/\\000}; i=${i//\{BOM\}/\\357\\273\\277}
    else
      s=${s//\{NUL\}/ }; s=${s//\{BOM\}/}
      i=${i//\{NUL\}/ }; i=${i//\{BOM\}/}
    fi
    printf "$s" >$d/t.c
    [ -n "$i" ] && printf "$i" >$d/inc.h
    # shellcheck disable=SC2086
    (cd $d && "$Z" $args >out 2>err; echo $? >rc)
  done
  same "$what: status" case/rc "$status"$'\n'
  same "$what: console" case/out "$console"
  same "$what: stderr" case/err ""
  same "$what: reference console" ref/out $'\nNo errors\n'
  if [ "$status" = 0 ]; then
    cmp -s case/t.s ref/t.s || bad "$what: t.s differs from the reference"
  else
    head -n 3 case/out >case/report
    grep -vxF -f case/report case/t.s | sed 's/^;1 error(s) in compilation$/;0 error(s) in compilation/' >case/rest
    cmp -s case/rest ref/t.s || { bad "$what: t.s less the report is not the reference"; diff case/rest ref/t.s | head; }
    [ "$(grep -cxF -f case/report case/t.s)" -eq 3 ] || bad "$what: the report is not in t.s"
  fi
}
report=$'\n;******  NUL character in line  ******\n\nError(s)\n'
nulbom "NUL in the main file" t.c 1 $';\tg = 2;  h = 7;\n;\t      ^'"$report" \
  'char g, h;\nmain()\n{\n\tg = 2;{NUL} h = 7;\n}\n'
nulbom "three NULs in one line" t.c 1 $';\tg = 2;  h = 7;  \n;\t      ^'"$report" \
  'char g, h;\nmain()\n{\n\tg = 2;{NUL} h = 7;{NUL}{NUL}\n}\n'
nulbom "NUL in an include file" t.c 1 $';char g; char h;\n;       ^'"$report" \
  '#include "inc.h"\nmain()\n{\n\th = 7;\n}\n' 'char g;{NUL}char h;\n'
nulbom "NUL in #asm" t.c 1 $';\tnop  ; x\n;\t   ^'"$report" \
  'main()\n{\n#asm\n\tnop{NUL} ; x\n#endasm\n}\n'
nulbom "mark on the main file" t.c 0 $'\nNo errors\n' \
  '{BOM}char g;\nmain()\n{\n\tg = 2;\n}\n'
nulbom "mark on an include file" t.c 0 $'\nNo errors\n' \
  '#include "inc.h"\nmain()\n{\n\tg = 2;\n}\n' '{BOM}char g;\n'
nulbom "marks on both, listed" "-T t.c" 0 $'\nNo errors\n' \
  '{BOM}#include "inc.h"\nmain()\n{\n\tg = 2;\n}\n' '{BOM}char g;\n'
nulbom "mark on an include, listed" "-T t.c" 0 $'\nNo errors\n' \
  '#include "inc.h"\nmain()\n{\n\tg = 2;\n}\n' '{BOM}char g;\n'
# A mark anywhere else is no mark: the line keeps it, and its errors.
printf 'char g;\n\357\273\277char h;\n' >mid.c
"$Z" mid.c >out 2>&1 && bad "a mark on the second line: status 0"
grep -qx 'Error(s)' out || bad "a mark on the second line: $(cat out)"
exit $fail
