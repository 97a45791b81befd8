#!/usr/bin/env bash
# Set-up, build, and start the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The title menu is not built yet: without arguments, open the easy battlefield so there is
# a match to play. Pass --screen NAME (or any other options) to choose.
if [ "$#" -eq 0 ]; then set -- --screen rm_easy2; fi
exec "build/${TURRET_PRESET:-release}/turret-road" "$@"
