#!/usr/bin/env bash
# After a failed zarvo-as no .hex, .cod or .lst of an earlier build remains,
# and a failure to write the results is a failure.
. "$(dirname "$0")/common.sh"
"$BIN/zarvo" good.c >/dev/null || bad "zarvo good.c"
cp good.s p.s
cp "$ROOT/tests/run/progs/romover.s" big.s
# case | how the build of p fails
cases=(
  "translator error|{ printf '\\tbogus 1\\n'; cat good.s; } >p.s"
  "gpasm error|cp big.s p.s; opts=-c"
  "unreadable input|rm p.s; mkdir p.s"
  "missing run-time library|opts='-L $W/none'"
  "truncated image|mkdir -p fake; printf '#!/bin/sh\nfor a; do o=\$h; h=\$a; done\nprintf \":0000\" >\"\${o%%.hex}.hex\"; : >\"\${o%%.hex}.cod\"; : >\"\${o%%.hex}.lst\"\n' >fake/gpasm; chmod +x fake/gpasm; PATH=$PWD/fake:\$PATH"
)
for c in "${cases[@]}"; do
  what=${c%%|*}
  rm -rf p.s; cp good.s p.s; opts=
  "$BIN/zarvo-as" p.s 2>/dev/null || { bad "$what: first build failed"; continue; }
  (
    eval "${c#*|}"
    # shellcheck disable=SC2086
    "$BIN/zarvo-as" $opts p.s 2>err.txt && echo "status 0"
    n=$(grep -c . err.txt); [ "$n" -ge 1 ] || echo "no message"
  ) >res.txt
  [ -s res.txt ] && bad "$what: $(cat res.txt)"
  for f in p.hex p.cod p.lst; do [ -e $f ] && bad "$what: $f of the earlier build remains"; done
done
# A lost result: zarvo-run with its output on a full device.
if [ -w /dev/full ]; then
  "$BIN/zarvo-run" good.c >/dev/full 2>err.txt && bad "zarvo-run good.c >/dev/full gave status 0"
  grep -q 'cannot write the results' err.txt || bad "zarvo-run >/dev/full: no message"
fi
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
