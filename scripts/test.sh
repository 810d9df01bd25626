#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test, then the checks
# that drive the real game (each one prints its own summary line and fails on its own).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"
for check in window_check play_check kill_check raid_check pacing_check startup_check \
             include_check sanitizer_check fuzz_check web_check; do
  if [ -x "scripts/$check.sh" ]; then
    echo "== $check"
    started=$(date +%s)
    "./scripts/$check.sh" build/ci
    echo "== $check took $(( $(date +%s) - started )) s"
  fi
done
