#!/usr/bin/env bash
# Runs the browser tests: installs the node modules on the first run, then runs them with node.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/playwright-core ] || [ ! -d node_modules/scorm-again ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
fi
exec node scorm.test.js
