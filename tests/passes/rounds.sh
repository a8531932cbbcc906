#!/usr/bin/env bash
# The optimised code of a statement does not depend on how many statements
# a function holds: the passes reach their fixed point in a few rounds
# whatever the size, never at the round cap.
#   rounds.sh BIN      (BIN: the folder holding zarvo and zarvo-as)
set -u
BIN=$(cd "$1" && pwd)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
cd "$W" || exit 2
fail=0
# main with N copies of the statements "$2"; prints the words of its code
# and the bytes of its compiled frames.
words() {
  { echo "char g, h, k, a[4];"
    echo "f(x) char x; { return x + 1; }"
    echo "main()"; echo "{"; echo "char i; char *p;"
    for _ in $(seq "$1"); do echo "$2"; done
    echo "}"; } >"p$1.c"
  "$BIN/zarvo" "p$1.c" >/dev/null || { echo "FAIL: zarvo p$1.c"; exit 1; }
  "$BIN/zarvo-as" -S "p$1.s" 2>/dev/null || { echo "FAIL: zarvo-as p$1.s"; exit 1; }
  # Instructions of the program (not directives, labels or the frames).
  echo "$(grep -cE '^	(movf|movwf|movlw|addwf|subwf|incf|decf|clrf|goto|call|return|btfs[cs]|[a-z]+lw|[a-z]+wf)	?' "p$1.asm")" \
       "$(sed -n 's/^	__frames_:\([0-9]*\).*/\1/p' "p$1.asm")"
}
# Repeated stores of one value: every copy but the last goes, so 41 or 400
# copies give the code of 1 (a copy kept at the round cap left a store and
# a frame byte).
one=$(words 1 "g = h + k;")
for n in 40 41 400; do
  got=$(words $n "g = h + k;")
  [ "$got" = "$one" ] ||
    { echo "FAIL: $n copies of g = h + k: $got (words, frame bytes), 1 copy: $one"; fail=1; }
done
# Statements that stay: each copy costs the same, 40 copies or 400.
s="g = h + k; k = k + f(g); p = &a[k & 3]; *p = g + 1; if (g < k) h = h + 1;"
w40=$(words 40 "$s" | cut -d' ' -f1); w80=$(words 80 "$s" | cut -d' ' -f1)
w400=$(words 400 "$s" | cut -d' ' -f1)
step=$((w80 - w40))
[ $((w400 - w40)) -eq $((9 * step)) ] ||
  { echo "FAIL: words for 40, 80, 400 copies: $w40 $w80 $w400 (not the same per copy)"; fail=1; }
[ $fail -eq 0 ] && echo "ok: 1 copy: $one (words, frame bytes); $((step / 40)) words a copy for 40 to 400 copies"
exit $fail
