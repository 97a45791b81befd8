#!/bin/sh
# Renders every sprite with SDL2_image (the game's loader) and lays them out on one sheet,
# on a mid-grey checker so outlines and translucent parts both show.
# Usage: tools/art/contact_sheet.sh OUT.png [sprite-name-pattern]
set -e
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/contact.png}
pattern=${2:-}
tmp=$(mktemp -d)
cc -O2 "$here/svg_to_png.c" -o "$tmp/svg_to_png" $(sdl2-config --cflags --libs) -lSDL2_image
args=""
for f in "$root"/assets/sprites/*.svg; do
    n=$(basename "$f" .svg)
    case "$n" in spr_bg_*) [ -z "$pattern" ] && continue ;; esac
    if [ -n "$pattern" ] && ! echo "$n" | grep -q -- "$pattern"; then continue; fi
    args="$args $f $tmp/$n.png"
done
"$tmp/svg_to_png" $args >/dev/null
montage "$tmp"/*.png -background '#7a8a7a' -geometry '+6+6' -tile 4x -label '%t' \
    -pointsize 10 "$out" 2>/dev/null || montage "$tmp"/*.png -geometry '+6+6' -tile 4x "$out"
rm -rf "$tmp"
echo "$out"
