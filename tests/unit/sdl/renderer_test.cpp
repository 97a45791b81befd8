// The renderer's geometry, read back from pixels on SDL's offscreen software renderer: the
// letterbox, clipping to the screen, sprite origin, counter-clockwise rotation and mirroring;
// the layer of unchanging operations following what it holds and the window's size.
#include "runtime/sdl/sdl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/unit/sdl/offscreen_window.h"

namespace tr::sdl {
namespace {

class RendererTest : public OffscreenWindowTest {
  protected:
    // Scale 1 with bars of 100 pixels left and right.
    RendererTest() : OffscreenWindowTest(1000, 480) {}
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        if (stopped()) return;
        renderer_ = std::make_unique<SdlRenderer>(window_->renderer(), "/nonexistent");
        // A 40 x 4 bar with its origin at its left end: which way it points shows the angle.
        bar_ = sprites().find("test_renderer_bar");
        if (bar_ == kNoSprite)
            bar_ = sprites().add({"test_renderer_bar", 1, 40, 4, 0, 2, 0, 0, 39, 3, ""});
    }
    // Whether the output pixel at logical (x, y) is lit (the bars start at output x = 100).
    bool lit(int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect r{x + 100, y, 1, 1};
        SDL_RenderReadPixels(window_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return (pixel & 0xffffff) != 0;
    }
    bool litBar(int outputX, int y) { return lit(outputX - 100, y); }
    // The colour of an output pixel.
    std::uint32_t outputColour(int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return pixel & 0xffffff;
    }
    std::uint32_t colour(int x, int y) { return outputColour(x + 100, y); }
    // A rectangle over the whole screen.
    static DrawOp groundOf(Color c) {
        DrawOp op;
        op.type = DrawOp::Type::Rect;
        op.x2 = 799;
        op.y2 = 479;
        op.color = c;
        return op;
    }
    DrawOp bar(double angle, double xscale = 1) {
        DrawOp op;
        op.sprite = bar_;
        op.x = 400;
        op.y = 240;
        op.angle = angle;
        op.xscale = xscale;
        return op;
    }
    std::unique_ptr<SdlRenderer> renderer_;
    SpriteId bar_ = kNoSprite;
};

TEST_F(RendererTest, RectanglesIncludeBothCornersAndStayOffTheBars) {
    DrawOp r;
    r.type = DrawOp::Type::Rect;
    r.x = -50;
    r.y = 10;
    r.x2 = 19;
    r.y2 = 19;
    r.color = colors::red;
    renderer_->draw({r});
    EXPECT_TRUE(lit(0, 10));
    EXPECT_TRUE(lit(19, 19));
    EXPECT_FALSE(lit(20, 19));
    EXPECT_FALSE(litBar(50, 15));  // left of the screen: the bar stays black
}

TEST_F(RendererTest, SpriteTurnsCounterClockwise) {
    renderer_->draw({bar(0)});
    EXPECT_TRUE(lit(430, 240));
    EXPECT_FALSE(lit(370, 240));
    renderer_->draw({bar(90)});  // 90 degrees counter-clockwise with y down: pointing up
    EXPECT_TRUE(lit(400, 210));
    EXPECT_FALSE(lit(400, 270));
    EXPECT_FALSE(lit(430, 240));
}

TEST_F(RendererTest, NegativeScaleMirrorsAboutTheOrigin) {
    renderer_->draw({bar(0, -1)});
    EXPECT_TRUE(lit(370, 240));
    EXPECT_FALSE(lit(430, 240));
}

TEST_F(RendererTest, FullyTransparentSpriteDrawsNothing) {
    DrawOp op = bar(0);
    op.alpha = 0;
    renderer_->draw({op});
    EXPECT_FALSE(lit(430, 240));
}

TEST_F(RendererTest, TheLayerOfUnchangingOperationsFollowsWhatItHolds) {
    const Color navy{0x000080};
    // The ground stays from the second frame on and is drawn from the layer.
    for (int i = 0; i < 3; ++i) renderer_->draw({groundOf(navy), bar(0)});
    EXPECT_NE(colour(430, 240), navy.rgb);
    EXPECT_EQ(colour(370, 240), navy.rgb);
    EXPECT_FALSE(litBar(50, 15));  // the bars stay black
    // What is drawn over the layer moves...
    renderer_->draw({groundOf(navy), bar(90)});
    EXPECT_EQ(colour(430, 240), navy.rgb);
    EXPECT_NE(colour(400, 210), navy.rgb);
    // ...and a change to what it holds shows at once.
    renderer_->draw({groundOf(colors::red), bar(90)});
    EXPECT_EQ(colour(10, 10), colors::red.rgb);
    EXPECT_NE(colour(400, 210), colors::red.rgb);
}

TEST_F(RendererTest, ScreenSizedArtTheLayerHoldsIsLetGoUntilARedrawNeedsIt) {
    // A layer that stays as it is never draws its ground again, so the ground's texture goes;
    // once a redraw of the layer has had to make it again, it stays, so the next redraws do
    // not stall a frame making it once more.
    testing_support::TempDir cacheHome;
    setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1);
    DrawOp ground;
    ground.sprite = spriteId("spr_bg_easy");
    if (ground.sprite == kNoSprite) GTEST_SKIP() << "no ground sprite";
    {
        SdlRenderer withArt(window_->renderer(), std::string(TURRET_SOURCE_DIR) + "/assets");
        const SpriteInfo& info = sprites().info(ground.sprite);
        const size_t groundBytes = size_t(info.width) * size_t(info.height) * 4;
        const auto frames = [&](int count, bool withStill) {
            for (int frame = 0; frame < count; ++frame) {
                if (withStill)
                    withArt.draw({ground, bar(0), bar(frame + 1)});
                else
                    withArt.draw({ground, bar(frame)});
                withArt.textures().preload(1);
            }
        };
        frames(3, false);
        const std::uint32_t heldGround = colour(700, 400);
        frames(3, false);
        EXPECT_LT(withArt.textures().textureBytes(), groundBytes);
        EXPECT_EQ(colour(700, 400), heldGround);  // the layer still shows it
        // A still bar joins the layer after a while: the redraw makes the ground again...
        frames(LayerPlan::kGrowAfter + 3, true);
        EXPECT_GE(withArt.textures().textureBytes(), groundBytes);
        EXPECT_EQ(colour(700, 400), heldGround);
        // ...and from then on it stays while the layer holds it.
        frames(300, true);
        EXPECT_GE(withArt.textures().textureBytes(), groundBytes);
    }
    unsetenv("XDG_CACHE_HOME");
}

TEST_F(RendererTest, AResizedWindowDrawsTheLayerAgainAtItsSize) {
    for (int i = 0; i < 3; ++i) renderer_->draw({groundOf(colors::red)});
    ASSERT_EQ(outputColour(0, 0), 0u);  // a bar
    SDL_SetWindowSize(window_->window(), 800, 480);
    SDL_PumpEvents();
    renderer_->draw({groundOf(colors::red)});
    EXPECT_EQ(outputColour(0, 0), colors::red.rgb);  // the screen now fills the window
    EXPECT_EQ(outputColour(799, 479), colors::red.rgb);
}

TEST_F(RendererTest, TheLayerKnowsWhenItsPixelsAreLost) {
    StaticLayer layer(window_->renderer());
    bool fresh = false;
    ASSERT_NE(layer.target(64, 32, fresh), nullptr);
    EXPECT_TRUE(fresh);
    layer.target(64, 32, fresh);
    EXPECT_FALSE(fresh);
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    layer.target(64, 32, fresh);
    EXPECT_TRUE(fresh);
    layer.target(64, 33, fresh);  // another size is another texture
    EXPECT_TRUE(fresh);
}

// Pixels darker than mid-grey in a logical rectangle.
int darkPixels(SDL_Renderer* r, int x, int y, int w, int h) {
    std::vector<Uint32> pixels(static_cast<size_t>(w * h));
    SDL_Rect area{x + 100, y, w, h};
    SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    int n = 0;
    for (Uint32 p : pixels) n += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 96;
    return n;
}

TEST_F(RendererTest, AnOutlinedTextReadsOnAGroundOfItsOwnColour) {
    // White text on a white ground: only an outline can show it.
    DrawOp ground;
    ground.type = DrawOp::Type::Rect;
    ground.x2 = 799;
    ground.y2 = 479;
    DrawOp text;
    text.type = DrawOp::Type::Text;
    text.text = "1234";
    text.font = "fnt_smalltext";
    text.x = 100;
    text.y = 100;
    // On the black of an empty frame, the text shows if this machine has its face.
    renderer_->draw({text});
    if (darkPixels(window_->renderer(), 96, 96, 48, 24) == 48 * 24)
        GTEST_SKIP() << "no face for fnt_smalltext on this machine";
    renderer_->draw({ground, text});
    EXPECT_EQ(darkPixels(window_->renderer(), 96, 96, 48, 24), 0);
    text.outlined = true;
    renderer_->draw({ground, text});
    EXPECT_GT(darkPixels(window_->renderer(), 96, 96, 48, 24), 20);
    // Nothing dark beyond a pixel or two around the glyphs.
    EXPECT_EQ(darkPixels(window_->renderer(), 96, 130, 48, 20), 0);
}

}  // namespace
}  // namespace tr::sdl
