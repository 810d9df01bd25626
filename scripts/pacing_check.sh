#!/usr/bin/env bash
# CI check of the economy's pace: the scripted player plays the main level for 60 game minutes on
# five seeds at once. Prints per seed the times of the first purchase and of rebirths 1 to 3, and
# their medians; fails when the median first rebirth falls outside 20-40 minutes or a first
# purchase comes later than 60 s. The chart of seed 1 and every run's report stay in the output
# folder (default: <build dir>/pacing).
# Usage: scripts/pacing_check.sh <build dir> [output dir]
set -euo pipefail
build=$(cd "${1:?usage: pacing_check.sh <build dir> [output dir]}" && pwd)
out=${2:-$build/pacing}
seconds=3600
seeds=(1 2 3 4 5)
mkdir -p "$out"
rm -f "$out"/seed*.txt "$out"/pacing.svg
export ASAN_OPTIONS=detect_leaks=0

started=$(date +%s)
pids=()
for seed in "${seeds[@]}"; do
  plot=/dev/null
  [ "$seed" = "${seeds[0]}" ] && plot="$out/pacing.svg"
  # The network is forced up: a machine without one would pause the game at its first check.
  "$build/memeroad" --headless --online --autoplayer --seconds "$seconds" --seed "$seed" \
    --plot "$plot" >"$out/seed$seed.txt" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "pacing_check: the run of seed ${seeds[$i]} failed; its output:"
    tail -n 20 "$out/seed${seeds[$i]}.txt"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

python3 - "$out" "$(( $(date +%s) - started ))" "${seeds[@]}" <<'PY'
import statistics, sys

out, wall, seeds = sys.argv[1], sys.argv[2], sys.argv[3:]
keys = ["first_purchase", "rebirth1", "rebirth2", "rebirth3"]
rows = {}
for seed in seeds:
    line = next((l for l in open(f"{out}/seed{seed}.txt") if l.startswith("pacing:")), None)
    if line is None:
        print(f"pacing_check: seed {seed} printed no pacing line")
        sys.exit(1)
    fields = dict(f.split("=", 1) for f in line.split()[1:])
    # A rebirth that never came counts as later than any that did.
    rows[seed] = {k: float("inf") if fields[k] == "-" else float(fields[k]) for k in keys}
    rows[seed]["flat"] = float(fields["flat"])

def text(v, minutes):
    if v == float("inf"):
        return "-"
    return f"{v / 60:.1f} min" if minutes else f"{v:.1f} s"

print(f"{'seed':>6} {'first buy':>10} {'rebirth 1':>10} {'rebirth 2':>10} {'rebirth 3':>10} {'flat':>7}")
for seed, r in rows.items():
    print(f"{seed:>6} {text(r['first_purchase'], False):>10} {text(r['rebirth1'], True):>10} "
          f"{text(r['rebirth2'], True):>10} {text(r['rebirth3'], True):>10} {r['flat']:>5.0f} s")
median = {k: statistics.median(r[k] for r in rows.values()) for k in keys}
print(f"{'median':>6} {text(median['first_purchase'], False):>10} {text(median['rebirth1'], True):>10} "
      f"{text(median['rebirth2'], True):>10} {text(median['rebirth3'], True):>10}")
problems = []
late = [s for s, r in rows.items() if r["first_purchase"] > 60]
if late:
    problems.append("first purchase later than 60 s on seed " + ", ".join(late))
if not 20 * 60 <= median["rebirth1"] <= 40 * 60:
    problems.append("median rebirth 1 at " + text(median["rebirth1"], True) + ", not within 20-40 min")
print(f"pacing_check: chart in {out}/pacing.svg, reports in {out}/seed*.txt ({wall} s wall)")
if problems:
    print("pacing_check: FAILED: " + "; ".join(problems))
    sys.exit(1)
print("pacing_check: passed")
PY
