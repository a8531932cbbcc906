#!/usr/bin/env bash
# The tools write only their documented outputs beside the source and never
# replace or remove a file they did not create.
. "$(dirname "$0")/common.sh"
"$BIN/zarvo" good.c >/dev/null || bad "zarvo good.c"
cp good.s p.s
# The user's own files with the names of intermediates.
for f in p.asm p.gpasm.log p.zarvo.log p.map; do echo "mine $f" >"$f"; done
"$BIN/zarvo-as" p.s 2>err.txt || bad "zarvo-as p.s: $(cat err.txt)"
for f in p.asm p.gpasm.log p.zarvo.log p.map; do
  [ "$(cat $f 2>/dev/null)" = "mine $f" ] || bad "zarvo-as p.s changed or removed $f"
done
for f in p.hex p.cod p.lst; do [ -s $f ] || bad "zarvo-as p.s wrote no $f"; done
# Its input named like the translation: kept, and -k writes beside it.
cp p.s q.asm
"$BIN/zarvo-as" q.asm 2>err.txt || bad "zarvo-as q.asm: $(cat err.txt)"
cmp -s p.s q.asm || bad "zarvo-as q.asm changed its input"
"$BIN/zarvo-as" -k q.asm 2>err.txt || bad "zarvo-as -k q.asm: $(cat err.txt)"
cmp -s p.s q.asm || bad "zarvo-as -k q.asm changed its input"
grep -q 'q.asm.asm' err.txt || bad "zarvo-as -k q.asm does not say where the translation went"
grep -q 'written by zarvo-as' q.asm.asm 2>/dev/null || bad "zarvo-as -k q.asm kept no translation in q.asm.asm"
"$BIN/zarvo-as" -S q.asm 2>/dev/null; cmp -s p.s q.asm || bad "zarvo-as -S q.asm changed its input"
# An input with an output's name is refused and kept.
cp p.s r.hex
"$BIN/zarvo-as" r.hex 2>/dev/null && bad "zarvo-as r.hex accepted"
cmp -s p.s r.hex || bad "zarvo-as r.hex changed its input"
# zarvo-run writes x.s only; the user's x.asm, x.hex, ... stay.
mkdir run && cp good.c run/ && cd run || exit 2
for f in good.asm good.hex good.cod good.lst good.gpasm.log good.zarvo.log; do echo "mine" >$f; done
before=$(ls | sort)
"$BIN/zarvo-run" good.c >out.txt 2>err.txt || bad "zarvo-run good.c: $(cat err.txt)"
grep -qx 'g = 5' out.txt || bad "zarvo-run good.c: no 'g = 5' in: $(cat out.txt)"
for f in good.asm good.hex good.cod good.lst good.gpasm.log good.zarvo.log; do
  [ "$(cat $f)" = mine ] || bad "zarvo-run good.c changed $f"
done
after=$(ls | sort)
[ "$after" = "$(printf '%s\n' $before good.s err.txt out.txt | sort -u)" ] ||
  bad "zarvo-run wrote other files: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
cd ..
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
