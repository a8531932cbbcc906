#!/usr/bin/env bash
# Command lines and messages of zarvo-as and zarvo-run: one clear message
# per failure, the usage on request, strict numbers, exact limits.
. "$(dirname "$0")/common.sh"
"$BIN/zarvo" good.c >/dev/null
cp "$ROOT/tests/run/progs/romover.s" romover.s
cp "$ROOT/tests/run/progs/ramover.c" ramover.c
"$BIN/zarvo" ramover.c >/dev/null
printf 'char g;\nmain()\n{\n#asm\nend\n#endasm\n}\n' >early.c
# case | command | status | text on stdout (-) or stderr (2>), "" for none | lines on stderr (or any)
cases=(
  "help|zarvo-as --help|0|-usage: zarvo-as|any"
  "-h|zarvo-run -h|0|-usage: zarvo-run|any"
  "version|zarvo-as --version|0|-zarvo-as [0-9]|any"
  "run version|zarvo-run --version|0|-zarvo-run [0-9]|any"
  "help -c|zarvo-as --help|0|-with recursion also counts its call depth|any"
  "help -u|zarvo-run --help|0|-a program with recursion stops when a function is entered at|any"
  "help -k|zarvo-run --help|0|-keep the translation file.asm beside the source (only that file;|any"
  "usage error|zarvo-as -q good.s|2|2>usage: zarvo-as|any"
  "-- ends options|zarvo-as -- -x.s|1|2>cannot read -x.s|1"
  "-n 1e3|zarvo-run -n 1e3 good.c|2|2>usage: zarvo-run|any"
  "-n empty|zarvo-run -n '' good.c|2|2>usage: zarvo-run|any"
  "-t x|zarvo-run -t x good.c|2|2>usage: zarvo-run|any"
  "-m -1|zarvo-as -m -1 good.s|2|2>usage: zarvo-as|any"
  "-m 256|zarvo-as -m 256 good.s|2|2>usage: zarvo-as|any"
  "-t 0|zarvo-run -t 0 good.c|2|2>usage: zarvo-run|any"
  "-t 86401|zarvo-run -t 86401 good.c|2|2>usage: zarvo-run|any"
  "-n too large|zarvo-run -n 1000000000000001 good.c|2|2>usage: zarvo-run|any"
  "-n exact|zarvo-run -n 100 loop.c|1|-^cycles: 100\$|0"
  "-n 1|zarvo-run -n 1 loop.c|2|2>usage: zarvo-run|any"
  "rom overflow|zarvo-as -c romover.s|1|2>romover.s:17: error: program memory overflow: the program needs 1025 words; the 16c84 has 1024|2"
  "ram overflow|zarvo-as ramover.s|1|2>error: RAM overflow: the program needs 37 bytes (33 of data, 4 for the stack); the 16c84 has 36|1"
  "bad -L|zarvo-as -L /no/such good.s|1|2>good.s: error: run-time library not found in /no/such|1"
  "bad ZARVO_RUNTIME|env ZARVO_RUNTIME=/no/such zarvo-as good.s|1|2>run-time library not found in /no/such|1"
  "-z missing|zarvo-run -z /no/zarvo good.c|2|2>-z /no/zarvo: no such program|1"
  "compile errors shown|zarvo-run ramover.c|2|-stop: does not assemble|any"
  "early end|zarvo-run -u early.c|2|-stop: does not|any"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what cmd status text lines <<<"$c"
  PATH=$BIN:$PATH eval "$cmd" >out.txt 2>err.txt </dev/null
  rc=$?
  [ $rc -eq "$status" ] || bad "$what: status $rc, expected $status"
  case $text in
    -*) grep -q -- "${text#-}" out.txt || bad "$what: stdout lacks '${text#-}': $(head -3 out.txt)" ;;
    2\>*) grep -qF -- "${text#2>}" err.txt || bad "$what: stderr lacks '${text#2>}': $(head -3 err.txt)" ;;
  esac
  n=$(grep -c . err.txt)
  [ "$lines" = any ] || [ "$n" -eq "$lines" ] || bad "$what: $n lines on stderr, expected $lines: $(head -5 err.txt)"
done
# zarvo's own messages when it fails.
printf 'main()\n{\n\tx = ;\n}\n' >cerror.c
"$BIN/zarvo-run" cerror.c >out.txt 2>err.txt
grep -q 'undeclared variable' err.txt || bad "zarvo's messages not shown: $(cat err.txt)"
# A gpasm error on a line the translator added still names a dialect line.
"$BIN/zarvo-as" early.s 2>err.txt
grep -q 'early.s:0:' err.txt && bad "a message names line 0: $(cat err.txt)"
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
