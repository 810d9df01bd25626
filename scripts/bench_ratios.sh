#!/usr/bin/env bash
# The main-level frame against the brute-force floor, as ratios taken within each run (a shared
# machine moves absolute times by a third between runs; the ratios of one process move less).
# Prints each run's ratios and their medians: the 100-meme frame over the floor's 1,000-sphere
# step, and the cost per meme at 10,000 over that at 1,000. Not a CI check: timings are not tests.
# Usage: scripts/bench_ratios.sh <build dir> [runs] [cpu]
set -euo pipefail
build=$(cd "${1:?usage: bench_ratios.sh <build dir> [runs] [cpu]}" && pwd)
runs=${2:-5}
cpu=${3:-0}
bench="$build/bench/bench_main_level"
[ -x "$bench" ] || { echo "bench_ratios: no $bench (build the benchmarks first)"; exit 1; }

out=$(mktemp)
trap 'rm -f "$out"' EXIT
floor_ratios=() growth_ratios=()
for i in $(seq "$runs"); do
  # The game's own summary lines go to standard output, so the figures go to a file.
  taskset -c "$cpu" "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json >/dev/null 2>&1
  line=$(python3 -c '
import json, sys
rows = {b["run_name"]: b["real_time"] for b in json.load(sys.stdin)["benchmarks"]
        if b.get("aggregate_name") == "median"}
m100, m1k, m10k = (rows["BM_MainLevelFrame/%d" % n] for n in (100, 1000, 10000))
floor = rows["field::BM_FieldLimit/1000"]
print("%.2f %.2f 100 memes %.3f ms, floor %.3f ms (%.2fx); 1k %.3f ms, 10k %.2f ms (per meme %.2fx)"
      % (m100 / floor, (m10k / 10000) / (m1k / 1000), m100, floor, m100 / floor, m1k, m10k,
         (m10k / 10000) / (m1k / 1000)))' <"$out")
  read -r fr gr rest <<<"$line"
  floor_ratios+=("$fr") growth_ratios+=("$gr")
  echo "bench_ratios: run $i: $rest"
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "bench_ratios: median of $runs runs: 100 memes / floor $(median "${floor_ratios[@]}")x (at most 3), per meme 10k / 1k $(median "${growth_ratios[@]}")x (at most 1.5)"
