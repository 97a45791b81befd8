// Text written on a panel of the game's art stays inside the panel, clear of its rim: every
// line of the achievements screen (with the widest values a long-played profile holds) and the
// toast's heading and title, each measured in the face the window draws it with, lies with a
// margin inside the opaque pixels of the panel it is drawn on, rasterized from its art.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "profile/achievements.h"
#include "runtime/draw/sprites.h"
#include "tests/support/scenario.h"
#include "tests/unit/sdl/drawn_art.h"

namespace tr::sdl {
namespace {

using testing_support::Json;
using testing_support::Scenario;

// Enough for the rim's two lines and a gap beyond them.
constexpr int kMargin = 9;

class PanelText : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!art_.open(why)) GTEST_SKIP() << why;
    }
    TTF_Font* font(const std::string& name) { return art_.font(name); }
    const Raster& raster(const std::string& sprite) { return art_.raster(sprite); }
    static bool opaque(const Raster& r, int x, int y) {
        return DrawnArt::pixel(r, 0, x, y).a == 255;
    }

    // Checks every text of the dump against the panel (one of `panels`) it is written on: the
    // last one drawn before it whose box holds the text's starting point.
    void checkTextsOn(const Json& dump, const std::vector<std::string>& panels, int wantTexts) {
        struct Placed {
            const Raster* raster;
            double left, top;
        };
        std::vector<Placed> placed;
        int texts = 0;
        for (const Json& op : dump["draws"]) {
            if (op["op"].get<std::string>() == "sprite") {
                const std::string name = op["sprite"].get<std::string>();
                if (std::find(panels.begin(), panels.end(), name) == panels.end()) continue;
                const Raster& r = raster(name);
                placed.push_back({&r, op["x"].get<double>() - r.info.originX,
                                  op["y"].get<double>() - r.info.originY});
                continue;
            }
            if (op["op"].get<std::string>() != "text" || placed.empty()) continue;
            const std::string text = op["text"].get<std::string>();
            TTF_Font* f = font(op["font"].get<std::string>());
            if (!f)
                GTEST_SKIP() << "no face for " << op["font"].get<std::string>()
                             << " on this machine";
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(f, text.c_str(), &w, &h), 0) << text;
            double left = op["x"].get<double>();
            if (op["halign"].get<std::string>() == "center") left -= w / 2.0;
            if (op["halign"].get<std::string>() == "right") left -= w;
            const double top = op["y"].get<double>();
            const Placed* on = nullptr;
            for (const Placed& p : placed)
                if (left >= p.left && top >= p.top && left < p.left + p.raster->info.width &&
                    top < p.top + p.raster->info.height)
                    on = &p;
            ASSERT_NE(on, nullptr) << "\"" << text << "\" lies on no panel";
            const int x0 = static_cast<int>(std::floor(left - on->left)) - kMargin;
            const int y0 = static_cast<int>(std::floor(top - on->top)) - kMargin;
            const int x1 = static_cast<int>(std::ceil(left - on->left)) + w + kMargin;
            const int y1 = static_cast<int>(std::ceil(top - on->top)) + h + kMargin;
            int outside = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) outside += !opaque(*on->raster, x, y);
            EXPECT_EQ(outside, 0) << "\"" << text << "\" in " << op["font"].get<std::string>()
                                  << " at (" << left << ", " << top << "), " << w << "x" << h
                                  << " on " << on->raster->info.name;
            ++texts;
        }
        EXPECT_EQ(texts, wantTexts);
    }

    DrawnArt art_;
};

TEST_F(PanelText, EveryAchievementsScreenLineSitsInsideItsPanel) {
    testing_support::TempDir dir;
    std::ofstream ini(dir.file("TDData.ini"));
    ini << "[Statistics]\n";
    for (int stat = 1; stat <= 9; ++stat) ini << "Stat" << stat << "=999999\n";
    ini.close();
    Scenario s({.dataDir = dir.path()});
    s.dump();
    s.run("pointer @objAchievementsBT\nclick\nstep 1");
    checkTextsOn(s.dump(), {"spr_ach_panel", "spr_stats_panel"}, 3 + 11 + 12 + 9);
}

TEST_F(PanelText, EveryToastsHeadingAndTitleSitInsideItsPanel) {
    for (const auto& row : game::profile::achievements()) {
        SCOPED_TRACE(row.toastKind);
        Scenario s({.screen = "rm_hard3"});
        s.run(std::string("create ") + row.toastKind + " 16 400\nstep 1");
        checkTextsOn(s.dump(), {"spr_ach_toast"}, 2);
    }
}

}  // namespace
}  // namespace tr::sdl
