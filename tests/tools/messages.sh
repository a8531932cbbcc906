#!/usr/bin/env bash
# Command lines and messages of zarvo-as and zarvo-run: one clear message
# per failure, the usage on request, strict numbers, exact limits.
. "$(dirname "$0")/common.sh"
"$BIN/zarvo" good.c >/dev/null
cp "$ROOT/tests/run/progs/romover.s" romover.s
cp "$ROOT/tests/run/progs/ramover.c" ramover.c
"$BIN/zarvo" ramover.c >/dev/null
printf 'char g;\nmain()\n{\n#asm\nend\n#endasm\n}\n' >early.c
# Inputs with the names of the pin outputs, and folders where they would go.
cp good.s pin.vcd
cp good.s pin.svg
mkdir dir.vcd dir.svg
# An output that is a folder: it can be neither removed nor replaced.
mkdir kdir hdir sdir && cp good.c kdir/ && cp good.s hdir/ && cp good.c sdir/
mkdir kdir/good.asm hdir/good.hex sdir/good.s
printf '\357\273\277' | cat - good.s >bom.s
# case | command | status | text on stdout (-) or stderr (2>), "" for none | lines on stderr (or any)
cases=(
  "help|zarvo-as --help|0|-usage: zarvo-as|any"
  "help to a full device|zarvo-as --help >/dev/full|1|2>zarvo-as: cannot write the output: No space left on device|1"
  "run help to a full device|zarvo-run --help >/dev/full|1|2>zarvo-run: cannot write the results: No space left on device|1"
  "-k into a folder|zarvo-run -k kdir/good.c|1|2>zarvo-run: cannot write kdir/good.asm: Is a directory|1"
  "source missing|zarvo-run nosuch.c|2|2>zarvo-run: cannot read nosuch.c: No such file or directory|1"
  ".s a folder|zarvo-run sdir/good.c|1|2>zarvo-run: cannot write sdir/good.s: Is a directory|1"
  "old image a folder|zarvo-as hdir/good.s|1|2>zarvo-as: cannot remove the old hdir/good.hex: Is a directory|1"
  "byte-order mark|zarvo-as bom.s|0||0"
  "config in capitals|zarvo-as --config OSC=HS,Wdt=On,PWRT=off good.s|0||0"
  "config key twice|zarvo-as --config osc=hs,OSC=xt good.s|2|2>zarvo-as: --config: osc is given twice in 'osc=hs,OSC=xt'|1"
  "run config key twice|zarvo-run --config wdt=on,pwrt=on,wdt=off good.c|2|2>zarvo-run: --config: wdt is given twice|any"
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
  "rom overflow|zarvo-as -c romover.s|1|2>romover.s:27: error: program memory overflow: the program needs 1025 words; the 16c84 has 1024|2"
  "ram overflow|zarvo-as ramover.s|1|2>error: RAM overflow: the program needs 37 bytes (33 of data, 4 for the stack); the 16c84 has 36|1"
  "bad -L|zarvo-as -L /no/such good.s|1|2>good.s: error: run-time library not found in /no/such|1"
  "bad ZARVO_RUNTIME|env ZARVO_RUNTIME=/no/such zarvo-as good.s|1|2>run-time library not found in /no/such|1"
  "-z missing|zarvo-run -z /no/zarvo good.c|2|2>-z /no/zarvo: no such program|1"
  "compile errors shown|zarvo-run ramover.c|2|-stop: does not assemble|any"
  "early end|zarvo-run -u early.c|2|-stop: does not|any"
  "help -i|zarvo-run --help|0|-drive an input pin (RA0-RA4, RB0-RB7) to LEVEL 0 or 1 from TIME on;|any"
  "help -w|zarvo-run --help|0|-  -w  write the pin changes as a VCD file|any"
  "help -g|zarvo-run --help|0|-  -g  draw the pins that changed as an SVG timing diagram|any"
  "-i bad pin|zarvo-run -i RA5=1@10 good.c|2|2>zarvo-run: -i: bad pin 'RA5' in 'RA5=1@10' (use RA0-RA4 or RB0-RB7)|any"
  "-i port C|zarvo-run -i RC0=1@10 good.c|2|2>zarvo-run: -i: bad pin 'RC0' in 'RC0=1@10'|any"
  "-i bad level|zarvo-run -i RB0=2@10 good.c|2|2>zarvo-run: -i: bad level '2' in 'RB0=2@10' (use 0 or 1)|any"
  "-i level word|zarvo-run -i RB0=high@10 good.c|2|2>zarvo-run: -i: bad level 'high'|any"
  "-i bad cycle|zarvo-run -i RA0=1@1e3 good.c|2|2>zarvo-run: -i: bad cycle '1e3' in 'RA0=1@1e3' (use a count of cycles, 0 to 1000000000000)|any"
  "-i negative cycle|zarvo-run -i RA0=1@-5 good.c|2|2>zarvo-run: -i: bad cycle '-5'|any"
  "-i cycle too large|zarvo-run -i RA0=1@1000000000001 good.c|2|2>zarvo-run: -i: bad cycle '1000000000001'|any"
  "-i no cycle|zarvo-run -i RA0=1 good.c|2|2>zarvo-run: -i: bad pin drive 'RA0=1' (use PIN=LEVEL@CYCLE, e.g. RA0=1@2000)|any"
  "-i empty|zarvo-run -i '' good.c|2|2>zarvo-run: -i: bad pin drive ''|any"
  "-i twice at a cycle|zarvo-run -i RA0=1@50 -i rb1=0@50 -i ra0=0@50 good.c|2|2>zarvo-run: -i: RA0 is driven twice at cycle 50|any"
  "-i without value|zarvo-run good.c -i|2|2>usage: zarvo-run|any"
  "-w without value|zarvo-run good.c -w|2|2>usage: zarvo-run|any"
  "-w not .vcd|zarvo-run -w good.txt good.c|2|2>zarvo-run: -w good.txt: not a file name ending in .vcd|1"
  "-w the source|zarvo-run -w good.c good.c|2|2>zarvo-run: -w good.c: not a file name ending in .vcd|1"
  "-w only .vcd|zarvo-run -w .vcd good.c|2|2>zarvo-run: -w .vcd: not a file name ending in .vcd|1"
  "-g not .svg|zarvo-run -g pin.vcd good.c|2|2>zarvo-run: -g pin.vcd: not a file name ending in .svg|1"
  "-w the input|zarvo-run -w pin.vcd pin.vcd|2|2>zarvo-run: -w pin.vcd: that is the input file|1"
  "-w the input by another path|zarvo-run -w ../d/pin.vcd pin.vcd|2|2>zarvo-run: -w ../d/pin.vcd: that is the input file|1"
  "-g the input|zarvo-run -g ./pin.svg pin.svg|2|2>zarvo-run: -g ./pin.svg: that is the input file|1"
  "-w a folder|zarvo-run -w dir.vcd good.c|2|2>zarvo-run: -w dir.vcd: that is a folder|1"
  "-g a folder|zarvo-run -g dir.svg good.c|2|2>zarvo-run: -g dir.svg: that is a folder|1"
  "-w no such folder|zarvo-run -w /no/such/p.vcd good.c|2|2>zarvo-run: -w /no/such/p.vcd: cannot write in /no/such: No such file or directory|1"
  "-g under a file|zarvo-run -g good.c/p.svg good.c|2|2>zarvo-run: -g good.c/p.svg: cannot write in good.c: Not a directory|1"
  "help -d|zarvo-as --help|0|-  -d  print the records of each function after the pass|any"
  "-d list|zarvo-as -d list|0|-^lowerfixed  *the frame accesses of a compiled frame|0"
  "-d no such pass|zarvo-as -d value good.s|2|2>zarvo-as: -d: no pass 'value' (-d list names them)|1"
  "-d without value|zarvo-as good.s -d|2|2>usage: zarvo-as|any"
  "-d at -O0: no passes run|zarvo-as -O0 -d all good.s|0||0"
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
# The refused pin outputs left the inputs as they were and wrote nothing.
cmp -s good.s pin.vcd || bad "-w pin.vcd pin.vcd changed its input"
cmp -s good.s pin.svg || bad "-g pin.svg pin.svg changed its input"
[ -z "$(find dir.vcd dir.svg -mindepth 1)" ] || bad "something was written into dir.vcd or dir.svg"
ls | grep -q 'p\.\(vcd\|svg\)' && bad "a refused pin output was written: $(ls)"
[ -e hdir/good.cod ] || [ -e hdir/good.lst ] && bad "a build whose old image stays wrote outputs"
"$BIN/zarvo-as" good.s && cmp -s bom.hex good.hex || bad "the .s with a byte-order mark gave another image"
# -d writes the records after every pass and changes no output.
cp good.s dump.s
"$BIN/zarvo-as" -d all dump.s 2>dump.err && cmp -s dump.hex good.hex ||
  bad "-d all gave another image: $(head -3 dump.err)"
grep -q '^;; main_: after peep, last passes, round 1$' dump.err || bad "-d all: no records after peep"
# Past 8K words the program runs into the configuration word and the image
# format's range: still one message, with the true size (8000 nops more
# give 8000 words more).
nops() { { printf 'main()\n{\n#asm\n'; for _ in $(seq $2); do printf '\tnop\n'; done; printf '#endasm\n}\n'; } >$1.c; "$BIN/zarvo" $1.c >/dev/null; }
nops n1 1100; nops n9 9100
"$BIN/zarvo-as" n1.s 2>n1.err; "$BIN/zarvo-as" n9.s 2>n9.err
words() { sed -n 's/.*the program needs \([0-9]*\) words.*/\1/p' $1.err; }
[ "$(grep -c . n9.err)" = 1 ] || bad "past 8K words: $(head -3 n9.err)"
[ -n "$(words n1)" ] && [ "$(words n9)" = $(($(words n1) + 8000)) ] ||
  bad "past 8K words: $(cat n1.err n9.err)"
# zarvo's own messages when it fails.
printf 'main()\n{\n\tx = ;\n}\n' >cerror.c
"$BIN/zarvo-run" cerror.c >out.txt 2>err.txt
grep -q 'undeclared variable' err.txt || bad "zarvo's messages not shown: $(cat err.txt)"
# A gpasm error on a line the translator added still names a dialect line.
"$BIN/zarvo-as" early.s 2>err.txt
grep -q 'early.s:0:' err.txt && bad "a message names line 0: $(cat err.txt)"
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
