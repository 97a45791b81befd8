#pragma once
// The battlefields' numbers as the rules state them, written out here apart from the game's own
// difficulty table, so that a wrong number in either fails a test instead of passing both.
#include <array>
#include <span>

#include "match/difficulty.h"

namespace testing_support {

struct BattlefieldRules {
    game::Difficulty difficulty;
    const char* screen;
    double startHax;        // the controller's hit-point base before the first wave
    double waveOneHax;      // after the timed advance to wave 1: every android of it has this
    double period;          // frames of a wave period
    const char* countdown;  // the HUD's countdown from the first frame on
};

inline constexpr std::array<BattlefieldRules, 4> kBattlefieldRules = {{
    {game::Difficulty::Easy, "rm_easy2", 7, 10, 2400, "39"},
    {game::Difficulty::Medium, "rm_medium2", 8, 12, 1800, "29"},
    {game::Difficulty::Hard, "rm_hard3", 8, 12, 1200, "19"},
    {game::Difficulty::Extreme, "rm_extreme3", 7, 11, 600, "9"},
}};

inline const BattlefieldRules& rulesOf(game::Difficulty d) {
    for (const auto& r : kBattlefieldRules)
        if (r.difficulty == d) return r;
    return kBattlefieldRules[0];
}

// One raid timer of the controller: first delay and repeat delay, each base + up to spread.
struct RaidDelays {
    int timer;
    const char* kind;
    double firstBase, firstSpread;
    double repeatBase, repeatSpread;
};

// Timers 0 to 3 (aircraft, stealthcraft, boss tank, large tank) by difficulty, easy first.
inline constexpr RaidDelays kRaidDelays[4][4] = {
    {{0, "aircraft", 3000, 2000, 3000, 3000},
     {1, "stealthcraft", 4000, 2500, 5000, 3000},
     {2, "boss_easy", 5000, 3000, 3000, 3000},
     {3, "hand", 16000, 5000, 15000, 5000}},
    {{0, "aircraft", 3000, 3000, 3000, 1000},
     {1, "stealthcraft", 4000, 4000, 4000, 1000},
     {2, "boss_easy", 6000, 4000, 3000, 2000},
     {3, "hand", 15000, 5000, 13000, 5000}},
    {{0, "aircraft", 4000, 3000, 3000, 2000},
     {1, "stealthcraft", 6000, 3000, 3000, 3000},
     {2, "boss_easy", 7000, 4000, 3000, 2000},
     {3, "hand", 15000, 4000, 10000, 4000}},
    {{0, "aircraft", 3000, 2000, 1000, 1000},
     {1, "stealthcraft", 5000, 2500, 1500, 1000},
     {2, "boss_easy", 7000, 3000, 2000, 1000},
     {3, "hand", 10000, 3500, 4000, 2000}},
};

inline std::span<const RaidDelays, 4> raidDelaysOf(game::Difficulty d) {
    return kRaidDelays[static_cast<size_t>(d)];
}

}  // namespace testing_support
