#!/usr/bin/env bash
# Builds the web version when needed (scripts/web.sh) and runs its test in a real browser,
# Debian's Chromium driven headless (CTest label "browser"), installing what is missing.
# Screenshots of what the test saw: build/web/tests/web/browser/.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for p in chromium; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

scripts/web.sh
ctest --test-dir build/web -L browser --output-on-failure
