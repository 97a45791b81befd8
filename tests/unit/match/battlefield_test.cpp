// The road markers that keep turrets off the road: no point of any road is left uncovered.
#include "match/battlefield.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/difficulty.h"
#include "runtime/draw/sprites.h"
#include "runtime/space/geometry.h"

namespace {

// Checks the markers laid along a road in two ways. The first test walks the road of each
// difficulty in small steps and requires some marker's box to hold each sample and its neighbours
// 8 units off on either axis. The second uses a short road with one corner and checks the ends,
// the corner and the gaps.
TEST(PathMarkers, EveryPointOfEveryRoadLiesInsideAMarkersBox) {
    tr::Roads roads;
    std::string error;
    ASSERT_TRUE(roads.parse(tr::embeddedRoads(), error)) << error;
    const tr::SpriteInfo& marker = tr::sprites().info(tr::spriteId("spr_path_marker"));
    for (const auto& row : game::difficulties()) {
        const tr::Road& road = roads.get(roads.find(row.road));
        auto markers = game::markerPoints(road);
        ASSERT_FALSE(markers.empty());
        auto covered = [&](double x, double y) {
            for (const auto& m : markers) {
                // Subtracting the origin places the sprite's box around the marker's point. The +
                // 1 is there because the right and bottom edges name the last pixel inside: edges
                // 0 and 15 make a box 16 wide.
                tr::Box box{m.x + marker.boxLeft - marker.originX,
                            m.y + marker.boxTop - marker.originY,
                            m.x + marker.boxRight + 1 - marker.originX,
                            m.y + marker.boxBottom + 1 - marker.originY};
                if (box.contains(x, y)) return true;
            }
            return false;
        };
        // The road is a band: a margin around its centre line is covered too.
        for (double p = 0; p <= 1; p += 0.25 / road.length()) {
            tr::RoadPoint pt = road.pointAt(p);
            for (double dx : {-8.0, 0.0, 8.0})
                for (double dy : {-8.0, 0.0, 8.0})
                    ASSERT_TRUE(covered(pt.x + dx, pt.y + dy))
                        << row.road << " at (" << pt.x + dx << ", " << pt.y + dy << ")";
        }
    }
}

TEST(PathMarkers, StandOnEveryCornerAndNoFurtherApartThanTheSpacing) {
    tr::Road road("test", {{0, 0}, {100, 0}, {100, 10}});
    auto m = game::markerPoints(road);
    // Stops the test here if too few, since the lines below read the first and last marker; two
    // ends and a corner make three.
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m.front().x, 0);
    EXPECT_EQ(m.back().x, 100);
    EXPECT_EQ(m.back().y, 10);
    bool corner = false;
    for (size_t i = 1; i < m.size(); ++i) {
        EXPECT_LE(std::hypot(m[i].x - m[i - 1].x, m[i].y - m[i - 1].y), game::kMarkerSpacing);
        corner |= m[i].x == 100 && m[i].y == 0;
    }
    EXPECT_TRUE(corner);
}

}  // namespace
