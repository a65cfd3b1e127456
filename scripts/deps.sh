#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing need, when they are missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build clang libclang-rt-14-dev pkg-config
      qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-svg-dev qt6-image-formats-plugins
      qt6-translations-l10n
      libgif-dev libpng-dev libjpeg-dev zlib1g-dev libstb-dev
      libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev libxml2-utils libarchive-tools
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good
      ccache xvfb xauth unzip zip python3 fontconfig fonts-dejavu-core esbuild librsvg2-bin dpkg-dev)
if [ "${1:-}" = "--test" ]; then
  pkgs+=(chromium)
  # The desktop and package checks.
  pkgs+=(desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl lintian fakeroot file)
  # Node.js may come from another package that carries npm too: look for the commands.
  command -v node >/dev/null 2>&1 || pkgs+=(nodejs)
  command -v npm >/dev/null 2>&1 || pkgs+=(npm)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
