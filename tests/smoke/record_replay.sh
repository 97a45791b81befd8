#!/usr/bin/env bash
# The window records a short scripted game (a scene replayed, then 120 frames of play); the
# headless game then plays the recording in a fresh data folder and must end with the state hash
# the recording ends with. Exit codes: 0 pass, 1 fail, 77 skipped (no Xvfb on this machine).
set -u
game="$1"
scene="$2"
if ! command -v xvfb-run >/dev/null; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb xauth)"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" "$game" \
    --data-dir "$work/window" --software --frames 120 --seed 7 --screen rm_easy2 \
    --script "$scene" --record "$work/game.txt" >/dev/null || {
    echo "FAIL: the window did not run"
    exit 1
}
expected="$(sed -n 's/^# state \([0-9a-f]*\)$/\1/p' "$work/game.txt")"
if [ -z "$expected" ]; then
    echo "FAIL: the recording ends without a state hash"
    tail -n 5 "$work/game.txt"
    exit 1
fi
got="$({ cat "$work/game.txt"; echo dump; } | "$game" --headless --data-dir "$work/replay" |
    tail -n 1 | sed -n 's/.*"hash": "\([0-9a-f]*\)".*/\1/p')"
if [ "$got" != "$expected" ]; then
    echo "FAIL: the replay ends with state $got, the recording with $expected"
    exit 1
fi
# A recording that cannot be written is an error, not a silent success.
if SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" "$game" \
    --data-dir "$work/full" --software --frames 5 --record /dev/full >/dev/null 2>"$work/err"; then
    echo "FAIL: --record /dev/full exited 0"
    exit 1
fi
if ! grep -q "could not write the recording '/dev/full'" "$work/err"; then
    echo "FAIL: --record /dev/full said: $(cat "$work/err")"
    exit 1
fi
echo "PASS: $(grep -c '' "$work/game.txt") lines replay to state $got"
