// The sprites' textures are made only for what is drawn: art never drawn makes no texture, and
// a screen-sized texture not drawn for a while is dropped and made again, the same, when it is
// drawn again (from the raster cache, or from memory where the cache cannot be written); small
// art stays once made.
#include "runtime/sdl/sprite_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/unit/sdl/offscreen_window.h"

namespace tr::sdl {
namespace {

class SpriteTexturesTest : public OffscreenWindowTest {
  protected:
    SpriteTexturesTest() : OffscreenWindowTest(800, 480) {}
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        if (stopped()) return;
        background_ = spriteId("spr_bg_easy");
        small_ = spriteId("spr_rock");
        if (background_ == kNoSprite || small_ == kNoSprite) GTEST_SKIP() << "no such sprites";
        start(true);
    }
    // New textures with a raster cache in a folder of the test's own, or under a file, where
    // nothing can be written.
    void start(bool writableCache) {
        textures_.reset();
        std::string home = cacheHome_.path();
        if (!writableCache) {
            home = cacheHome_.file("a-file");
            std::ofstream(home) << "not a folder";
        }
        setenv("XDG_CACHE_HOME", home.c_str(), 1);
        textures_ = std::make_unique<SpriteTextures>(window_->renderer(),
                                                     std::string(TURRET_SOURCE_DIR) + "/assets");
        textures_->setPixelScale(1);
    }
    void TearDown() override {
        textures_.reset();
        unsetenv("XDG_CACHE_HOME");
    }
    static size_t bytesOf(const SpriteInfo& info) {
        return size_t(std::max(1, info.frames)) * size_t(info.width) * size_t(info.height) * 4;
    }

    testing_support::TempDir cacheHome_;
    std::unique_ptr<SpriteTextures> textures_;
    SpriteId background_ = kNoSprite, small_ = kNoSprite;
};

TEST_F(SpriteTexturesTest, ArtNeverDrawnMakesNoTexture) {
    // Every raster is collected from the workers, and still nothing is a texture.
    for (int frame = 0; frame < 100000 && textures_->preload(5); ++frame) SDL_Delay(1);
    EXPECT_FALSE(textures_->preload(5));
    EXPECT_EQ(textures_->textureBytes(), 0u);
    ASSERT_NE(textures_->get(small_).texture, nullptr);
    EXPECT_EQ(textures_->textureBytes(), bytesOf(sprites().info(small_)));
}

TEST_F(SpriteTexturesTest, ScreenSizedArtGoesWhenUnseenAndComesBackTheSame) {
    enum class Cache { Kept, Unwritable, EmptiedMeanwhile };
    for (const Cache cache : {Cache::Kept, Cache::Unwritable, Cache::EmptiedMeanwhile}) {
        SCOPED_TRACE(cache == Cache::Kept         ? "from the cache"
                     : cache == Cache::Unwritable ? "without a cache"
                                                  : "with the cache emptied meanwhile");
        start(cache != Cache::Unwritable);
        const SpriteTextures::Entry first = textures_->get(background_);
        ASSERT_NE(first.texture, nullptr);
        textures_->get(small_);
        const size_t both = bytesOf(sprites().info(background_)) + bytesOf(sprites().info(small_));
        EXPECT_EQ(textures_->textureBytes(), both);

        // Drawn every other frame, or not for the two seconds after it was last drawn, it stays.
        for (int frame = 0; frame < 240; ++frame) {
            if (frame % 2 == 0) textures_->get(background_);
            textures_->preload(1);
        }
        textures_->get(background_);
        for (int frame = 0; frame < 120; ++frame) textures_->preload(1);
        EXPECT_EQ(textures_->textureBytes(), both);
        // Unseen longer, it goes; the small art stays.
        textures_->preload(1);
        EXPECT_EQ(textures_->textureBytes(), bytesOf(sprites().info(small_)));

        if (cache == Cache::EmptiedMeanwhile) {
            std::error_code ec;
            std::filesystem::remove_all(cacheHome_.file("turret-road"), ec);
        }
        const SpriteTextures::Entry& again = textures_->get(background_);
        ASSERT_NE(again.texture, nullptr);
        EXPECT_EQ(textures_->textureBytes(), both);
        EXPECT_EQ(again.cellWidth, first.cellWidth);
        EXPECT_EQ(again.cellHeight, first.cellHeight);
        EXPECT_EQ(again.opaque, first.opaque);
    }
}

}  // namespace
}  // namespace tr::sdl
