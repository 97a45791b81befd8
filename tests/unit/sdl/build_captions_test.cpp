// The build bar's price captions, measured in the faces the window draws them with, lie inside
// the window with a margin and on no button's frame: over a button's art they lie only on its
// flat price slot. A placed turret's level lies on its base's level tag, not on the rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/number_text.h"
#include "tests/support/scenario.h"
#include "tests/unit/sdl/drawn_art.h"
#include "turrets/build_controls.h"
#include "turrets/turret_kinds.h"

namespace tr::sdl {
namespace {

using testing_support::Json;
using testing_support::Scenario;

// Clear of the window's edges by as much as the tooltips keep.
constexpr double kEdgeMargin = 4;
// The flat grounds text may lie on: the dear buttons' price slot and the bases' level tag.
constexpr SDL_Color kPriceSlot{0x12, 0x15, 0x1c, 255}, kLevelTag{0x15, 0x18, 0x1f, 255};

bool near(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8 &&
           a.a == 255;
}

struct TextBox {
    std::string text;
    double left, top, right, bottom;
};

class BuildCaptions : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!art_.open(why)) GTEST_SKIP() << why;
    }
    // Where a text op's letters land, measured in its face.
    TextBox measure(const Json& op) {
        const std::string text = op["text"].get<std::string>();
        TTF_Font* f = art_.font(op["font"].get<std::string>());
        if (!f) return {};
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeUTF8(f, text.c_str(), &w, &h), 0) << text;
        const double x = op["x"].get<double>(), y = op["y"].get<double>();
        return {text, x, y, x + w, y + h};
    }
    DrawnArt art_;
};

TEST_F(BuildCaptions, EveryPriceCaptionLiesInsideTheWindowAndOffTheFrames) {
    for (const game::BuildButtonKind& row : game::kBuildButtons) {
        SCOPED_TRACE(row.kind);
        Scenario s({.screen = "rm_easy2"});
        s.run(std::string("set controller.money 9000\npointer @") + row.kind + "\nstep 1");
        const Json d = s.dump();
        const Json* button = Scenario::firstOf(d, row.kind);
        ASSERT_NE(button, nullptr);
        const std::string price = wholeNumberText((*button)["fields"]["price"].get<double>());
        int captions = 0;
        for (const Json& op : Scenario::drawsOf(d, "text")) {
            const std::string font = op["font"].get<std::string>();
            const std::string text = op["text"].get<std::string>();
            if ((font != "fnt_Achievements" && font != "fnt_smalltext") ||
                (text != "$" && text != price))
                continue;
            const TextBox t = measure(op);
            if (t.text.empty()) GTEST_SKIP() << "no face for " << font << " on this machine";
            ++captions;
            EXPECT_GE(t.left, kEdgeMargin) << text;
            EXPECT_LE(t.right, kScreenWidth - kEdgeMargin) << text;
            EXPECT_GE(t.top, 0) << text;
            EXPECT_LE(t.bottom, kScreenHeight) << text;
            // Every build button's art under the caption is nothing, or the flat slot.
            for (const Json& sprite : Scenario::drawsOf(d, "sprite")) {
                const std::string name = sprite["sprite"].get<std::string>();
                if (name.rfind("spr_btn_", 0) != 0) continue;
                const Raster& r = art_.raster(name);
                const double left = sprite["x"].get<double>() - r.info.originX;
                const double top = sprite["y"].get<double>() - r.info.originY;
                const int frame = static_cast<int>(sprite["frame"].get<double>());
                int onFrame = 0;
                for (int y = static_cast<int>(std::floor(t.top)); y < std::ceil(t.bottom); ++y)
                    for (int x = static_cast<int>(std::floor(t.left)); x < std::ceil(t.right);
                         ++x) {
                        const SDL_Color c = DrawnArt::pixel(r, frame, x - static_cast<int>(left),
                                                            y - static_cast<int>(top));
                        onFrame += c.a != 0 && !near(c, kPriceSlot);
                    }
                EXPECT_EQ(onFrame, 0) << "\"" << text << "\" at (" << t.left << ", " << t.top
                                      << ") over " << name << " frame " << frame;
            }
        }
        EXPECT_EQ(captions, row.caption == game::PriceCaption::DollarAbove ? 2 : 1);
    }
}

TEST_F(BuildCaptions, EveryLevelLiesOnItsBasesTag) {
    TTF_Font* f = art_.font("fnt_smalltext");
    if (!f) GTEST_SKIP() << "no face for fnt_smalltext on this machine";
    for (const char* base :
         {"spr_piercing_cannon_b", "spr_freezing_cannon_b", "spr_posion_cannon_b"}) {
        SCOPED_TRACE(base);
        const Raster& r = art_.raster(base);
        for (int level = 1; level <= 5; ++level) {
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(f, std::to_string(level).c_str(), &w, &h), 0);
            // Drawn at (x, y + 10) of the turret, whose centre is the base's origin.
            const int left = static_cast<int>(r.info.originX),
                      top = static_cast<int>(r.info.originY) + 10;
            int off = 0;
            for (int y = top; y < top + h; ++y)
                for (int x = left; x < left + w; ++x)
                    off += !near(DrawnArt::pixel(r, 0, x, y), kLevelTag);
            EXPECT_EQ(off, 0) << "level " << level << ", " << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace tr::sdl
