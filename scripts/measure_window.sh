#!/usr/bin/env bash
# The window's start-up, frame and memory timings in the busy battlefield scene
# (tools/scenes/busy_battlefield.txt), under Xvfb with Mesa's CPU rasteriser, at 800x480 and
# 1920x1152: the first frame after start with its parts and the draw-and-present median
# (--measure), the same median with SDL's software renderer, the peak resident memory
# (/usr/bin/time -v), and the same peak for an empty window with a renderer
# (build/.../bench/turret_empty_window). Each figure is the median of RUNS runs (default 5);
# several binaries are measured in turns, so a before and an after see the same machine.
#
#   scripts/measure_window.sh [BINARY...]     default: build/release/turret-road
#   RUNS=3 SIZES="800x480 2560x1440" scripts/measure_window.sh old/turret-road build/ci/turret-road
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${RUNS:-5}"
sizes="${SIZES:-800x480 1920x1152}"
frames="${FRAMES:-300}"
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/turret-road)
empty="${EMPTY_WINDOW:-$(dirname "${binaries[-1]}")/bench/turret_empty_window}"
scene=tools/scenes/busy_battlefield.txt
for tool in xvfb-run /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "measure: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]; else print "-"}'; }

# One run of the game; appends "first window sound game draw rss" to $2.
run_game() {
    local bin="$1" out="$2" size="$3" extra="${4:-}"
    local data="$work/data.$RANDOM"
    local log="$work/log"
    # Each run starts as a first start would, unless the cache is kept on purpose.
    [ -n "${KEEP_CACHE:-}" ] || rm -rf "$work/cache"
    mkdir -p "$work/cache"
    XDG_CACHE_HOME="$work/cache" xvfb-run -a -s "-screen 0 2560x1600x24" /usr/bin/time -v \
        "$bin" --window "$size" --screen rm_easy2 --script "$scene" --measure --frames "$frames" \
        --data-dir "$data" $extra >"$log" 2>&1 || { cat "$log" >&2; return 1; }
    rm -rf "$data"
    awk '
        /first frame shown/ { gsub(/[(),]/, " "); first=$5; window=$10; sound=$12; game=$14 }
        /draw and present ms per frame/ { gsub(/,/, " "); draw=$11 }
        /Maximum resident set size/ { rss=$6 / 1024 }
        END { printf "%s %s %s %s %s %.0f\n", first, window, sound, game, draw, rss }' \
        "$log" >>"$out"
}

for size in $sizes; do
    for ((r = 0; r < runs; ++r)); do
        for i in "${!binaries[@]}"; do
            run_game "${binaries[$i]}" "$work/gl.$i.$size" "$size"
            run_game "${binaries[$i]}" "$work/sw.$i.$size" "$size" --software
        done
        if [ -x "$empty" ]; then
            xvfb-run -a -s "-screen 0 2560x1600x24" /usr/bin/time -v "$empty" "$size" 2>&1 |
                awk '/Maximum resident set size/ { printf "%.0f\n", $6 / 1024 }' >>"$work/empty.$size"
        fi
    done
done

col() { awk -v c="$2" '{print $c}' "$1" | median; }
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); median of $runs runs"
for size in $sizes; do
    echo "== $size"
    [ -f "$work/empty.$size" ] && echo "empty window: peak resident $(median <"$work/empty.$size") MB"
    for i in "${!binaries[@]}"; do
        gl="$work/gl.$i.$size" sw="$work/sw.$i.$size"
        printf '%s\n  first frame %s ms (window %s, sound %s, game %s)\n' "${binaries[$i]}" \
            "$(col "$gl" 1)" "$(col "$gl" 2)" "$(col "$gl" 3)" "$(col "$gl" 4)"
        printf '  draw and present median %s ms (software renderer %s ms)\n' \
            "$(col "$gl" 5)" "$(col "$sw" 5)"
        printf '  peak resident %s MB (software renderer %s MB)\n' "$(col "$gl" 6)" "$(col "$sw" 6)"
    done
done
