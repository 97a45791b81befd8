#pragma once
// Rasterized sprites kept between starts in the per-user cache folder, so a second start reads
// its art instead of drawing it again. An entry is named after a hash of the SVG's bytes and
// the raster's size (the scale), inside a folder named after the rasterizer's version, so a
// changed file, another scale or another rasterizer never finds a stale picture. Pixels are
// stored run-length coded (the art's flat fills and empty margins shrink to little). A missing,
// short or damaged entry reads as none and is rasterized and written again.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // The raster cached for the art asked at this size (RGBA32, the caller owns it), or
    // nullptr.
    SDL_Surface* read(std::uint64_t artHash, int width, int height, bool& opaque) const;
    // Stores the raster made for the art asked at this size; a failure only means the next
    // start draws it again.
    void write(std::uint64_t artHash, int width, int height, const SDL_Surface* surface,
               bool opaque) const;

    // The coding, apart from the files: pixels to bytes and back (false on damaged bytes).
    static std::vector<std::uint8_t> encode(const std::uint32_t* pixels, size_t count);
    static bool decode(const std::uint8_t* bytes, size_t size, std::uint32_t* pixels, size_t count);

  private:
    std::string pathOf(std::uint64_t artHash, int width, int height) const;
    std::string folder_;
};

}  // namespace tr::sdl
