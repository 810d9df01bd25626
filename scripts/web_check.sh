#!/usr/bin/env bash
# CI check of the browser build: builds it (and, once, its libraries for WebAssembly), runs the
# headless road run under node and compares its report with the desktop build's for the same
# seed, then plays the page in headless Chromium with a phone's screen and touch (see
# web_check_page.js). Prints one summary line with the load time, frame rate and output sizes.
# Skips, saying so, only when the libraries cannot be built here.
# Usage: scripts/web_check.sh <desktop build dir>
set -euo pipefail
build=$(cd "${1:?usage: web_check.sh <desktop build dir>}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$(date +%s)
cache=${MEMEROAD_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/memeroad}
out=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT

./scripts/setup.sh --web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! MEMEROAD_WEB_DEPS=$(./scripts/web_deps.sh); then
  echo "web_check: skipped: the WebAssembly libraries could not be built here (see the lines above)"
  exit 0
fi
export MEMEROAD_WEB_DEPS
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
emcmake cmake --preset web >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; echo "web_check: the browser build does not configure"; exit 1; }
cmake --build --preset web -j "$jobs" --target memeroad >"$out/build.log" 2>&1 ||
  { tail -30 "$out/build.log"; echo "web_check: the browser build failed"; exit 1; }
site=$root/build/web

# The same game: the road run's report, timing lines aside, is the desktop's to the letter.
run=(--headless --scene 101 --seconds 300 --seed 7)
"$build/memeroad" "${run[@]}" >"$out/desktop.txt" 2>&1
node "$site/memeroad.js" "${run[@]}" >"$out/web.txt" 2>&1
untimed() { grep -v ' ms per frame' "$1" | sort; }
if ! diff <(untimed "$out/desktop.txt") <(untimed "$out/web.txt") >"$out/report.diff"; then
  head -20 "$out/report.diff"
  echo "web_check: the road run under node differs from the desktop's (seed 7)"
  exit 1
fi

# playwright-core from npm, kept outside the checkout.
npm_dir=$cache/npm
if [ ! -f "$npm_dir/node_modules/playwright-core/package.json" ]; then
  mkdir -p "$npm_dir"
  [ -f "$npm_dir/package.json" ] || echo '{"private": true}' >"$npm_dir/package.json"
  npm install --prefix "$npm_dir" --no-audit --no-fund --silent playwright-core@1 >/dev/null
fi

python3 -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$out/server.log" 2>&1 &
server=$!
port=""
for _ in $(seq 50); do
  port=$(grep -o 'port [0-9]*' "$out/server.log" | head -1 | cut -d' ' -f2 || true)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { cat "$out/server.log"; echo "web_check: the local web server did not start"; exit 1; }
result=$(NODE_PATH="$npm_dir/node_modules" node scripts/web_check_page.js "http://127.0.0.1:$port/index.html" "$out")

size() { stat -c %s "$site/$1"; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
wasm=$(size memeroad.wasm)
wasm_gz=$(gzip -9 -c "$site/memeroad.wasm" | wc -c)
load=$(echo "$result" | sed 's/.*"loadMs":\([0-9]*\).*/\1/')
fps=$(echo "$result" | sed 's/.*"fps":\([0-9.]*\).*/\1/')
echo "web_check: passed in $(($(date +%s) - started)) s: load $(awk -v m="$load" 'BEGIN { printf "%.1f", m / 1000 }') s," \
  "$fps fps (headless Chromium, software GL, 412x915 at 2.625), wasm $(mb "$wasm") ($(mb "$wasm_gz") gzipped)," \
  "js $(mb "$(size memeroad.js)") (font inside the wasm); road run as on the desktop (seed 7, 300 s)"
