#!/usr/bin/env bash
# Runs the web player's browser tests (every *.test.mjs here, or the files given) in headless
# Chromium. Installs the node modules of tests/browser on the first run. The command-line program
# is $TORMID_CLI (default build/src/cli/tormid-cli).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -d "$here/../node_modules/playwright-core" ] || [ ! -d "$here/../node_modules/scorm-again" ]; then
  (cd "$here/.." && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
cd "$here"
if [ "$#" -gt 0 ]; then
  exec node --test --test-concurrency=1 "$@"
fi
exec node --test --test-concurrency=1 ./*.test.mjs
