#!/usr/bin/env bash
# Pins in zarvo-run: examples/button.c with its button pressed by -i, the
# record as VCD (-w) and SVG (-g), the listing of -P and of -i alone.
# The expected changes follow from the program: PORTB = 0, then TRISB = 0
# turns all of PORTB into low outputs at one cycle; it waits for RA0; then
# PORTB = 0x01 and the five steps 0x11 0x21 0x31 0x41 0x51, each after the
# same loop round and pause, so at equal distances.
. "$(dirname "$0")/common.sh"
cp "$ROOT/examples/button.c" button.c
echo "mine" >b.vcd   # a file the user names is replaced on request
"$BIN/zarvo-run" -i RA0=1@2000 -w b.vcd -g b.svg button.c >out.txt 2>err.txt
rc=$?
[ $rc -eq 0 ] || bad "button.c: status $rc: $(cat err.txt)"
[ -s err.txt ] && bad "button.c: messages: $(cat err.txt)"
cycles=$(sed -n 's/^cycles: //p' out.txt)
# The VCD as "cycle pin level" lines, from its wire names and changes.
vcdlines() {
  awk '$1 == "$var" { name[$4] = $5; next }
       /^#/ { t = substr($0, 2); next }
       /^[01xz]/ && t != "" { print t, name[substr($0, 2)], substr($0, 1, 1) }
       /^\$dumpvars/ { t = 0 }' "$1"
}
vcdlines b.vcd >changes.txt
wires=$(grep -c '^\$var wire 1 ' b.vcd)
[ "$wires" -eq 9 ] || bad "VCD: $wires wires, expected RA0 and RB0..RB7: $(grep '^\$var' b.vcd)"
grep -qx '\$timescale 1 us \$end' b.vcd || bad "VCD: no timescale of 1 us"
grep -qx '\$scope module p16c84 \$end' b.vcd || bad "VCD: no scope p16c84"
[ "$(tail -1 b.vcd)" = "#$cycles" ] || bad "VCD: does not end at the run's $cycles cycles: $(tail -1 b.vcd)"
# At 0: RA0 low (held so until its drive), PORTB floating inputs.
want0=$(printf '0 RA0 0\n'; for b in 0 1 2 3 4 5 6 7; do echo "0 RB$b z"; done)
[ "$(awk '$1 == 0' changes.txt)" = "$want0" ] || bad "VCD at 0: $(awk '$1 == 0' changes.txt | tr '\n' ' ')"
# TRISB = 0: all eight low together, one cycle before 2000.
t0=$(awk '$1 > 0 && $2 == "RB7" { print $1; exit }' changes.txt)
want1=$(for b in 0 1 2 3 4 5 6 7; do echo "$t0 RB$b 0"; done)
[ -n "$t0" ] && [ "$t0" -lt 2000 ] || bad "VCD: PORTB not made outputs before 2000: $(head -12 changes.txt | tr '\n' ' ')"
[ "$(awk -v t="$t0" '$1 == t' changes.txt)" = "$want1" ] || bad "VCD at $t0: $(awk -v t="$t0" '$1 == t' changes.txt | tr '\n' ' ')"
# Nothing else before the press; the press at 2000 exactly.
[ "$(awk -v t="$t0" '$1 > t && $1 < 2000' changes.txt)" = "" ] || bad "VCD: changes before the press"
[ "$(awk '$1 == 2000' changes.txt)" = "2000 RA0 1" ] || bad "VCD at 2000: $(awk '$1 == 2000' changes.txt)"
# After it: RB0 within one round of the wait loop (far less than 500
# cycles), then the steps of the count on RB4..RB6 at equal distances.
after=$(awk '$1 > 2000 { print $2, $3 }' changes.txt | tr '\n' ' ')
[ "$after" = "RB0 1 RB4 1 RB4 0 RB5 1 RB4 1 RB4 0 RB5 0 RB6 1 RB4 1 " ] || bad "VCD after the press: $after"
t1=$(awk '$1 > 2000 && $2 == "RB0" { print $1 }' changes.txt)
[ -n "$t1" ] && [ "$t1" -lt 2500 ] || bad "VCD: RB0 lit at ${t1:-never}, not within 500 cycles of the press"
steps=$(awk '$1 > 2000 && $2 == "RB4" { print $1 }' changes.txt | tr '\n' ' ')
read -r s1 s2 s3 s4 s5 <<<"$steps"
if [ -n "${s5:-}" ]; then
  [ $((s2 - s1)) -eq $((s3 - s2)) ] && [ $((s3 - s2)) -eq $((s4 - s3)) ] && [ $((s4 - s3)) -eq $((s5 - s4)) ] ||
    bad "VCD: the steps are not at equal distances: $steps"
  [ "$(awk -v t="$s2" '$1 == t' changes.txt | tr '\n' ' ')" = "$s2 RB4 0 $s2 RB5 1 " ] || bad "VCD: step 2 is not one write"
  [ "$(awk -v t="$s4" '$1 == t' changes.txt | tr '\n' ' ')" = "$s4 RB4 0 $s4 RB5 0 $s4 RB6 1 " ] || bad "VCD: step 4 is not one write"
