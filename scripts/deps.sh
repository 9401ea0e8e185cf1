#!/usr/bin/env bash
# Installs the Debian packages the designer needs, when they are missing.
# Usage: scripts/deps.sh run|test|package
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libgmock-dev
  libbenchmark-dev console-data libcairo2-dev libstb-dev libx11-dev libjpeg62-turbo-dev libcli11-dev)
# The package's tools and checks (scripts/package.sh, scripts/test-package.sh).
package=(dpkg-dev fakeroot file librsvg2-bin lintian desktop-file-utils appstream shared-mime-info man-db xdg-user-dirs)
case "${1:-run}" in
  test) packages+=(xvfb xdotool x11-utils imagemagick clang clang-format libclang-rt-14-dev poppler-utils libxtst-dev
    "${package[@]}") ;;
  package) packages+=("${package[@]}") ;;
esac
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
