#!/usr/bin/env bash
# The tools under load and when killed: many runs on one input give only
# whole, consistent results; a tool killed with SIGKILL takes its children
# with it, and a later run removes the work folder it left.
. "$(dirname "$0")/common.sh"
# A program whose -O0 and -O1 builds differ, big enough to take a while.
{
  printf 'char g, h[4];\nf(a) int a; { return a + 1; }\nmain()\n{\n\tint i;\n'
  for k in $(seq 1 12); do printf '\ti = f(%d); g = g + i; h[%d] = g;\n' $k $((k % 4)); done
  printf '\treturn g;\n}\n'
} >x.c
# Polls for at most 60 s (never needed on a machine that is not stalled).
waitfor() { for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done; return 1; }

# 50 runs of one source at once: each gives the serial run's results.
mkdir serial && cp x.c serial/
(cd serial && "$BIN/zarvo-run" -t 600 x.c >out.txt 2>&1) || bad "serial run failed"
for k in $(seq 50); do "$BIN/zarvo-run" -t 600 x.c >run$k.txt 2>&1 & done
wait
for k in $(seq 50); do
  cmp -s run$k.txt serial/out.txt || { bad "parallel run $k: $(diff run$k.txt serial/out.txt | head -3)"; break; }
done
cmp -s x.s serial/x.s || bad "x.s after the parallel runs is not the compiler's output"
ls x.s.* x.asm.* >/dev/null 2>&1 && bad "staged files left: $(ls x.s.* x.asm.*)"

# 50 builds at once, half -O0 and half -O1, with -k: whatever order they
# end in, the files beside the source are all of one build.
"$BIN/zarvo" x.c >/dev/null
outs="hex cod lst asm map"
for lv in 0 1; do
  mkdir ref$lv && cp x.s ref$lv/ && (cd ref$lv && "$BIN/zarvo-as" -k -O$lv x.s) || bad "reference build -O$lv"
done
cmp -s ref0/x.hex ref1/x.hex && bad "the -O0 and -O1 images are the same: the test shows nothing"
# The listing's page headers and the .cod's first block (its directory)
# hold the time of the build, to the minute.
same() { # file level
  case $1 in
    lst) cmp -s <(grep -v PAGE x.lst) <(grep -v PAGE ref$2/x.lst) ;;
    cod) cmp -s <(tail -c +513 x.cod) <(tail -c +513 ref$2/x.cod) ;;
    *) cmp -s x.$1 ref$2/x.$1 ;;
  esac
}
for round in $(seq 10); do
  for k in $(seq 50); do "$BIN/zarvo-as" -k -O$((k % 2)) x.s 2>>as.err & done
  wait
  for lv in 0 1; do
    n=0
    for e in $outs; do same $e $lv && n=$((n + 1)); done
    [ $n -eq 5 ] && break
  done
  [ $n -eq 5 ] || bad "round $round: the outputs are of different builds or missing: $(ls)"
done
[ -s as.err ] && bad "the parallel builds said: $(head -3 as.err)"

# SIGKILL in the middle of a run: no child is left running, and the next
# run removes the work folder.
"$BIN/zarvo-run" -n 1000000000000 -t 1000 loop.c >/dev/null 2>&1 &
run=$!
waitfor 'pgrep -f "gpsim.*$W/" >/dev/null' || bad "gpsim never started"
sim=$(pgrep -f "gpsim.*$W/")
kill -9 $run; wait $run 2>/dev/null
waitfor '! kill -0 $sim 2>/dev/null' || bad "gpsim runs on after zarvo-run was killed"
[ -n "$(leftover)" ] || bad "no work folder to remove: the kill test shows nothing"
mkdir fake && printf '#!/bin/sh\necho $$ >"%s/gpasm.pid"\nexec sleep 1000\n' "$W" >fake/gpasm && chmod +x fake/gpasm
PATH=$PWD/fake:$PATH "$BIN/zarvo-as" x.s 2>/dev/null &
as=$!
waitfor '[ -s "$W/gpasm.pid" ]' || bad "the fake gpasm never started"
kill -9 $as; wait $as 2>/dev/null
waitfor '! kill -0 $(cat "$W/gpasm.pid") 2>/dev/null' || bad "gpasm runs on after zarvo-as was killed"
"$BIN/zarvo-run" good.c >/dev/null || bad "the run after the kills failed"
[ -z "$(leftover)" ] || bad "the work folders of the killed runs remain: $(leftover)"

# Only the folders of a run that is gone go: not one whose owner runs,
# nor one holding anything but files, nor one of another name.
sleep 1000 &
live=$!
start=$(sed 's/.*) //' /proc/$live/stat | cut -d' ' -f20)
sh -c 'exit 0' & dead=$!; wait $dead
mkdir "$TMPDIR/zarvo.$live.$start.aaaaaa" "$TMPDIR/zarvo.$live.1.bbbbbb" \
      "$TMPDIR/zarvo.$dead.7.cccccc" "$TMPDIR/zarvo.$dead.7.dddddd" "$TMPDIR/zarvo.$dead.7.eeeeee" \
      "$TMPDIR/zarvo.$dead.7.eeeeee/sub" "$TMPDIR/zarvo.XYZabc"
touch "$TMPDIR/zarvo.$live.$start.aaaaaa/p.asm" "$TMPDIR/zarvo.$dead.7.cccccc/p.hex"
"$BIN/zarvo-as" x.s || bad "zarvo-as x.s"
kill $live
kept=$(cd "$TMPDIR" && ls -d zarvo.* | sort | tr '\n' ' ')
want=$(printf '%s\n' zarvo.$live.$start.aaaaaa zarvo.$dead.7.eeeeee zarvo.XYZabc | sort | tr '\n' ' ')
[ "$kept" = "$want" ] || bad "after the sweep: $kept, expected $want"
rm -rf "${TMPDIR:?}"/zarvo.*
exit $fail
