#!/usr/bin/env bash
# Builds the fuzz preset and runs each libFuzzer target of fuzz/ for SECONDS (default 30)
# on its seeds and on the corpus it grew before (build/fuzz/corpus/<target>/).
#   scripts/fuzz.sh [SECONDS] [TARGET...]      every target, or the ones named
# FUZZ_JOBS=N runs N targets at a time (default 1; the machine is shared); FUZZ_RUNS=N
# stops a target after N executions when that comes before SECONDS. A crash leaves
# its input in build/fuzz/artifacts/<target>/ and makes the script fail. Each target's
# line of the summary gives the executions it ran.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
[ $# -gt 0 ] && shift
jobs="${FUZZ_JOBS:-1}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-4}"

build=build/fuzz
list="$build/fuzz/targets.txt"
logs="$build/logs"
mkdir -p "$logs"

run_one() {
  name="$1"
  bin="$2"
  corpus="$build/corpus/$name"
  artifacts="$build/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  log="$logs/$name.log"
  limit=""
  if [ -n "${FUZZ_RUNS:-}" ]; then limit="-runs=$FUZZ_RUNS"; fi
  # shellcheck disable=SC2086
  if "$bin" -max_total_time="$seconds" $limit -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$build/fuzz/seeds/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
    echo "fuzz $name: ${runs:-?} executions in ${took:-$seconds} s, no crash"
  else
    echo "fuzz $name: FAILED, see $log and $artifacts/"
    tail -n 40 "$log"
    return 1
  fi
}

targets=$(cut -d' ' -f1 "$list")
if [ $# -gt 0 ]; then targets="$*"; fi

status=0
for name in $targets; do
  bin=$(awk -v n="$name" '$1 == n { print $2 }' "$list")
  if [ -z "$bin" ]; then
    echo "fuzz: no target named $name (see $list)"
    status=1
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
  run_one "$name" "$bin" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || status=1; done
wait || status=1
exit $status
