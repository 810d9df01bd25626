#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine: installs what is missing,
# builds the libraries for WebAssembly once (cached under ~/.cache/memeroad), builds the game
# with the web preset into build/web and serves that folder on 127.0.0.1.
# Usage: scripts/web.sh [--port N] [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --build-only) serve=0; shift ;;
    *) echo "web.sh: unknown option $1 (try --port N or --build-only)" >&2; exit 2 ;;
  esac
done

./scripts/setup.sh --web
# Debian's emscripten finds its node modules (acorn) there; another node may not look there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
MEMEROAD_WEB_DEPS=$(./scripts/web_deps.sh)
export MEMEROAD_WEB_DEPS
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" --target memeroad
[ "$serve" -eq 1 ] || exit 0

echo "web: the game is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
