// Where the toggles stand on every battlefield: in the top-right corner of the HUD strip, clear
// of the road, the HUD's texts, the match menu controls and every other control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/layout.h"
#include "match/difficulty.h"
#include "runtime/road.h"
#include "runtime/sprites.h"
#include "tests/scenario/frontend/menu_scenario.h"

using namespace menu_test;

namespace {

struct Extent {
    double left, top, right, bottom;
    bool overlaps(const Extent& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Extent extentOf(const std::string& sprite, double x, double y) {
    const tr::SpriteInfo& s = tr::sprites().info(tr::spriteId(sprite));
    double left = x - s.originX, top = y - s.originY;
    return {left, top, left + s.width, top + s.height};
}

double roadDistance(const tr::Road& road, const Extent& b) {
    double best = 1e9;
    const auto& pts = road.points();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].y - pts[i].y);
        for (double t = 0; t <= len; t += 1) {
            double x = pts[i].x + (pts[i + 1].x - pts[i].x) * t / len;
            double y = pts[i].y + (pts[i + 1].y - pts[i].y) * t / len;
            double dx = std::max({b.left - x, 0.0, x - b.right});
            double dy = std::max({b.top - y, 0.0, y - b.bottom});
            best = std::min(best, std::hypot(dx, dy));
        }
    }
    return best;
}

// The road is drawn about 24 pixels either side of its line.
constexpr double kRoadHalfWidth = 24;
// The wave line starts at x = 300 and ends before x = 520 even at three-digit waves.
constexpr double kHudTextEnd = 520;
// The match menu controls are 32 pixels wide around their centres, the load button leftmost.
constexpr double kMenuRowLeft = game::layout::kLoadX - 16;

TEST(TogglePlacement, TopRightOfTheHudClearOfRoadTextsAndControls) {
    tr::Roads roads;
    std::string error;
    ASSERT_TRUE(roads.parse(tr::embeddedRoads(), error)) << error;
    for (const game::DifficultyRow& row : game::difficulties()) {
        Scenario s({.screen = row.screen});
        s.run("step 1");
        Json d = s.dump();
        const tr::Road& road = roads.get(roads.find(row.road));
        for (const char* kind : {"btn_mute", "btn_gfx"}) {
            const Json& t = entity(d, kind);
            Extent e = extentOf(t["sprite"].str(), t["x"].num(), t["y"].num());
            std::string where = std::string(kind) + " on " + row.screen;
            EXPECT_GE(e.top, 0) << where;
            EXPECT_GE(e.left, kHudTextEnd) << where;
            EXPECT_LE(e.right, kMenuRowLeft) << where;
            EXPECT_LE(e.bottom, 44) << where;
            EXPECT_GE(roadDistance(road, e), kRoadHalfWidth) << where;
            for (const Json& other : d["entities"].arr()) {
                const std::string k = other["kind"].str();
                if (k == kind || k.starts_with("ground_") || other["sprite"].isNull()) continue;
                Extent o = extentOf(other["sprite"].str(), other["x"].num(), other["y"].num());
                EXPECT_FALSE(e.overlaps(o)) << where << " overlaps " << k;
            }
        }
    }
}

}  // namespace
