#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: a window where a display exists,
# otherwise a headless run. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset release -DMEMEROAD_TESTS=OFF -DMEMEROAD_BENCH=OFF >/dev/null
cmake --build --preset release -j "$jobs" --target memeroad
exec ./build/release/memeroad "$@"
