#!/usr/bin/env bash
# Builds the editor and starts it; an optional argument names a book file to open.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
# Its own build folder: the test command builds in "build" with other options, and neither
# rebuilds what the other built.
cmake -S "$here" -B "$here/build-run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORMID_TESTS=OFF >/dev/null
cmake --build "$here/build-run" --target tormid tormid-cli tormid_son
exec "$here/build-run/src/app/tormid" "$@"
