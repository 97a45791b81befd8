#!/usr/bin/env bash
# The web version: installs what is missing on Debian or Ubuntu, builds the SDL2 family for the
# browser once (scripts/web_deps.sh, cached outside the repository) and the game into
# build/web/page (index.html, the code and the data), with the web app manifest and the service
# worker that make it an installable game playing offline (web/offline.js).
#
#   scripts/web.sh                 build
#   scripts/web.sh --serve [PORT]  build, then serve the page on port PORT (default 8080) to
#                                  this machine and to phones on the same network
set -euo pipefail
cd "$(dirname "$0")/.."

serve=""
port=8080
while (($#)); do
    case "$1" in
        --serve)
            serve=1
            if [[ "${2:-}" =~ ^[0-9]+$ ]]; then
                port="$2"
                shift
            fi
            ;;
        *)
            echo "usage: scripts/web.sh [--serve [PORT]]" >&2
            exit 2
            ;;
    esac
    shift
done

PACKAGES=(cmake ninja-build fonts-dejavu-core fonts-league-spartan fonttools)
command -v node >/dev/null || PACKAGES+=(nodejs)
scripts/install_missing.sh "${PACKAGES[@]}"

prefix="$(scripts/web_deps.sh | tail -1)"
# See web_deps.sh: the toolchain's optimiser needs Debian's JavaScript modules.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
werror=OFF
if [ -n "${CI:-}" ] || [ "${TURRET_PRESET:-}" = ci ]; then werror=ON; fi
jobs="$(($(nproc) < 4 ? $(nproc) : 4))"
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTURRET_ROAD_TESTS=OFF \
    -DTURRET_ROAD_WERROR="$werror" -DTURRET_WEB_PREFIX="$prefix" >/dev/null
cmake --build build/web -j "$jobs"
# The manifest, the icon and the service worker that caches this build for offline play.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/web/CMakeCache.txt)"
node web/offline.js build/web/page "$version" packaging/turret-road.svg
echo "The page is in build/web/page"

if [ -n "$serve" ]; then
    exec node web/serve.js build/web/page --host 0.0.0.0 --port "$port"
fi
