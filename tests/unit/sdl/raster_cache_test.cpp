// The sprites' packed rasters and their cache: the run-length coding survives every shape of
// pixels and refuses damaged bytes, a packed raster unpacks to the surface it was packed from,
// an entry comes back as it was written, and an entry for other art, another size or a damaged
// file reads as none. The raster scale follows the output in half steps.
#include "runtime/sdl/raster_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/sdl/sprite_textures.h"
#include "tests/support/temp_folder.h"

namespace tr::sdl {
namespace {

using Pixels = std::vector<std::uint32_t>;

TEST(PackedRasterCoding, RoundTripsRunsLiteralsAndTheirBorders) {
    std::mt19937 random(7);
    Pixels noise(500);
    for (auto& p : noise) p = random();
    Pixels mixed;
    for (int i = 0; i < 40; ++i) mixed.insert(mixed.end(), size_t(i % 5), 0xff00ff00u - i);
    const std::vector<Pixels> cases = {
        {1}, {1, 1}, {1, 1, 1}, {1, 2, 2, 3, 3, 3}, Pixels(10000, 0), noise, mixed,
    };
    for (const Pixels& pixels : cases) {
        const auto bytes = PackedRaster::encode(pixels.data(), pixels.size());
        Pixels back(pixels.size());
        ASSERT_TRUE(PackedRaster::decode(bytes.data(), bytes.size(), back.data(), back.size()));
        EXPECT_EQ(back, pixels);
    }
    // Flat art shrinks to a few words.
    EXPECT_EQ(PackedRaster::encode(Pixels(10000, 0).data(), 10000).size(), 8u);
}

TEST(PackedRasterCoding, RefusesDamagedBytes) {
    const Pixels pixels = {5, 5, 5, 5, 1, 2, 3};
    const auto good = PackedRaster::encode(pixels.data(), pixels.size());
    Pixels out(pixels.size());
    auto cut = good;
    cut.pop_back();
    EXPECT_FALSE(PackedRaster::decode(cut.data(), cut.size(), out.data(), out.size()));
    auto extra = good;
    extra.push_back(0);
    EXPECT_FALSE(PackedRaster::decode(extra.data(), extra.size(), out.data(), out.size()));
    // A count beyond the picture, and a count of nothing.
    const std::vector<std::uint8_t> tooMany = {0xff, 0xff, 0, 0x80, 1, 2, 3, 4};
    EXPECT_FALSE(PackedRaster::decode(tooMany.data(), tooMany.size(), out.data(), out.size()));
    const std::vector<std::uint8_t> none = {0, 0, 0, 0};
    EXPECT_FALSE(PackedRaster::decode(none.data(), none.size(), out.data(), out.size()));
}

// A 5x3 RGBA32 surface whose pixel (x, y) is x * y: runs along the top row and down the left
// column, literals elsewhere.
SDL_Surface* gradient() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = std::uint32_t(x * y);
    return s;
}

void expectGradient(const PackedRaster& raster) {
    SDL_Surface* back = raster.unpack();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->w, 5);
    ASSERT_EQ(back->h, 3);
    EXPECT_EQ(back->format->format, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(static_cast<std::uint32_t*>(back->pixels)[y * back->pitch / 4 + x],
                      std::uint32_t(x * y));
    SDL_FreeSurface(back);
}

TEST(PackedRaster, UnpacksToWhatWasPackedAndRefusesDamagedBytes) {
    SDL_Surface* s = gradient();
    ASSERT_NE(s, nullptr);
    const PackedRaster packed = PackedRaster::pack(s, true);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(packed.width(), 5);
    EXPECT_EQ(packed.height(), 3);
    EXPECT_TRUE(packed.opaque());
    EXPECT_FALSE(PackedRaster::pack(s, false).opaque());
    expectGradient(packed);
    expectGradient(PackedRaster::fromBytes(packed.bytes()));

    // Bytes cut short or run on, a header claiming another size, another format or no magic.
    const std::vector<std::uint8_t> cut(packed.bytes().begin(), packed.bytes().end() - 1);
    auto longer = packed.bytes();
    longer.push_back(0);
    auto taller = packed.bytes();
    taller[12] = 4;
    auto format = packed.bytes();
    format[4] = 9;
    auto magic = packed.bytes();
    magic[0] = 'X';
    auto header = packed.bytes();
    header.resize(16);
    const std::vector<std::vector<std::uint8_t>> damaged = {cut,    longer, taller,
                                                            format, magic,  header};
    for (const auto& bytes : damaged) EXPECT_TRUE(PackedRaster::fromBytes(bytes).empty());
    EXPECT_EQ(PackedRaster{}.unpack(), nullptr);

    // Only RGBA32 packs.
    SDL_Surface* other = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(PackedRaster::pack(other, true).empty());
    SDL_FreeSurface(other);
    SDL_FreeSurface(s);
}

TEST(PackedRaster, BandsOfRowsMakeUpTheWholePicture) {
    // Rows wide and narrow (one band, or a band of a single row), and runs that cross rows and
    // bands: the bands, in order, are the unpacked pixels.
    std::mt19937 random(3);
    for (const auto& size : {std::pair{300, 700}, std::pair{5, 3}, std::pair{70000, 2}}) {
        const int w = size.first, h = size.second;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        auto* pixels = static_cast<std::uint32_t*>(s->pixels);
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i)
            pixels[i] = (i / 997) % 2 ? random() : std::uint32_t(i / 5000);
        const PackedRaster packed = PackedRaster::pack(s, false);
        std::vector<std::uint32_t> joined;
        int nextRow = 0;
        EXPECT_TRUE(packed.unpackBands([&](int firstRow, int rows, const std::uint32_t* band) {
            EXPECT_EQ(firstRow, nextRow);
            EXPECT_GT(rows, 0);
            nextRow = firstRow + rows;
            joined.insert(joined.end(), band, band + size_t(rows) * size_t(w));
        }));
        EXPECT_EQ(nextRow, h);
        EXPECT_TRUE(
            std::equal(joined.begin(), joined.end(), pixels, pixels + size_t(w) * size_t(h)));
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(PackedRaster{}.unpackBands([](int, int, const std::uint32_t*) {}));
}

TEST(RasterCacheFiles, AnEntryReadsBackOnlyForItsArtAndSize) {
    testing_support::TempDir dir;
    const RasterCache cache(dir.file("cache"));
    SDL_Surface* s = gradient();
    ASSERT_NE(s, nullptr);
    const std::uint64_t art = RasterCache::hashOf("<svg/>");
    cache.write(art, 5, 3, PackedRaster::pack(s, true));

    const PackedRaster back = cache.read(art, 5, 3);
    EXPECT_TRUE(back.opaque());
    expectGradient(back);
    EXPECT_TRUE(cache.read(RasterCache::hashOf("<svg />"), 5, 3).empty());
    EXPECT_TRUE(cache.read(art, 10, 6).empty());
    EXPECT_TRUE(RasterCache("").read(art, 5, 3).empty());

    // A damaged entry (cut short) reads as none, and writing it again mends it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("cache")))
        std::filesystem::resize_file(entry.path(), 20);
    EXPECT_TRUE(cache.read(art, 5, 3).empty());
    cache.write(art, 5, 3, PackedRaster::pack(s, false));
    const PackedRaster mended = cache.read(art, 5, 3);
    EXPECT_FALSE(mended.empty());
    EXPECT_FALSE(mended.opaque());
    SDL_FreeSurface(s);
}

TEST(RasterScale, FollowsTheOutputInHalfStepsAndNeverGoesBelowOne) {
    const std::pair<double, double> cases[] = {
        {0.5, 1}, {1, 1}, {1.2, 1.5}, {1.5, 1.5}, {2, 2}, {2.4, 2.5}, {3, 3}, {3.1, 3.5},
    };
    for (const auto& [output, raster] : cases)
        EXPECT_DOUBLE_EQ(SpriteTextures::rasterScaleFor(output), raster) << output;
}

}  // namespace
}  // namespace tr::sdl
