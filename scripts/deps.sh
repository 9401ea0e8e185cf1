#!/usr/bin/env bash
# Installs the Debian packages the designer needs, when they are missing.
# Usage: scripts/deps.sh run|test|package
set -euo pipefail
# shellcheck source=scripts/lib/packages.sh
. "$(dirname "$0")/lib/packages.sh"
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libgmock-dev
  libbenchmark-dev console-data libcairo2-dev libstb-dev libx11-dev libjpeg62-turbo-dev libcli11-dev)
# The package's tools and checks (scripts/packaging/debian/).
package=(dpkg-dev fakeroot file librsvg2-bin lintian desktop-file-utils appstream shared-mime-info man-db xdg-user-dirs)
case "${1:-run}" in
  test) packages+=(xvfb xdotool x11-utils imagemagick clang clang-format libclang-rt-14-dev poppler-utils libxtst-dev
    "${package[@]}") ;;
  package) packages+=("${package[@]}") ;;
esac
ensure_packages "${packages[@]}"
