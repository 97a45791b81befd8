#!/usr/bin/env bash
# Set-up, build, and run every test: the desktop suite with CTest (unit, scenario, structure,
# fuzz-corpus replays, the windowed smoke test), the format check, the browser test, and the
# suite again under clang's sanitizers with every fuzz target for a fixed time (FUZZ_SECONDS).
# `scripts/test.sh quick` runs only the desktop suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset "${TURRET_PRESET:-release}" -j "$(nproc)"
[ "${1:-}" = quick ] && exit 0
scripts/check_format.sh
scripts/web_test.sh
scripts/sanitize_and_fuzz.sh
