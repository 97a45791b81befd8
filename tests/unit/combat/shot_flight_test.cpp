// A missed shot bursts when its animation ends, so every kind's animation has to last long
// enough for the shot to reach an enemy at the edge of its fully upgraded turret's range.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "combat/shot_kinds.h"
#include "runtime/draw/sprites.h"

namespace {

struct Reach {
    const char* kind;
    double bulletspeed;  // of the turret that fires it
    double range;        // that turret's range at level 5
};

constexpr Reach kReaches[] = {
    {"piercing", 7.5, 170}, {"freezing", 6, 170},  {"posion", 9, 190},
    {"stun", 12, 177},      {"teleport", 15, 118}, {"ultimate", 10, 118},
};

TEST(ShotFlight, EveryKindOutfliesItsTurretsLongestReach) {
    std::set<std::string> checked;
    for (const game::ShotKind& k : game::shotKinds()) {
        SCOPED_TRACE(k.kind);
        const Reach* reach = nullptr;
        for (const Reach& r : kReaches)
            if (std::string(r.kind) == k.kind) reach = &r;
        ASSERT_NE(reach, nullptr);
        tr::SpriteId sprite = tr::spriteId(k.sprite);
        ASSERT_NE(sprite, tr::kNoSprite);
        // The animation ends in the first frame whose advance reaches the last frame.
        int frames = tr::sprites().info(sprite).frames;
        double flight = std::ceil(frames / k.animationRate);
        EXPECT_GE(flight * reach->bulletspeed, reach->range)
            << frames << " frames at rate " << k.animationRate;
        checked.insert(k.kind);
    }
    EXPECT_EQ(checked.size(), std::size(kReaches));
}

}  // namespace
