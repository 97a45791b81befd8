// The achievements screen reads at 800x480 in the faces this machine has: every line fits
// between its column and the next (the stars, the values, the panel's edge), and no font is
// too small to read or so tall that its lines run into each other.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>

#include "common/game_wide_values.h"
#include "profile/achievements_screen.h"
#include "runtime/sdl/font_table.h"
#include "runtime/world/globals.h"

namespace tr::sdl {
namespace {

constexpr double kStarLeft = 580 - 14;        // the stars are 28 wide around x = 580
constexpr double kValueColumn = 110;          // statistics values
constexpr double kStatsPanelRight = 172 - 6;  // inside the statistics panel's border
constexpr double kAchievementsRight = 175 + 460 - 6;
constexpr double kRowStep = 25;
constexpr int kSmallestReadable = 11;

class AchievementsText : public ::testing::Test {
  protected:
    void SetUp() override {
        if (TTF_Init() != 0) GTEST_SKIP() << TTF_GetError();
    }
    void TearDown() override {
        for (auto& [name, f] : fonts_) TTF_CloseFont(f);
        TTF_Quit();
    }
    TTF_Font* font(const std::string& name) {
        if (auto it = fonts_.find(name); it != fonts_.end()) return it->second;
        const FontFace* face = findFontFace(name);
        if (!face) return nullptr;
        FontFile file = locateFontFile(*face);
        TTF_Font* f = file.path.empty()
                          ? nullptr
                          : TTF_OpenFont(file.path.c_str(), static_cast<int>(face->size));
        return fonts_[name] = f;
    }
    std::map<std::string, TTF_Font*> fonts_;
};

TEST_F(AchievementsText, EveryLineFitsItsColumnAtTheGamesOwnSize) {
    Globals g;
    for (const auto& name : game::gameWideValues()) g.declare(name, 0);
    // The widest values a long-played profile holds.
    for (const char* stat :
         {"highwaveeasy", "highwavemedium", "highwavehard", "highwaveextreme", "goldinonematch",
          "totalgold", "soldierkilled", "elitekilled", "bosskilled"})
        g[stat] = 999999;
    DrawList ops;
    DrawState state;
    Draw d(ops, state);
    game::profile::drawAchievementsScreen(d, g, {}, 0);
    int texts = 0;
    for (const DrawOp& op : ops) {
        if (op.type != DrawOp::Type::Text) continue;
        TTF_Font* f = font(op.font);
        if (!f) GTEST_SKIP() << "no face for " << op.font << " on this machine";
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(f, op.text.c_str(), &w, &h), 0) << op.text;
        EXPECT_GE(TTF_FontHeight(f), kSmallestReadable) << op.font;
        EXPECT_LE(TTF_FontAscent(f), kRowStep) << op.font;
        const double right = op.x + w;
        if (op.x >= 180 && op.y > 40) {
            EXPECT_LE(right, op.font == "fnt_Achievements" ? kStarLeft : kAchievementsRight)
                << op.text;
        } else if (op.x == kValueColumn) {
            EXPECT_LE(right, kStatsPanelRight) << op.text;
        } else if (op.font == "fnt_smalltext") {
            EXPECT_LE(right, kValueColumn - 4) << op.text << " runs into its value";
        } else {
            EXPECT_LE(right, op.x >= 180 ? kAchievementsRight : kStatsPanelRight) << op.text;
        }
        ++texts;
    }
    EXPECT_EQ(texts, 3 + 11 + 12 + 9);
}

}  // namespace
}  // namespace tr::sdl
