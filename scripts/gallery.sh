#!/usr/bin/env bash
# Renders pictures to look at under a virtual display: every meme kind side by side, walking
# (figures.png) and sitting (figures_seated.png), and the main level in landscape and portrait (main_1280x720.png,
# main_720x1280.png). Not part of the test command; it takes a minute.
# Usage: scripts/gallery.sh <build dir> [output dir, default <build dir>/gallery]
set -euo pipefail
build=$(cd "${1:?usage: gallery.sh <build dir> [output dir]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out=${2:-$build/gallery}
mkdir -p "$out"
"$here/setup.sh"
export ASAN_OPTIONS=detect_leaks=0
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() {
  local name=$1 width=$2 height=$3 scene=$4 frames=$5
  xvfb-run -a -s "-screen 0 1280x1280x24" \
    "$build/memeroad" --scene "$scene" --frames "$frames" --size "${width}x${height}" \
    --seed 7 --shadows on --screenshot "$out/$name" --data-dir "$data/$name" >/dev/null
  python3 "$here/png_check.py" "$out/$name" >/dev/null
  echo "gallery: $out/$name"
}

shot figures.png 1280 720 102 40
shot figures_seated.png 1280 720 103 40
# The main level is entered directly; a few seconds let the road fill with memes.
shot main_1280x720.png 1280 720 1 300
shot main_720x1280.png 720 1280 1 300
