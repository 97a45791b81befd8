#!/usr/bin/env bash
# Opens the real game in a window under Xvfb and checks from screenshots that frames were
# drawn (not blank, more than a few distinct colours): the title screen as it starts, the easy
# battlefield after two seconds (120 frames) of play, and the easy battlefield reached from the
# title through the menu by clicks, and an instant click on the next-wave button (its press and
# release in one poll, as a touchpad's tap comes) that must call the first wave. With a scene
# script, plays once more after replaying it.
# Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb on this machine).
set -u
game="$1"
scene="${2:-}"  # optional: a runner script set up before play (all six turrets, a wave)
menu="${3:-}"   # optional: a runner script that clicks from the title to a battlefield
if ! command -v xvfb-run >/dev/null && ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (apt-get install xvfb xauth)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs the game under Xvfb with the given extra options; prints the game's screenshot line.
run_window() {
    local -a args=(--data-dir "$work/data" --software --frames 120 --screenshot "$work/shot.png" "$@")
    if command -v xvfb-run >/dev/null; then
        SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" "$game" "${args[@]}"
    else
        local display=:$((90 + RANDOM % 100))
        Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
        local xvfb=$!
        sleep 1
        DISPLAY="$display" SDL_AUDIODRIVER=dummy timeout 60 "$game" "${args[@]}"
        local rc=$?
        kill "$xvfb"
        return $rc
    fi
}

# Checks one screenshot line: "screenshot FILE WxH colours N draws M".
check() {
    local line="$1" what="$2"
    local colours draws
    colours="$(sed -n 's/.* colours \([0-9]*\).*/\1/p' <<<"$line")"
    draws="$(sed -n 's/.* draws \([0-9]*\).*/\1/p' <<<"$line")"
    if [ -z "$colours" ] || [ ! -s "$work/shot.png" ]; then
        echo "FAIL: $what: no screenshot ($line)"
        return 1
    fi
    echo "$what: $line"
    if [ "$colours" -le 8 ]; then
        echo "FAIL: $what: the frame is blank or nearly so ($colours colours from $draws draw calls)"
        return 1
    fi
}

line="$(run_window)" || { echo "FAIL: the game exited with an error on the title"; exit 1; }
check "$line" "rm_title2" || exit 1
line="$(run_window --screen rm_easy2)" || { echo "FAIL: the game exited with an error"; exit 1; }
check "$line" "rm_easy2" || exit 1
out="$(run_window --screen rm_easy2 --click 740,452 --record "$work/click.txt")" ||
    { echo "FAIL: the game exited with an error after an instant click"; exit 1; }
check "$(grep '^screenshot ' <<<"$out")" "rm_easy2 after an instant click" || exit 1
# The recording holds the frames' input as the game saw it; played headless it shows the wave.
if ! { cat "$work/click.txt"; echo dump; } | "$game" --headless --data-dir "$work/replay" |
    tail -n 1 | grep -q '"sendwave": 1[,}]'; then
    echo "FAIL: an instant click on the next-wave button did not call the first wave"
    exit 1
fi
echo "an instant click on the next-wave button called wave 1"
if [ -n "$menu" ]; then
    out="$(run_window --script "$menu")" ||
        { echo "FAIL: the game exited with an error replaying $menu"; exit 1; }
    if ! grep -q '"screen": *"rm_easy2"' <<<"$out"; then
        echo "FAIL: the clicks through the menu did not reach rm_easy2"
        exit 1
    fi
    check "$(grep '^screenshot ' <<<"$out")" "rm_easy2 through the menu" || exit 1
fi
if [ -n "$scene" ]; then
    line="$(run_window --screen rm_easy2 --script "$scene")" ||
        { echo "FAIL: the game exited with an error replaying $scene"; exit 1; }
    check "$line" "rm_easy2 after $(basename "$scene")" || exit 1
fi
echo "PASS"
