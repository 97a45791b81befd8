#!/bin/sh
# Renders every sprite with SDL2_image (the game's own loader) and lays them out on one sheet
# over a mid-green ground, each strip scaled 2x (wide ones 1x), labelled by name.
# Usage: tools/art/contact_sheet.sh [OUT.png] [grep-pattern]   (backgrounds: pattern spr_bg)
set -e
here=$(dirname "$0")
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/contact.png}
pattern=${2:-}
tmp=$(mktemp -d)
cc -O2 "$here/svg_to_png.c" -o "$tmp/svg_to_png" $(sdl2-config --cflags --libs) -lSDL2_image
mkdir "$tmp/raw" "$tmp/tiles"
for f in "$root"/assets/sprites/*.svg; do
    n=$(basename "$f" .svg)
    if [ -z "$pattern" ]; then
        case "$n" in spr_bg_*) continue ;; esac
    elif ! echo "$n" | grep -q -- "$pattern"; then
        continue
    fi
    "$tmp/svg_to_png" "$f" "$tmp/raw/$n.png" >/dev/null
    scale=200
    w=$(identify -format %w "$tmp/raw/$n.png")
    [ "$w" -gt 760 ] && scale=100
    convert "$tmp/raw/$n.png" -scale ${scale}% -background '#6f8f5f' -flatten \
        \( -background '#303030' -fill white -pointsize 12 label:"$n" \) \
        -background "#303030" -gravity west -append -gravity north -splice 0x6 "$tmp/tiles/$n.png"
done
# Two columns of tiles, split into pages of at most 1400 px for viewing.
ls "$tmp"/tiles/*.png > "$tmp/list"
half=$(( ($(wc -l < "$tmp/list") + 1) / 2 ))
convert $(head -n "$half" "$tmp/list") -background '#303030' -gravity west -append "$tmp/a.png"
convert $(tail -n +"$((half + 1))" "$tmp/list") -background '#303030' -gravity west -append \
    "$tmp/b.png"
convert "$tmp/a.png" "$tmp/b.png" -background '#303030' -gravity north +append "$out"
rm -rf "$tmp"
echo "$out"
