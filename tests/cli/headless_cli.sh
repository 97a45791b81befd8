#!/usr/bin/env bash
# The executable's headless contract: one JSON line per dump, exit codes, errors on stderr,
# and the same dumps for the same seed and input.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$(echo dump | "$game" --headless --data-dir "$dir") || fail "dump exited $?"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "expected one line, got: $out"
for key in '"frame": 0' '"screen": "rm_title2"' '"globals"' '"entities"' '"draws"' '"events"'; do
    case "$out" in *"$key"*) ;; *) fail "dump lacks $key" ;; esac
done

script=$'step 20\npointer 400 240\nclick\nstep 5\ndump\n'
a=$(printf '%s' "$script" | "$game" --headless --seed 7 --data-dir "$dir/a")
b=$(printf '%s' "$script" | "$game" --headless --seed 7 --data-dir "$dir/b")
[ "$a" = "$b" ] || fail "same seed and input gave different dumps"

printf 'step 1\nbogus\ndump\n' | "$game" --headless --data-dir "$dir" >"$dir/out" 2>"$dir/err"
code=$?
[ "$code" -eq 2 ] || fail "bad command exited $code, not 2"
grep -q '^line 2: ' "$dir/err" || fail "error does not name line 2: $(cat "$dir/err")"
[ ! -s "$dir/out" ] || fail "output printed after a bad command"

"$game" --headless --seed banana </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "bad command line did not exit 2"

printf 'dump\n' >"$dir/script.txt"
"$game" --headless --data-dir "$dir" --script "$dir/script.txt" | grep -q '"frame": 0' || fail "--script"

# A script that cannot be read is a clear message and exit 2, never an abort.
mkdir -p "$dir/folder"
for script in "$dir/folder" "$dir/no-such-script.txt"; do
    "$game" --headless --data-dir "$dir" --script "$script" </dev/null >"$dir/out" 2>"$dir/err"
    code=$?
    [ "$code" -eq 2 ] || fail "--script $script exited $code, not 2: $(cat "$dir/err")"
    grep -q "cannot read script '$script'" "$dir/err" || fail "--script $script said: $(cat "$dir/err")"
done
"$game" --headless --data-dir "$dir" --script "$dir/folder" </dev/null 2>&1 | grep -q "it is a folder" ||
    fail "--script on a folder does not say it is one"
if [ "$(id -u)" -ne 0 ]; then  # root reads every file
    printf 'dump\n' >"$dir/locked.txt"
    chmod 000 "$dir/locked.txt"
    "$game" --headless --data-dir "$dir" --script "$dir/locked.txt" </dev/null >/dev/null 2>"$dir/err"
    [ $? -eq 2 ] || fail "an unreadable --script did not exit 2"
    grep -q "Permission denied" "$dir/err" || fail "unreadable --script said: $(cat "$dir/err")"
fi

"$game" --headless --data-dir "" </dev/null >/dev/null 2>"$dir/err"
[ $? -eq 2 ] || fail "--data-dir '' did not exit 2"

# A second copy of the game on a folder in use (here util-linux's flock holds it) says so,
# plays, and writes nothing into the folder.
if command -v flock >/dev/null; then
    mkdir -p "$dir/shared"
    printf 'profile TDData.ini Settings Sound 0\ndump\n' >"$dir/second.txt"
    flock "$dir/shared/turret-road.lock" "$game" --headless --data-dir "$dir/shared" \
        --script "$dir/second.txt" >"$dir/out" 2>"$dir/err"
    code=$?
    [ "$code" -eq 0 ] || fail "the second copy exited $code: $(cat "$dir/err")"
    grep -q "is in use by another copy of the game" "$dir/err" || fail "second copy said: $(cat "$dir/err")"
    [ ! -e "$dir/shared/TDData.ini" ] || fail "the second copy wrote the profile"
    grep -q '"frame": 0' "$dir/out" || fail "the second copy did not play"
fi

echo "headless cli: all checks passed"
