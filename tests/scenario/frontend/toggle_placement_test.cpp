// Where the toggles stand on every battlefield: in the top-right corner of the HUD strip, clear
// of the road, the HUD's texts, the match menu controls and every other control.
#include <gtest/gtest.h>

#include "common/layout.h"
#include "match/difficulty.h"
#include "runtime/world/road.h"
#include "tests/scenario/frontend/menu_scenario.h"
#include "tests/support/screen_extent.h"

using namespace menu_test;
using testing_support::Extent;
using testing_support::extentOf;
using testing_support::roadDistance;

namespace {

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
            Extent e = extentOf(t["sprite"].get<std::string>(), t["x"].get<double>(),
                                t["y"].get<double>());
            std::string where = std::string(kind) + " on " + row.screen;
            EXPECT_GE(e.top, 0) << where;
            EXPECT_GE(e.left, kHudTextEnd) << where;
            EXPECT_LE(e.right, kMenuRowLeft) << where;
            EXPECT_LE(e.bottom, 44) << where;
            EXPECT_GE(roadDistance(road, e), kRoadHalfWidth) << where;
            for (const Json& other : d["entities"].get_ref<const Json::array_t&>()) {
                const std::string k = other["kind"].get<std::string>();
                if (k == kind || k.starts_with("ground_") || other["sprite"].is_null()) continue;
                Extent o = extentOf(other["sprite"].get<std::string>(), other["x"].get<double>(),
                                    other["y"].get<double>());
                EXPECT_FALSE(e.overlaps(o)) << where << " overlaps " << k;
            }
        }
    }
}

}  // namespace
