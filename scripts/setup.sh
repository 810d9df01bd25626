#!/usr/bin/env bash
# Installs the Debian packages Meme Road builds and runs with, only those missing.
# Safe to re-run; uses sudo when not root. With --web also what the browser build needs.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git ccache
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libimgui-dev libstb-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev clang
  xvfb xauth xdotool libgl1-mesa-dri mesa-utils fonts-dejavu-core
)
# The browser build (scripts/web.sh, web_check.sh): the compiler, the tools that fetch and
# unpack Debian's sources of the libraries, the font cutter and the browser that tests the page.
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten dpkg-dev fonttools chromium)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

# Another install (a second terminal, unattended upgrades) may hold apt's lock for a while:
# wait for it with a message instead of failing. Gives up after lock_wait_max seconds.
lock_wait_max=${MEMEROAD_APT_LOCK_WAIT:-1200}
apt_run() {
  local err waited=0
  err=$(mktemp)
  while true; do
    if $sudo "$@" 2>"$err"; then
      cat "$err" >&2
      rm -f "$err"
      return 0
    fi
    if grep -qiE 'could not get lock|unable to (lock|acquire)' "$err" && [ "$waited" -lt "$lock_wait_max" ]; then
      if [ $((waited % 30)) -eq 0 ]; then
        echo "setup: another install holds the package manager's lock; waiting (${waited} s so far)"
      fi
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    cat "$err" >&2
    rm -f "$err"
    return 1
  done
}

apt_run apt-get update -qq
apt_run apt-get install -y -qq --no-install-recommends "${missing[@]}"
