#!/usr/bin/env bash
# Set-up, build, and run every test (unit, scenario and the windowed smoke test) with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset "${TURRET_PRESET:-release}" -j "$(nproc)"
