#!/usr/bin/env bash
# Makes the README's two pictures again, by the game itself, after an art change: a busy
# battlefield (tools/scenes/readme_battlefield.txt) and the title screen, at the game's own
# 800x480, from a fresh profile and a fixed seed, into docs/pictures/. Needs no display.
#
#   tools/readme_pictures.sh [GAME]    GAME: default build/${TURRET_PRESET:-release}/turret-road
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/${TURRET_PRESET:-release}/turret-road}"
[ -x "$game" ] || { echo "readme_pictures: no game at $game (build it first)" >&2; exit 1; }
out=docs/pictures
mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

shoot() {  # FILE FRAMES [ARGS...]
    local file="$1" frames="$2"
    shift 2
    rm -rf "$data/profile"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --software --window 800x480 \
        --seed 1 --data-dir "$data/profile" --frames "$frames" --screenshot "$out/$file" "$@"
}
# The title's searchlights and walkers have moved a little by frame 90.
shoot title.png 90
shoot battlefield.png 2 --screen rm_easy2 --script tools/scenes/readme_battlefield.txt
ls -l "$out"/*.png
