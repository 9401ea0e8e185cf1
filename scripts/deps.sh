#!/usr/bin/env bash
# Installs the Debian packages the designer needs, when they are missing.
# Usage: scripts/deps.sh run|test
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libgmock-dev
  libbenchmark-dev console-data libcairo2-dev libstb-dev libjpeg62-turbo-dev)
if [ "${1:-run}" = test ]; then
  packages+=(xvfb xdotool x11-utils imagemagick clang clang-format libclang-rt-14-dev poppler-utils libxtst-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
