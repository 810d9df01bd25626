#!/usr/bin/env bash
# Start-up check: the main level headless, from process start to its first frame and exit,
# with the navigation mesh cache warm (one run bakes it first). Prints the median of several
# runs and fails above the budget.
# Usage: scripts/startup_check.sh <build dir>
set -euo pipefail
build=$(cd "${1:?usage: startup_check.sh <build dir>}" && pwd)
runs=${STARTUP_RUNS:-9}
budget_ms=100
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

start() { "$build/memeroad" --headless --scene 1 --frames 1 --seed 1 --data-dir "$data" >/dev/null; }

start  # bakes and keeps the navigation mesh
if [ ! -s "$data/navmesh.cache" ]; then
  echo "startup_check: no navigation mesh cache written"
  exit 1
fi
times=()
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  start
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "startup_check: start to first frame headless, warm cache: median ${median} ms of ${runs} runs (${times[*]}); budget ${budget_ms} ms"
if [ "$median" -ge "$budget_ms" ]; then
  echo "startup_check: over budget"
  exit 1
fi
echo "startup_check: passed"
