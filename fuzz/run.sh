#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and fuzzes the compiler and the
# translator of zarvo-as, SECONDS each.
# Usage: fuzz/run.sh [SECONDS] [JOBS]   (default: 60 seconds, 1 job)
# The compiler's corpus starts from the sources of the golden cases (with
# their option letters), the translator's from the translator cases' inputs
# and the .s files the golden cases expect. Both grow in build-fuzz/corpus-*;
# findings land in build-fuzz/findings and make the run fail. The fuzzers
# get a private TMPDIR, removed at the end: each process removes its own
# work folder at exit, and one that ended otherwise (a crash, a timeout)
# leaves it there, where it is counted.
set -eu
cd "$(dirname "$0")/.."
secs=${1:-60}
jobs=${2:-1}
fuzztmp=$(mktemp -d)
trap 'rm -rf "$fuzztmp"' EXIT
CXX=${CXX:-clang++} cmake -S . -B build-fuzz -DZARVO_FUZZ=ON -DZARVO_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target zarvo_fuzz zarvo_fuzz_translate >/dev/null
findings=build-fuzz/findings
mkdir -p build-fuzz/corpus-zarvo build-fuzz/corpus-translate "$findings"

corpus=build-fuzz/corpus-zarvo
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

corpus=build-fuzz/corpus-translate
for f in tests/golden-as/*/in.s; do
  cp "$f" "$corpus/as-$(basename "$(dirname "$f")").s"
done
for f in tests/golden/*/expect/*.s; do
  d=$(basename "$(dirname "$(dirname "$f")")")
  cp "$f" "$corpus/golden-$d-$(basename "$f")"
done

# fuzz TARGET CORPUS: one target for $secs seconds.
fuzz() {
  local fuzzer=$PWD/build-fuzz/$1 corpus=$PWD/$2
  local flags=(-max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=16384
               -artifact_prefix="$PWD/$findings/$1-" -print_final_stats=1)
  echo "$1:"
  if [ "$jobs" -gt 1 ]; then
    (cd "$findings" && "$fuzzer" "${flags[@]}" -jobs="$jobs" -workers="$jobs" "$corpus" \
       >/dev/null 2>&1) || true
    # Per job: its executions and the coverage it reached.
    for log in "$findings"/fuzz-*.log; do
      grep -a -E '^stat::number_of_executed_units' "$log" | tail -n 1
      grep -a -E ' cov: ' "$log" | tail -n 1 | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+ corp: [^ ]+).*/\1/'
    done
    rm -f "$findings"/fuzz-*.log
  else
    (cd "$findings" && "$fuzzer" "${flags[@]}" "$corpus" 2>&1) |
      grep -E 'stat::|ERROR|SUMMARY|DONE' || true
  fi
}
export TMPDIR=$fuzztmp
fuzz zarvo_fuzz build-fuzz/corpus-zarvo
fuzz zarvo_fuzz_translate build-fuzz/corpus-translate
left=$(ls -A "$fuzztmp" | wc -l)
[ "$left" -eq 0 ] || echo "work folders left by fuzzers that did not exit: $left"

found=$(ls "$findings" | wc -l)
if [ "$found" -gt 0 ]; then
  echo "findings in $findings:"; ls "$findings"
  exit 1
fi
echo "fuzz: no findings in ${secs}s per target"
