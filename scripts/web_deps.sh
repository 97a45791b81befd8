#!/usr/bin/env bash
# Builds the SDL2 family for the browser from Debian's own source packages: FreeType, SDL2,
# SDL2_mixer, SDL2_ttf and SDL2_image, each cut down to what the game uses. They go once into a
# cache outside the repository, in a folder named after the toolchain's and the sources'
# versions and this script's own hash, so a second run only prints the folder.
#
#   scripts/web_deps.sh        prints the install prefix (the last line of standard output)
#
# TURRET_WEB_CACHE overrides the cache folder; TURRET_WEB_JOBS the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT="$PWD/scripts/web_deps.sh"

CACHE="${TURRET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/turret-road-web}"
JOBS="${TURRET_WEB_JOBS:-$(($(nproc) < 4 ? $(nproc) : 4))}"
SOURCES=(freetype libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image)

say() { echo "web_deps: $*" >&2; }
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# --- Tools: the toolchain and what unpacks Debian source packages.
scripts/install_missing.sh emscripten dpkg-dev cmake ninja-build xz-utils
# A Node.js from outside Debian does not look in Debian's module folder, where the toolchain's
# JavaScript optimiser finds its parser.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- Source packages: apt-get source needs deb-src entries; add them for the suites already
# configured when there are none.
has_sources() { apt-get source --print-uris -qq libsdl2 2>/dev/null | grep -q '\.dsc'; }
if ! has_sources; then
    if ! grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        say "adding deb-src entries for the configured suites"
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                $SUDO tee /etc/apt/sources.list.d/turret-road-web-src.sources >/dev/null
        fi
        if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
            grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
                $SUDO tee /etc/apt/sources.list.d/turret-road-web-src.list >/dev/null
        fi
    fi
    $SUDO apt-get update -qq
    has_sources || { say "apt-get source finds no libsdl2 source package"; exit 1; }
fi

# The version apt-get source would fetch, from the name of its .dsc.
version_of() {
    apt-get source --print-uris -qq "$1" | awk '{print $2}' | grep '\.dsc$' | head -1 |
        sed -e "s/^$1_//" -e 's/\.dsc$//'
}
declare -A VERSION
key="emcc $(emcc --version 2>/dev/null | head -1) script $(sha256sum "$SCRIPT" | cut -c1-16)"
for s in "${SOURCES[@]}"; do
    VERSION[$s]="$(version_of "$s")"
    key+=" $s ${VERSION[$s]}"
done
PREFIX="$CACHE/prefix-$(echo "$key" | sha256sum | cut -c1-16)"
if [ -f "$PREFIX/.complete" ]; then
    echo "$PREFIX"
    exit 0
fi

say "building into $PREFIX ($JOBS jobs): $key"
start=$(date +%s)
mkdir -p "$CACHE/src"
# apt-get checks every file against the signed archive index and keeps what it has already.
(cd "$CACHE/src" && apt-get source --download-only -qq "${SOURCES[@]}" 2>&1 |
    grep -v 'unsandboxed as root' >&2 || true)

BUILD="$CACHE/build"
rm -rf "$BUILD" "$PREFIX"
mkdir -p "$BUILD" "$PREFIX"
# dpkg-source applies Debian's patches; the signature it cannot check was checked by apt.
for s in "${SOURCES[@]}"; do
    dsc="$CACHE/src/${s}_${VERSION[$s]}.dsc"
    [ -f "$dsc" ] || { say "missing $dsc"; exit 1; }
    dpkg-source -x "$dsc" "$BUILD/$s" >"$BUILD/$s.unpack.log" 2>&1 ||
        { cat "$BUILD/$s.unpack.log" >&2; exit 1; }
done
# Small code over fast code: the page's size is its load time.
build() {
    local name="$1" src="$2" began=$SECONDS
    shift 2
    emcmake cmake -S "$src" -B "$BUILD/$name-out" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$BUILD/$name.log" 2>&1 ||
        { tail -30 "$BUILD/$name.log" >&2; exit 1; }
    cmake --build "$BUILD/$name-out" -j "$JOBS" >>"$BUILD/$name.log" 2>&1 &&
        cmake --install "$BUILD/$name-out" >>"$BUILD/$name.log" 2>&1 ||
        { tail -30 "$BUILD/$name.log" >&2; exit 1; }
    say "$name: $((SECONDS - began)) s"
}

