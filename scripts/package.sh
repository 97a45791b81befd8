#!/usr/bin/env bash
# Builds the Debian package turret-road_VERSION_ARCH.deb from the release preset with CPack
# (into build/release), then checks it: lintian, the desktop entry and metainfo validators, and
# the unpacked game run headless and in a window under Xvfb (tests/package/check_package.sh).
#   scripts/package.sh              build and check
#   scripts/package.sh --no-check   build only
# Install it with: sudo apt install ./build/release/turret-road_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
check=1
case "${1:-}" in
    "") ;;
    --no-check) check="" ;;
    *)
        echo "usage: scripts/package.sh [--no-check]" >&2
        exit 2
        ;;
esac

TURRET_PRESET=release scripts/setup.sh
build=build/release
rm -f "$build"/turret-road_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/turret-road_*.deb)"
if [ -n "$check" ]; then
    tests/package/check_package.sh "$deb"
fi
echo "The package is $deb"
