#!/usr/bin/env bash
# Checks a built Debian package of the game as a user's machine would meet it: lintian reports
# no error; the desktop entry and AppStream metainfo validate; the man page names every option
# --help prints; no font or library is copied in; and unpacked into an empty root, the game
# runs headless and draws a windowed frame under Xvfb with no TURRET_ASSET_DIR to help it.
#   tests/package/check_package.sh PACKAGE.deb
# Exit codes: 0 pass, 1 fail, 77 skipped (a checking tool is not installed).
set -u
deb="$1"
for tool in lintian desktop-file-validate appstreamcli dpkg-deb xvfb-run; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
unset TURRET_ASSET_DIR
# A fresh per-user cache, as on a machine where the game never ran.
export XDG_CACHE_HOME="$work/cache"

echo "== $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
dpkg-deb -f "$deb" Depends | sed 's/^/Depends: /'
echo "== lintian"
# Lintian refuses to run as root unless told it may.
lintian --allow-root --fail-on error --info "$deb" || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb cannot unpack it"
game="$root/usr/games/turret-road"
[ -x "$game" ] || fail "no /usr/games/turret-road in the package"
[ -f "$root/usr/share/games/turret-road/sprites.manifest" ] || fail "no data in /usr/share/games"
dpkg-deb -c "$deb" | grep -E '\.(ttf|otf|so(\.[0-9]+)*)$' && fail "fonts or libraries copied in"
for size in 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x$size/apps/turret-road.png"
    file "$png" | grep -q "$size x $size" || fail "icon $png is not ${size}x$size"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/turret-road.svg" ] || fail "no scalable icon"

echo "== desktop-file-validate, appstreamcli validate"
desktop-file-validate "$root/usr/share/applications/turret-road.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml ||
    fail "the metainfo does not validate"

echo "== man page and --help"
help="$("$game" --help)" || fail "--help exited with an error"
man="$(zcat "$root/usr/share/man/man6/turret-road.6.gz" | sed 's/\\-/-/g')"
for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
    grep -qE -- "^\.(B|BI|BR) .*$option( |\"|,|$)" <<<"$man" || fail "the man page lacks $option"
done
version="$("$game" --version)" || fail "--version exited with an error"
[ "$version" = "turret-road $(dpkg-deb -f "$deb" Version)" ] ||
    fail "--version says '$version', the package $(dpkg-deb -f "$deb" Version)"
echo "$version"

echo "== the unpacked game, headless"
out="$(echo dump | "$game" --headless --data-dir "$work/data")" || fail "headless run failed"
grep -q '"screen": "rm_title2"' <<<"$out" || fail "headless dump: $out"

echo "== the unpacked game, in a window under Xvfb"
# Run from elsewhere, so only the executable's own place leads it to its data.
line="$(cd / && SDL_AUDIODRIVER=dummy timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$game" --data-dir "$work/data" --software --window 800x480 --screen rm_easy2 \
    --frames 60 --screenshot "$work/shot.png" 2>"$work/err")" ||
    fail "the window did not run: $(cat "$work/err")"
echo "$line"
colours="$(sed -n 's/.* colours \([0-9]*\).*/\1/p' <<<"$line")"
[ -n "$colours" ] && [ "$colours" -gt 8 ] || fail "the frame is blank ($line)"
! grep -qi "cannot\|could not\|couldn't\|missing" "$work/err" ||
    fail "the window could not read its data: $(cat "$work/err")"
echo "PASS"
