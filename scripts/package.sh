#!/usr/bin/env bash
# Builds the Debian package of the editor and tormid-cli in build-package/ (tormid_VERSION_ARCH.deb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build-package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORMID_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$here/build-package"
rm -f "$here"/build-package/tormid_*.deb
(cd "$here/build-package" && cpack -G DEB)
ls "$here"/build-package/tormid_*.deb
