#!/usr/bin/env bash
# zarvo-run's share of the bench: -e, -r, -U, --clock, the -g window and
# lanes, and a stop at the limit without result: or stack:. The expected
# lines follow from the programs: eeprom.c counts a start into EEPROM byte
# 0; echo.c copies RA0 to RB0 a few cycles later, so the byte 'A' (0x41)
# driven into RA0 at 9600 baud (104 cycles a bit) comes out of RB0.
. "$(dirname "$0")/../tools/common.sh"
cp "$ROOT/examples/eeprom.c" "$ROOT/tests/firmtest/echo.c" .
# A table: name | arguments | lines the output must hold | lines it must not.
cases=(
  "eeprom before|-e 0=41 eeprom.c|boots = 42;eeprom[0] = 42;stop: halt|eeprom[1]"
  "eeprom list|-e 2=7,8 eeprom.c|boots = 1;eeprom[0] = 1|eeprom[2];eeprom[3]"
  "two resets|-r 20ms -r 40000 -n 100000 eeprom.c|boots = 3;eeprom[0] = 3;stop: halt|"
  "time line|eeprom.c|time: |"
  "limit stop|-n 3000 echo.c|stop: cycle limit;cycles: 3000;time: 3 ms at 4 MHz|result:;stack:"
  "uart decoder|-U RB0@9600 -i RA0=1@0 -i RA0=0@1000 -i RA0=1@1104 -i RA0=0@1208 -i RA0=1@1729 -i RA0=0@1833 -i RA0=1@1938 -n 4000 echo.c|uart RB0: \"A\" (1 byte from cycle 100|"
  "times in the listing|--clock 4MHz -P -i RA0=1@2ms -n 4000 echo.c|      2000  RA0 1  2 ms|"
  "slow clock|--clock 32.768kHz -n 8192 echo.c|time: 1 s at 32.768 kHz|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name args want wantnot <<<"$c"
  # shellcheck disable=SC2086
  eval "\"\$BIN/zarvo-run\" $args" >out.txt 2>err.txt
  [ -s err.txt ] && bad "$name: messages: $(cat err.txt)"
  IFS=';' read -ra lines <<<"$want"
  for l in "${lines[@]}"; do grep -qF -- "$l" out.txt || bad "$name: no '$l' in: $(tr '\n' '|' <out.txt)"; done
  IFS=';' read -ra lines <<<"$wantnot"
  for l in "${lines[@]}"; do [ -n "$l" ] && grep -qF -- "$l" out.txt && bad "$name: '$l' in: $(tr '\n' '|' <out.txt)"; done
done
# Wrong options: one message, status 2.
bads=(
  "-r 0 echo.c|-r: a reset comes after cycle 0"
  "-e 0=256 echo.c|-e: bad byte '256'"
  "-e x echo.c|-e: bad EEPROM contents 'x'"
  "-U RB9@9600 echo.c|-U: bad UART 'RB9@9600'"
  "--lanes RB0,XX -g x.svg echo.c|--lanes: bad lane 'XX'"
  "-i RA0=1@2parsecs echo.c|-i: bad time in 'RA0=1@2parsecs': bad unit 'parsecs'"
  "--from 5ms --to 2ms echo.c|--to: the window ends before it starts"
  "--clock 4MHZ! echo.c|--clock: bad frequency"
)
for c in "${bads[@]}"; do
  IFS='|' read -r args msg <<<"$c"
  # shellcheck disable=SC2086
  "$BIN/zarvo-run" $args >out.txt 2>err.txt
  rc=$?
  [ $rc -eq 2 ] || bad "$args: status $rc"
  grep -qF -- "zarvo-run: $msg" err.txt || bad "$args: $(head -2 err.txt)"
done
# The picture of a window, two pins and a bus; the record in time.
"$BIN/zarvo-run" -g w.svg --from 1ms --to 3ms --lanes RB0,PORTB -i RA0=1@1500 -n 4000 echo.c >out.txt 2>err.txt ||
  [ "$(sed -n 's/^stop: //p' out.txt)" = "cycle limit" ] || bad "window: $(cat err.txt)"
grep -c 'text-anchor="end">R' w.svg | grep -qx 1 || bad "window: other pin lanes: $(grep -o 'text-anchor="end">R..' w.svg | tr '\n' ' ')"
grep -q '>PORTB<' w.svg || bad "window: no PORTB lane"
grep -q '>01<' w.svg || bad "window: the bus does not show 01 after the drive"
grep -qF 'time (1 ms to 3 ms at 4 MHz; cycles 1000 to 3000)' w.svg || bad "window: axis: $(grep -o 'time ([^)]*)' w.svg)"
if command -v xmllint >/dev/null; then xmllint --noout w.svg || bad "w.svg is not well formed"; fi
[ -z "$(leftover)" ] || bad "work folders left: $(leftover)"
exit $fail
