#!/usr/bin/env bash
# Without a display the game says so in one line and stops with an error, instead of playing
# in a window no one sees; a picture asked for, or a driver picked by hand, still runs.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@"; }

# Bounded, so a game that plays on unseen fails here instead of hanging the suite.
bare timeout 20 "$game" --data-dir "$dir/a" >"$dir/out" 2>"$dir/err"
code=$?
[ "$code" -ne 124 ] || fail "the game kept running without a display"
[ "$code" -ne 0 ] || fail "no display, yet it exited 0"
[ "$(wc -l <"$dir/err")" -eq 1 ] || fail "expected one line, got: $(cat "$dir/err")"
grep -q "no display" "$dir/err" || fail "the line does not say what is wrong: $(cat "$dir/err")"
grep -q -- "--headless" "$dir/err" || fail "the line does not say how to play anyway"
[ ! -s "$dir/out" ] || fail "printed on standard output: $(cat "$dir/out")"

# A display named but not there: SDL falls back to its offscreen driver, which is refused too.
DISPLAY=:97 WAYLAND_DISPLAY=no-such-display XDG_RUNTIME_DIR="$dir" bare timeout 20 \
    "$game" --data-dir "$dir/b" >/dev/null 2>"$dir/err"
code=$?
[ "$code" -ne 124 ] && [ "$code" -ne 0 ] || fail "an absent display gave exit $code"
grep -q "no display" "$dir/err" || fail "an absent display: $(cat "$dir/err")"

bare timeout 60 "$game" --data-dir "$dir/c" --frames 3 --screenshot "$dir/shot.png" >/dev/null 2>&1 ||
    fail "a screenshot without a display exited $?"
[ -s "$dir/shot.png" ] || fail "no screenshot written"
SDL_VIDEODRIVER=offscreen timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    "$game" --data-dir "$dir/d" --frames 2 >/dev/null 2>&1 || fail "SDL_VIDEODRIVER=offscreen exited $?"

echo "no display: all checks passed"
