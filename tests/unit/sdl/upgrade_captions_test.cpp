// The upgrade and sell captions, measured in the sprite font as the window draws it, stay
// apart for every kind at every level: the dearest kind's four-digit prices included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/layout.h"
#include "runtime/number_text.h"
#include "runtime/sdl/sprite_font.h"
#include "runtime/sdl/sprite_textures.h"
#include "tests/unit/sdl/offscreen_window.h"
#include "turrets/turret_kinds.h"
#include "turrets/upgrade_sell.h"

namespace tr::sdl {
namespace {

class UpgradeCaptions : public OffscreenWindowTest {
  protected:
    UpgradeCaptions() : OffscreenWindowTest(800, 480) {}
    void SetUp() override {
        OffscreenWindowTest::SetUp();
        if (stopped()) return;
        textures_ = std::make_unique<SpriteTextures>(window_->renderer(),
                                                     std::string(TURRET_SOURCE_DIR) + "/assets");
        glyphs_ = spriteId("spr_font_glyphs");
        textures_->measureGlyphsOf(glyphs_);
        if (textures_->get(glyphs_).spans.empty()) GTEST_SKIP() << "no glyph sheet art";
    }
    // The caption's width on the screen, as the renderer lays out the sprite font.
    double width(const std::string& text) {
        return layoutSpriteText(text, textures_->get(glyphs_).spans, 33, 2,
                                sprites().info(glyphs_).width / 3.0)
            .width;
    }

    std::unique_ptr<SpriteTextures> textures_;
    SpriteId glyphs_ = kNoSprite;
};

TEST_F(UpgradeCaptions, NeverTouchUpToTheTopLevelOfEveryKind) {
    namespace lo = game::layout;
    const double upgradeLeft = lo::kUpgradeX + game::kCaptionDX;
    const double sellLeft = lo::kSellX + game::kCaptionDX;
    for (const game::TurretKind& kind : game::kTurretKinds) {
        game::TurretStats s = kind.start;
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE(std::string(kind.kind) + " level " + std::to_string(level));
            const std::string upgrade = game::dollarText(
                level < 5 ? tr::wholeNumberText(game::upgradePrice(s.price)) : "0");
            const std::string sell =
                game::dollarText(tr::wholeNumberText(game::sellRefund(s.price)));
            EXPECT_LT(upgradeLeft + width(upgrade) + 2, sellLeft) << upgrade << " " << sell;
            EXPECT_LE(sellLeft + width(sell), kScreenWidth);
            s = game::upgradedStats(s);
        }
    }
}

}  // namespace
}  // namespace tr::sdl
