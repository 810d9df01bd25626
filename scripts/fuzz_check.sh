#!/usr/bin/env bash
# Builds the libFuzzer targets of the stored-data readers with clang (the "fuzz" preset) and runs
# each for a short while from its seed corpus; fails on any crash or broken round trip.
# Usage: scripts/fuzz_check.sh [BUILD_DIR (unused)] [SECONDS_PER_TARGET]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${2:-15}
./scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
runs=""
for target in save_reader meme_reader number_parser; do
    mkdir -p "$work/$target"
    if ! ./build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
        -artifact_prefix="$work/$target-" "$work/$target" "fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
        failed=1
        echo "fuzz_check: $target failed:"
        grep -E "ERROR|SUMMARY|abort|deadly" "$work/$target.log" | head -5
        ls "$work" | grep "^$target-" | head -3
    fi
    n=$(grep -oE "#[0-9]+" "$work/$target.log" | tail -1 | tr -d '#')
    runs="$runs $target=${n:-0}"
done
echo "fuzz:$runs inputs, $([ $failed -eq 0 ] && echo "no failures" || echo "FAILURES")"
exit $failed
