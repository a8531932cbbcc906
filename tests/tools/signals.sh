#!/usr/bin/env bash
# zarvo-run's limits hold for the whole run, and a signal ends the tools'
# children and removes their work folders.
. "$(dirname "$0")/common.sh"
# A compiler that never finishes.
printf '#!/bin/sh\nsleep 100\n' >hang.sh; chmod +x hang.sh
start=$(date +%s%N)
"$BIN/zarvo-run" -t 2 -z ./hang.sh good.c >out.txt 2>err.txt
rc=$?
ms=$((($(date +%s%N) - start) / 1000000))
[ $ms -lt 3000 ] || bad "-t 2 on a hanging compile took $ms ms"
[ $rc -eq 1 ] || bad "-t 2 on a hanging compile: status $rc"
grep -qx 'stop: timeout (wall clock)' out.txt || bad "-t 2 on a hanging compile: $(cat out.txt)"
grep -q 'cycles:' out.txt && bad "a wall-clock stop prints a cycle count"
pgrep -f "$W/d/hang.sh" >/dev/null && bad "the hanging compiler still runs"
# A run that loops for ever, ended by a signal: no gpsim, no work folder.
for sig in TERM INT HUP; do
  timeout --preserve-status -s $sig 1 "$BIN/zarvo-run" -n 1000000000000 -t 1000 loop.c >/dev/null 2>&1
  rc=$?
  case $sig in TERM) want=143 ;; INT) want=130 ;; HUP) want=129 ;; esac
  [ $rc -eq $want ] || bad "SIG$sig: status $rc, expected $want"
  sleep 0.2
  pgrep -f "gpsim.*$W/" >/dev/null && bad "SIG$sig: gpsim still runs"
  [ -z "$(leftover)" ] && continue
  bad "SIG$sig: work folder left: $(leftover)"; rm -rf "${TMPDIR:?}"/*
done
# zarvo-as: an assembler that hangs, ended by a signal.
"$BIN/zarvo" good.c >/dev/null
mkdir fake && printf '#!/bin/sh\nsleep 100\n' >fake/gpasm && chmod +x fake/gpasm
# zarvo-run's deadline running out while gpasm works is a wall-clock stop.
PATH=$PWD/fake:$PATH "$BIN/zarvo-run" -t 1 good.s >out.txt 2>/dev/null
rc=$?
[ $rc -eq 1 ] || bad "-t 1 on a hanging gpasm: status $rc"
grep -qx 'stop: timeout (wall clock)' out.txt || bad "-t 1 on a hanging gpasm: $(cat out.txt)"
PATH=$PWD/fake:$PATH timeout --preserve-status -s TERM 1 "$BIN/zarvo-as" good.s 2>/dev/null
rc=$?
[ $rc -eq 143 ] || bad "zarvo-as on SIGTERM: status $rc"
sleep 0.2
pgrep -f "$W/d/fake/gpasm" >/dev/null && bad "zarvo-as on SIGTERM: gpasm still runs"
[ -z "$(leftover)" ] || bad "zarvo-as on SIGTERM: work folder left: $(leftover)"
exit $fail
