#pragma once
// A sprite's raster kept small until it becomes a texture: its size, whether it covers every
// pixel, and its pixels run-length coded (the art's flat fills and empty margins shrink to
// little). These are the bytes of a raster cache entry, so what a worker reads from the cache is
// kept as it is, and the full-size pixels exist only while a texture is made from them.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tr::sdl {

class PackedRaster {
  public:
    PackedRaster() = default;
    // Packs an RGBA32 surface; empty for any other format.
    static PackedRaster pack(const SDL_Surface* surface, bool opaque);
    // Takes bytes read back from a file; empty unless the header and the coding are whole.
    static PackedRaster fromBytes(std::vector<std::uint8_t> bytes);

    // A new RGBA32 surface with the pixels (the caller owns it); nullptr when empty.
    SDL_Surface* unpack() const;
    // The pixels a band of rows at a time, never all at once: `band` gets the first row, the
    // number of rows and their pixels (RGBA32, rows of width()), in a buffer each thread
    // reuses, so `band` unpacks no other raster. False when empty.
    bool unpackBands(
        const std::function<void(int firstRow, int rows, const std::uint32_t* pixels)>& band) const;

    bool empty() const { return bytes_.empty(); }
    int width() const;
    int height() const;
    bool opaque() const;
    // The unpacked pixels' size.
    size_t pixelBytes() const { return size_t(width()) * size_t(height()) * 4; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // The coding, apart from the header: pixels to bytes (appended to `out`) and back (false
    // on damaged bytes).
    static void encode(const std::uint32_t* pixels, size_t count, std::vector<std::uint8_t>& out);
    static std::vector<std::uint8_t> encode(const std::uint32_t* pixels, size_t count);
    static bool decode(const std::uint8_t* bytes, size_t size, std::uint32_t* pixels, size_t count);

  private:
    explicit PackedRaster(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::vector<std::uint8_t> bytes_;
};

}  // namespace tr::sdl
