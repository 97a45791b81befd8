#!/usr/bin/env bash
# Installs what is missing on Debian or Ubuntu, then configures and builds (release preset).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
    fonts-dejavu-core fonts-league-spartan
    googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth libgl1-mesa-dri
    dpkg-dev lintian desktop-file-utils appstream file
)

scripts/install_missing.sh "${PACKAGES[@]}"

PRESET="${TURRET_PRESET:-release}"
cmake --preset "$PRESET" >/dev/null
cmake --build --preset "$PRESET" -j "$(nproc)"
