#!/usr/bin/env bash
# CI check that a person can play: runs the real game in a window on a virtual display at
# 1280x720, 720x1280 and 2400x1080 at once, and plays the first minutes of each only through
# pointer and key presses at what the screen shows (scripts/play_check.py). One line per size;
# fails when a step does not happen.
# Usage: scripts/play_check.sh <build dir>
set -euo pipefail
build=$(cd "${1:?usage: play_check.sh <build dir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
# Mesa and D-Bus leak on purpose at exit; that is not ours to report.
export ASAN_OPTIONS=detect_leaks=0
# Three games share the machine: one rendering thread each.
export LP_NUM_THREADS=1
out=$(mktemp -d)
keep=""
trap '[ -z "$keep" ] && rm -rf "$out"' EXIT

sizes=(1280x720 720x1280 2400x1080)
pids=()
for i in "${!sizes[@]}"; do
  # A display number no one else is likely to hold.
  display=$((190 + i + ($$ % 40) * 3))
  python3 "$here/play_check.py" "$build/memeroad" "${sizes[$i]}" "$display" "$out/${sizes[$i]}" \
    >"$out/${sizes[$i]}.line" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!sizes[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$out/${sizes[$i]}.line"
done
if [ "$failed" -ne 0 ]; then
  keep=1
  echo "play_check: failed (screens and lists kept in $out)"
  exit 1
fi
echo "play_check: passed"
