#!/usr/bin/env bash
# Installs the Debian packages Meme Road builds and runs with, only those missing.
# Safe to re-run; uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config git ccache
  libsdl2-dev libepoxy-dev libbullet-dev librecast-dev libimgui-dev libstb-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri mesa-utils fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
