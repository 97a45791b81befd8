#!/usr/bin/env bash
# Set-up, build, and start the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Without arguments the game opens at its title screen; --screen NAME jumps straight to one.
exec "build/${TURRET_PRESET:-release}/turret-road" "$@"
