#!/usr/bin/env bash
# Builds the Debian package from this build tree with CPack, into a folder of its own, and
# checks it (check_package.sh).
#   tests/package/package_test.sh BUILD_DIR
set -u
build="$1"
command -v dpkg-shlibdeps >/dev/null || { echo "SKIP: dpkg-shlibdeps is not installed"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$(ls "$out"/*.deb)"
"$(dirname "$0")/check_package.sh" "$deb"
