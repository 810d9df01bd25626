#!/usr/bin/env bash
# CI check of the real window: renders the demo scene under Xvfb for 60 frames, fails unless
# the screenshot is a real picture, and runs the tests that drive the window with SDL events.
# Usage: scripts/window_check.sh <build dir>
set -euo pipefail
build=$(cd "${1:?usage: window_check.sh <build dir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# Mesa and D-Bus leak on purpose at exit; that is not ours to report.
export ASAN_OPTIONS=detect_leaks=0
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

xvfb-run -a -s "-screen 0 1280x720x24" \
  "$build/memeroad" --scene 100 --frames 60 --screenshot "$out/out.png" --data-dir "$out/data"
if [ ! -s "$out/out.png" ]; then
  echo "window_check: no screenshot written"
  exit 1
fi
python3 "$here/png_check.py" "$out/out.png"

if [ -x "$build/tests/test_app" ]; then
  MEMEROAD_REQUIRE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/tests/test_app" --gtest_filter='WindowLoop*'
fi
echo "window_check: passed"
