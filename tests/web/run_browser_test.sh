#!/usr/bin/env bash
# Runs browser_test.js against a built page: puppeteer-core (pinned by package-lock.json) is
# installed once into the cache outside the repository, Chromium is Debian's.
#   run_browser_test.sh PAGE_DIR OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
page="$1"
out="$2"

chromium="${TURRET_CHROMIUM:-$(command -v chromium || true)}"
if [ -z "$chromium" ]; then
    echo "browser test: no chromium (apt-get install chromium, or scripts/web_test.sh)" >&2
    exit 1
fi
[ -f "$page/index.html" ] || { echo "browser test: no page in $page" >&2; exit 1; }

cache="${TURRET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/turret-road-web}"
modules="$cache/node-$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)"
if [ ! -f "$modules/.complete" ]; then
    rm -rf "$modules"
    mkdir -p "$modules"
    cp "$here/package.json" "$here/package-lock.json" "$modules/"
    (cd "$modules" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
    touch "$modules/.complete"
fi

rm -rf "$out"
mkdir -p "$out"
NODE_PATH="$modules/node_modules" exec node "$here/browser_test.js" --page "$page" --out "$out" \
    --chromium "$chromium" --serve "$root/web/serve.js" --manifest "$root/assets/sprites.manifest"
