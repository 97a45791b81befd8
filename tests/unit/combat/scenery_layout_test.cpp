// The scenery stands clear of the roads, the HUD and the build bar, and each battlefield has
// its own look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "combat/scenery_layout.h"
#include "runtime/draw/sprites.h"
#include "runtime/world/road.h"
#include "tests/support/screen_extent.h"

namespace {

using testing_support::Extent;
using testing_support::roadDistance;

const std::map<std::string, std::string> kRoadOf = {{"rm_easy2", "pth_easynew"},
                                                    {"rm_medium2", "pth_mediumnew"},
                                                    {"rm_hard3", "pth_hard3"},
                                                    {"rm_extreme3", "pth_extreme3"}};

// The road is drawn about 24 pixels either side of its line; scenery keeps a few more.
constexpr double kRoadClearance = 30;
constexpr double kHudBottom = 40;
constexpr double kBuildBarTop = 400;

Extent extentOf(const game::SceneryPlacement& p) {
    return testing_support::extentOf(std::string("spr_") + p.kind, p.x, p.y);
}

class SceneryLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(roads_.parse(tr::embeddedRoads(), error)) << error;
    }
    const tr::Road& roadOf(const std::string& screen) {
        return roads_.get(roads_.find(kRoadOf.at(screen)));
    }
    tr::Roads roads_;
};

TEST_F(SceneryLayout, EveryPieceStandsClearOfRoadHudAndBuildBar) {
    for (const auto& p : game::sceneryPlacements()) {
        std::string where = std::string(p.kind) + " at " + std::to_string(p.x) + "," +
                            std::to_string(p.y) + " on " + p.screen;
        ASSERT_TRUE(kRoadOf.count(p.screen)) << where;
        if (std::string(p.kind) == "winterdrawer") continue;
        // Mist is big and drifts away at once: only where it starts has to be clear.
        Extent e = std::string(p.kind) == "mist" ? Extent{p.x, p.y, p.x, p.y} : extentOf(p);
        EXPECT_GE(roadDistance(roadOf(p.screen), e), kRoadClearance) << where;
        EXPECT_GE(e.top, kHudBottom) << where;
        EXPECT_LE(e.bottom, kBuildBarTop) << where;
        EXPECT_GE(e.left, 0) << where;
        EXPECT_LE(e.right, 800) << where;
    }
}

TEST_F(SceneryLayout, EachBattlefieldLooksLikeItsOwnPlace) {
    std::map<std::string, std::multiset<std::string>> kinds;
    for (const auto& p : game::sceneryPlacements()) kinds[p.screen].insert(p.kind);
    // Easy: a meadow of trees and rocks, clear air.
    EXPECT_GE(kinds["rm_easy2"].count("tree"), 4u);
    EXPECT_GT(kinds["rm_easy2"].count("rock"), 0u);
    EXPECT_EQ(kinds["rm_easy2"].count("mist"), 0u);
    // Medium: dry ground, more rocks than trees, some mist.
    EXPECT_GT(kinds["rm_medium2"].count("rock"), kinds["rm_medium2"].count("tree"));
    EXPECT_GT(kinds["rm_medium2"].count("mist"), 0u);
    // Hard: the only battlefield under the winter wash, with trees and rocks in the snow.
    EXPECT_EQ(kinds["rm_hard3"].count("winterdrawer"), 1u);
    EXPECT_GT(kinds["rm_hard3"].count("tree"), 0u);
    EXPECT_GT(kinds["rm_hard3"].count("rock"), 0u);
    for (const char* s : {"rm_easy2", "rm_medium2", "rm_extreme3"})
        EXPECT_EQ(kinds[s].count("winterdrawer"), 0u) << s;
    // Extreme: scorched rock and smoke, nothing grows.
    EXPECT_EQ(kinds["rm_extreme3"].count("tree"), 0u);
    EXPECT_GT(kinds["rm_extreme3"].count("rock"), 0u);
    EXPECT_GT(kinds["rm_extreme3"].count("mist"), 0u);
}

}  // namespace