# FreeType for SDL2_ttf: fonts are plain TrueType and OpenType files, no compressed formats,
# and only the modules those need (the others are code the page would download for nothing).
cat >"$BUILD/freetype/include/freetype/config/ftmodule.h" <<'END'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
END
build freetype "$BUILD/freetype" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# SDL2 the way the toolchain's own port builds it: its sources for the browser compiled with the
# configuration SDL ships for it (include/SDL_config_emscripten.h: no threads, which a page on
# a plain http address could not have), without the few hundred probes of SDL's own configure
# that take minutes. A small CMake package lets the libraries below find it.
build_sdl2() {
    local src="$BUILD/libsdl2" out="$BUILD/sdl2-out" began=$SECONDS v
    local dirs=(. atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
        filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten loadso/dlopen
        locale locale/emscripten misc misc/emscripten power power/emscripten render
        render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
        timer/unix video video/emscripten video/dummy video/yuv2rgb)
    mkdir -p "$out" "$PREFIX/lib/cmake/SDL2" "$PREFIX/include/SDL2"
    for d in "${dirs[@]}"; do ls "$src/src/$d"/*.c; done |
        xargs -P "$JOBS" -I{} sh -c 'name="${2#"$3"/src/}"; name="${name#./}"
            emcc -Os -DNDEBUG -I"$3/include" -c "$2" -o "$1/$(echo "$name" | tr / _).o"' \
            sh "$out" {} "$src" \
            >"$BUILD/sdl2.log" 2>&1 || { tail -30 "$BUILD/sdl2.log" >&2; exit 1; }
    emar rcs "$PREFIX/lib/libSDL2.a" "$out"/*.o
    cp "$src"/include/*.h "$PREFIX/include/SDL2/"
    v="$(awk '/#define SDL_(MAJOR_VERSION|MINOR_VERSION|PATCHLEVEL)[ \t]/ {printf "%s%s", s, $3; s="."}' \
        "$src/include/SDL_version.h")"
    cat >"$PREFIX/lib/cmake/SDL2/SDL2ConfigVersion.cmake" <<END
set(PACKAGE_VERSION "$v")
set(PACKAGE_VERSION_COMPATIBLE TRUE)
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
    set(PACKAGE_VERSION_COMPATIBLE FALSE)
endif()
END
    cat >"$PREFIX/lib/cmake/SDL2/SDL2Config.cmake" <<'END'
get_filename_component(_sdl2_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET SDL2::SDL2-static)
    add_library(SDL2::SDL2-static STATIC IMPORTED)
    set_target_properties(SDL2::SDL2-static PROPERTIES
        IMPORTED_LOCATION "${_sdl2_prefix}/lib/libSDL2.a"
        INTERFACE_INCLUDE_DIRECTORIES "${_sdl2_prefix}/include;${_sdl2_prefix}/include/SDL2")
endif()
set(SDL2_FOUND TRUE)
END
    say "sdl2 $v: $((SECONDS - began)) s"
}
build_sdl2

# SDL2_mixer: the game mixes its own synthesized samples; no music decoders at all.
build sdl2-mixer "$BUILD/libsdl2-mixer" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=OFF

build sdl2-ttf "$BUILD/libsdl2-ttf" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

# SDL2_image: the art is SVG, read by the library's own nanosvg. Built for speed, not size: its
# rasteriser is most of the first frame's work, and about a fifth faster so (the same pixels).
no_formats=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNG PNM QOI TGA TIF WEBP XCF XPM XV; do
    no_formats+=("-DSDL2IMAGE_$f=OFF")
done
build sdl2-image "$BUILD/libsdl2-image" \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_SVG=ON "${no_formats[@]}" -DCMAKE_BUILD_TYPE=Release

# Only the newest prefix is kept; the downloaded sources stay for the next version change.
for old in "$CACHE"/prefix-*; do
    [ "$old" = "$PREFIX" ] || rm -rf "$old"
done
rm -rf "$BUILD"
echo "$key" >"$PREFIX/.complete"
say "done in $(($(date +%s) - start)) s"
echo "$PREFIX"