else
  bad "VCD: RB4 changes at $steps, expected five"
fi
# The listing printed after the globals is the same record (without the
# initial levels of the pins that start floating: every pin starts at z).
awk '/^pins:$/ { on = 1; next } on { print $1, $2, $3 }' out.txt >listed.txt
grep -vx '0 RB[0-7] z' changes.txt | cmp -s listed.txt - || bad "the pins: listing differs from the VCD: $(diff listed.txt changes.txt | head -5 | tr "\n" " ")"
[ "$(sed -n '/^pins:$/,$p' out.txt | sed -n 2p)" = "         0  RA0 0" ] || bad "listing form: $(sed -n '/^pins:/,+1p' out.txt)"
# The SVG: well formed, one lane per pin in the record, the title.
if command -v xmllint >/dev/null; then
  xmllint --noout b.svg 2>xml.txt || bad "b.svg is not well formed: $(head -3 xml.txt)"
fi
head -1 b.svg | grep -q '^<svg xmlns="http://www.w3.org/2000/svg"' || bad "b.svg is not an SVG: $(head -1 b.svg)"
for p in RA0 RB0 RB1 RB2 RB3 RB4 RB5 RB6 RB7; do
  grep -q "text-anchor=\"end\">$p<" b.svg || bad "b.svg has no lane $p"
done
[ "$(grep -c 'text-anchor="end">R' b.svg)" -eq 9 ] || bad "b.svg has other lanes"
grep -q '>button.c on the 16c84 (-i RA0=1@2000)<' b.svg || bad "b.svg has no title: $(grep -m1 '<text' b.svg)"
# Only what was asked for beside the source; no staged copies left.
[ "$(ls | sort | tr '\n' ' ')" = "b.svg b.vcd button.c button.s changes.txt err.txt good.c listed.txt loop.c out.txt $(command -v xmllint >/dev/null && echo 'xml.txt ')" ] ||
  bad "files beside the source: $(ls | tr '\n' ' ')"

# Without a pin option nothing is recorded or printed.
"$BIN/zarvo-run" loop.c -n 1000 >out.txt 2>&1
grep -q '^pins' out.txt && bad "pins printed without -i or -P"
# -P lists a program's changes without drives; none: "pins: no change".
"$BIN/zarvo-run" -P good.c >out.txt 2>&1
grep -qx 'pins: no change' out.txt || bad "-P good.c: $(sed -n '/^pins/,$p' out.txt)"
# RB0 toggled 40 times after TRISB = 0, RA0 driven high from 0: 1 + 8 + 40
# changes; with -i alone the first 40 are listed, with -P all of them.
printf 'extern char PORTB, TRISB;\nmain()\n{\n\tchar i;\n\tTRISB = 0;\n\tfor (i = 0; i < 40; i++)\n\t\tPORTB ^= 1;\n}\n' >tog.c
"$BIN/zarvo-run" -i RA0=1@0 tog.c >out.txt 2>&1 || bad "tog.c: $(cat out.txt)"
n=$(sed -n '/^pins:$/,$p' out.txt | grep -c '^ *[0-9]')
[ "$n" -eq 40 ] || bad "-i lists $n changes, expected the first 40"
grep -qx '  \.\.\. 9 more changes (-P lists them all)' out.txt || bad "-i: no line for the 9 more: $(tail -2 out.txt)"
"$BIN/zarvo-run" -P -i RA0=1@0 tog.c >out.txt 2>&1
n=$(sed -n '/^pins:$/,$p' out.txt | grep -c '^ *[0-9]')
[ "$n" -eq 49 ] || bad "-P lists $n changes, expected 49"
[ "$(sed -n '/^pins:$/,$p' out.txt | grep -c ' RB0 ')" -eq 41 ] || bad "-P: RB0 does not change 41 times"
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
