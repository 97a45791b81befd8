// Which match states earn which achievement, the near misses included: one table of cases.
#include <gtest/gtest.h>

#include <string>

#include "profile/achievement_rules.h"

namespace {

using game::profile::Achievement;
using game::profile::conditionHolds;
using game::profile::MatchProgress;

struct Case {
    const char* what;
    Achievement achievement;
    MatchProgress progress;
    bool holds;
};

MatchProgress wave(double w) {
    return {.waveach = w};
}
// Waves reached with these colours of cannon placed (red, blue, green, stun).
MatchProgress colours(double w, double red, double blue, double green, double stun) {
    return {.waveach = w,
            .redturretach = red,
            .blueturretach = blue,
            .greenturretach = green,
            .stunturretach = stun};
}

const Case kCases[] = {
    // The wave thresholds are met only at that very wave.
    {"easy at 60", Achievement::EasyDomination, wave(60), true},
    {"easy at 59", Achievement::EasyDomination, wave(59), false},
    {"easy past 60", Achievement::EasyDomination, wave(61), false},
    {"medium at 50", Achievement::MediumDomination, wave(50), true},
    {"medium at 49", Achievement::MediumDomination, wave(49), false},
    {"hard at 40", Achievement::HardDomination, wave(40), true},
    {"hard at 41", Achievement::HardDomination, wave(41), false},
    {"extreme at 30", Achievement::ExtremeDomination, wave(30), true},
    {"extreme at 29", Achievement::ExtremeDomination, wave(29), false},
    // Gold held: 5000 or more.
    {"gold 5000", Achievement::Gold5000, {.goldinmatch = 5000}, true},
    {"gold 12000", Achievement::Gold5000, {.goldinmatch = 12000}, true},
    {"gold 4999", Achievement::Gold5000, {.goldinmatch = 4999}, false},
    // One colour of cannon only, at wave 30.
    {"blue only", Achievement::BlueMaster, colours(30, 0, 1, 0, 0), true},
    {"blue before 30", Achievement::BlueMaster, colours(29, 0, 1, 0, 0), false},
    {"blue and red", Achievement::BlueMaster, colours(30, 1, 1, 0, 0), false},
    {"blue and stun", Achievement::BlueMaster, colours(30, 0, 1, 0, 1), false},
    {"no cannon at all", Achievement::BlueMaster, colours(30, 0, 0, 0, 0), false},
    {"red only", Achievement::RedMaster, colours(30, 1, 0, 0, 0), true},
    {"red and green", Achievement::RedMaster, colours(30, 1, 0, 1, 0), false},
    {"green only", Achievement::GreenMaster, colours(30, 0, 0, 1, 0), true},
    {"green and blue", Achievement::GreenMaster, colours(30, 0, 1, 1, 0), false},
    {"stun only earns no colour", Achievement::GreenMaster, colours(30, 0, 0, 0, 1), false},
    // No upgrade by wave 35.
    {"no upgrade at 35", Achievement::NoUpgradeMaster, wave(35), true},
    {"no upgrade at 34", Achievement::NoUpgradeMaster, wave(34), false},
    {"an upgrade", Achievement::NoUpgradeMaster, {.waveach = 35, .upgradeach = 1}, false},
    // The two kill-time achievements are never a controller's to grant.
    {"elite by a test", Achievement::Elite, {.waveach = 30, .goldinmatch = 9000}, false},
    {"boss by a test", Achievement::Boss, {.waveach = 60, .goldinmatch = 9000}, false},
};

TEST(AchievementRules, EachConditionHoldsExactlyInItsCases) {
    for (const Case& c : kCases)
        EXPECT_EQ(conditionHolds(c.achievement, c.progress), c.holds) << c.what;
}

}  // namespace
