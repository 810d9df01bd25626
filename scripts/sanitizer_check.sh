#!/usr/bin/env bash
# Builds the engine's tests with the address and undefined-behaviour sanitizers and runs them,
# debug checks on. The engine is where objects live and die, so lifetime faults show here first;
# the game's own suites run in the normal build (a sanitized build of everything would double CI).
# Usage: scripts/sanitizer_check.sh [unused build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
targets=(test_engine_core test_engine_scene test_engine_platform test_engine_physics test_engine_nav
         test_engine_anim test_engine_audio test_engine_input test_engine_camera test_engine_ui
         test_engine_render test_engine_lifetime)
start=$(date +%s)
cmake --preset asan >/dev/null
if ! cmake --build --preset asan -j "$jobs" --target "${targets[@]}" >build/asan-build.log 2>&1; then
  tail -40 build/asan-build.log
  echo "sanitizers: build failed (build/asan-build.log)"
  exit 1
fi
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if ! ctest --preset asan -j "$jobs" -E _NOT_BUILT >build/asan-test.log 2>&1; then
  grep -E "\(Failed\)|\(Subprocess aborted\)|\(SEGFAULT\)|ERROR: AddressSanitizer|runtime error" build/asan-test.log | head -40
  echo "sanitizers: tests failed (build/asan-test.log)"
  exit 1
fi
passed=$(grep -oE "[0-9]+ tests passed|tests passed, [0-9]+ tests failed out of [0-9]+" build/asan-test.log | tail -1)
echo "sanitizers: engine tests under address+undefined clean ($passed) in $(( $(date +%s) - start )) s"
