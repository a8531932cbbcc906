#!/usr/bin/env bash
# Builds the libFuzzer target with clang and fuzzes the compiler.
# Usage: fuzz/run.sh [SECONDS] [JOBS]   (default: 60 seconds, 1 job)
# The corpus starts from the sources of the golden cases (with their option
# letters) and grows in build-fuzz/corpus; findings land in
# build-fuzz/findings and make the run fail.
set -eu
cd "$(dirname "$0")/.."
secs=${1:-60}
jobs=${2:-1}
CXX=${CXX:-clang++} cmake -S . -B build-fuzz -DZARVO_FUZZ=ON -DZARVO_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target zarvo_fuzz >/dev/null
corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
for d in tests/golden/*/; do
  [ -f "$d/t.c" ] || continue
  name=$(basename "$d")
  opts=""
  [ -f "$d/cmd" ] && opts=$(tr ' ' '\n' <"$d/cmd" | grep '^-[ACRSTacst]*$' | tr -d '-' | tr -d '\n')
  if [ -n "$opts" ]; then
    { printf '//-%s\n' "$opts"; cat "$d/t.c"; } >"$corpus/$name.c"
  else
    cp "$d/t.c" "$corpus/$name.c"
  fi
done
fuzzer=$PWD/build-fuzz/zarvo_fuzz
flags=(-max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=16384
       -artifact_prefix="$PWD/$findings/" -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then
  (cd "$findings" && "$fuzzer" "${flags[@]}" -jobs="$jobs" -workers="$jobs" "$PWD/../corpus" \
     >/dev/null 2>&1) || true
  # Per job: its executions and the coverage it reached.
  for log in "$findings"/fuzz-*.log; do
    grep -a -E '^stat::number_of_executed_units' "$log" | tail -n 1
    grep -a -E ' cov: ' "$log" | tail -n 1 | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+ corp: [^ ]+).*/\1/'
  done
  rm -f "$findings"/fuzz-*.log
else
  (cd "$findings" && "$fuzzer" "${flags[@]}" "$PWD/../corpus" 2>&1) |
    grep -E 'stat::|ERROR|SUMMARY|DONE' || true
fi
found=$(ls "$findings" | wc -l)
if [ "$found" -gt 0 ]; then
  echo "findings in $findings:"; ls "$findings"
  exit 1
fi
echo "fuzz: no findings in ${secs}s"
