#pragma once
// Rasterized sprites kept between starts in the per-user cache folder, so a second start reads
// its art instead of drawing it again. An entry is named after a hash of the SVG's bytes and
// the raster's size (the scale), inside a folder named after the rasterizer's version, so a
// changed file, another scale or another rasterizer never finds a stale picture. An entry is a
// packed raster's bytes. A missing, short or damaged entry reads as none and is rasterized and
// written again.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/sdl/packed_raster.h"

namespace tr::sdl {

class RasterCache {
  public:
    // `folder` empty: nothing is read or written.
    explicit RasterCache(std::string folder) : folder_(std::move(folder)) {}
    // The game's folder in the per-user cache ($XDG_CACHE_HOME or ~/.cache), with the
    // rasterizer's version; empty where there is none (the browser).
    static std::string defaultFolder();
    static std::uint64_t hashOf(std::string_view bytes);

    bool enabled() const { return !folder_.empty(); }
    // The raster cached for the art asked at this size, or an empty one.
    PackedRaster read(std::uint64_t artHash, int width, int height) const;
    // Stores the raster made for the art asked at this size; false when it could not (then
    // the next start draws it again).
    bool write(std::uint64_t artHash, int width, int height, const PackedRaster& raster) const;

  private:
    std::string pathOf(std::uint64_t artHash, int width, int height) const;
    std::string folder_;
};

}  // namespace tr::sdl
