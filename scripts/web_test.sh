#!/usr/bin/env bash
# Builds the web version when needed (scripts/web.sh) and runs its test in a real browser,
# Debian's Chromium driven headless (CTest label "browser"), installing what is missing.
# Screenshots of what the test saw: build/web/tests/web/browser/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(chromium)
command -v npm >/dev/null || PACKAGES+=(npm)
scripts/install_missing.sh "${PACKAGES[@]}"

scripts/web.sh
ctest --test-dir build/web -L browser --output-on-failure
