// The sprites' raster cache: its run-length coding survives every shape of pixels and refuses
// damaged bytes, an entry comes back as it was written, and an entry for other art, another
// size or a damaged file reads as none. The raster scale follows the output in half steps.
#include "runtime/sdl/raster_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/sdl/sprite_textures.h"
#include "tests/support/temp_folder.h"

namespace tr::sdl {
namespace {

using Pixels = std::vector<std::uint32_t>;

TEST(RasterCacheCoding, RoundTripsRunsLiteralsAndTheirBorders) {
    std::mt19937 random(7);
    Pixels noise(500);
    for (auto& p : noise) p = random();
    Pixels mixed;
    for (int i = 0; i < 40; ++i) mixed.insert(mixed.end(), size_t(i % 5), 0xff00ff00u - i);
    const std::vector<Pixels> cases = {
        {1}, {1, 1}, {1, 1, 1}, {1, 2, 2, 3, 3, 3}, Pixels(10000, 0), noise, mixed,
    };
    for (const Pixels& pixels : cases) {
        const auto bytes = RasterCache::encode(pixels.data(), pixels.size());
        Pixels back(pixels.size());
        ASSERT_TRUE(RasterCache::decode(bytes.data(), bytes.size(), back.data(), back.size()));
        EXPECT_EQ(back, pixels);
    }
    // Flat art shrinks to a few words.
    EXPECT_EQ(RasterCache::encode(Pixels(10000, 0).data(), 10000).size(), 8u);
}

TEST(RasterCacheCoding, RefusesDamagedBytes) {
    const Pixels pixels = {5, 5, 5, 5, 1, 2, 3};
    const auto good = RasterCache::encode(pixels.data(), pixels.size());
    Pixels out(pixels.size());
    auto cut = good;
    cut.pop_back();
    EXPECT_FALSE(RasterCache::decode(cut.data(), cut.size(), out.data(), out.size()));
    auto extra = good;
    extra.push_back(0);
    EXPECT_FALSE(RasterCache::decode(extra.data(), extra.size(), out.data(), out.size()));
    // A count beyond the picture, and a count of nothing.
    const std::vector<std::uint8_t> tooMany = {0xff, 0xff, 0, 0x80, 1, 2, 3, 4};
    EXPECT_FALSE(RasterCache::decode(tooMany.data(), tooMany.size(), out.data(), out.size()));
    const std::vector<std::uint8_t> none = {0, 0, 0, 0};
    EXPECT_FALSE(RasterCache::decode(none.data(), none.size(), out.data(), out.size()));
}

TEST(RasterCacheFiles, AnEntryReadsBackOnlyForItsArtAndSize) {
    testing_support::TempDir dir;
    const RasterCache cache(dir.file("cache"));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = std::uint32_t(x * y);
    const std::uint64_t art = RasterCache::hashOf("<svg/>");
    cache.write(art, 5, 3, s, true);

    bool opaque = false;
    SDL_Surface* back = cache.read(art, 5, 3, opaque);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(opaque);
    ASSERT_EQ(back->w, 5);
    ASSERT_EQ(back->h, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(static_cast<std::uint32_t*>(back->pixels)[y * back->pitch / 4 + x],
                      std::uint32_t(x * y));
    SDL_FreeSurface(back);
    EXPECT_EQ(cache.read(RasterCache::hashOf("<svg />"), 5, 3, opaque), nullptr);
    EXPECT_EQ(cache.read(art, 10, 6, opaque), nullptr);
    EXPECT_EQ(RasterCache("").read(art, 5, 3, opaque), nullptr);

    // A damaged entry (cut short) reads as none, and writing it again mends it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("cache")))
        std::filesystem::resize_file(entry.path(), 20);
    EXPECT_EQ(cache.read(art, 5, 3, opaque), nullptr);
    cache.write(art, 5, 3, s, false);
    back = cache.read(art, 5, 3, opaque);
    EXPECT_NE(back, nullptr);
    EXPECT_FALSE(opaque);
    SDL_FreeSurface(back);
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
