#!/usr/bin/env bash
# Builds the editor and starts it; an optional argument names a book file to open.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target tormid tormid-cli
exec "$here/build/src/app/tormid" "$@"
