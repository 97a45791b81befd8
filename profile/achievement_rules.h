#pragma once
// How play earns achievements: the conditions the match controllers test, the grant every
// tester and every raider's kill goes through, and extreme's exact-gold test.
#include <array>

#include "profile/achievements.h"
#include "runtime/world/world.h"

namespace game::profile {

// The run counters and flags of the current match that the conditions read.
struct MatchProgress {
    double waveach = 0;
    double goldinmatch = 0;
    double redturretach = 0;
    double blueturretach = 0;
    double greenturretach = 0;
    double stunturretach = 0;
    double upgradeach = 0;
};

// Where the values the controller's tests read and write live in one world's game-wide values,
// found once: the tests run every frame.
struct AchievementSlots {
    explicit AchievementSlots(const tr::Globals& g);
    tr::Globals::Slot waveach, goldinmatch, redturretach, blueturretach, greenturretach,
        stunturretach, upgradeach;
    // Each achievement's mirror, in Achievement order.
    std::array<tr::Globals::Slot, static_cast<size_t>(Achievement::Count)> mirrors;
    tr::Globals::Slot exactGold;  // the mirror extreme's exact-gold test grants
};

MatchProgress matchProgress(const tr::Globals& g, const AchievementSlots& s);

// Whether a controller's test of `a` passes now. The two kill-time achievements are never
// earned by a controller's test.
bool conditionHolds(Achievement a, const MatchProgress& p);

// Grants the achievement whose mirror and key is `key`: nothing when it is earned already;
// otherwise it becomes 1, is written at once, and a `toastKind` is created at (16, 528).
void grant(tr::World& world, const char* key, const char* toastKind);
void grant(tr::World& world, Achievement a);

// A controller's test of `a`, at its place in the controller's update.
void testAchievement(tr::World& world, Achievement a, const AchievementSlots& s);

// Extreme's first step: gold of exactly 5000 earns "Ach7" with a message and no toast.
void testExactGold(tr::World& world, double money, const AchievementSlots& s);

// Where the toast of a grant is created.
inline constexpr double kToastX = 16, kToastY = 528;

}  // namespace game::profile
