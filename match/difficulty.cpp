/*
 * Holds the four difficulties as compile-time data and answers lookups into it. Each row bundles
 * one battlefield's names, wave constants, raid delays and update order; the order is a span over
 * one of four separate arrays, so orders of different lengths fit one row type. The advance rules
 * are what waves::advance takes its increment, factor and cap from. Callers reach a row by enum
 * value, by screen name or by walking them all.
 */
#include "match/difficulty.h"

#include <array>

#include "common/table_order.h"

namespace game {

namespace {

using S = UpdateStep;

// JoystickAdvance and NextWaveRequest come after WaveClock, so a wave they start leaves the clock
// at 0 until the next update, and its first android, due at clock 15, comes 15 updates after the
// start. CopyWave stays last so that it follows every step that can start a wave.
constexpr std::array kEasyOrder = {
    S::DropVanishedSelection, S::LeftPressClear,
    S::RightPressClear,       S::WaveClock,
    S::JoystickAdvance,       S::EasyWave60Achievement,
    S::NoUpgradeAchievement,  S::EasyWaveRecord,
    S::SoldierKillRecord,     S::EliteKillRecord,
    S::BossKillRecord,        S::GoldRecord,
    S::NextWaveRequest,       S::CopyWave,
};

// CopyGold precedes Gold5000Achievement, as in hard and extreme; easy runs neither. The wave-50
// test and the wave record run before NextWaveRequest, so they meet a wave started by the button
// only in the next update.
constexpr std::array kMediumOrder = {
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::JoystickAdvance,
    S::MediumWave50Achievement,
    S::BlueOnlyAchievement,
    S::RedOnlyAchievement,
    S::GreenOnlyAchievement,
    S::NoUpgradeAchievement,
    S::CopyGold,
    S::Gold5000Achievement,
    S::MediumWaveRecord,
    S::SoldierKillRecord,
    S::EliteKillRecord,
    S::BossKillRecord,
    S::NextWaveRequest,
    S::CopyWave,
    S::GoldRecord,
};

// Here alone NextWaveRequest runs ahead of WaveClock: the start sets the clock to 0 and the same
// update ticks it to 1, so the first android comes 14 updates later, not 15. The wave-40 test
// stands before JoystickAdvance and so meets a joystick start one update late.
constexpr std::array kHardOrder = {
    S::NextWaveRequest,
    S::EliteKillRecord,
    S::BossKillRecord,
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::HardWave40Achievement,
    S::JoystickAdvance,
    S::BlueOnlyAchievement,
    S::RedOnlyAchievement,
    S::GreenOnlyAchievement,
    S::NoUpgradeAchievement,
    S::CopyGold,
    S::Gold5000Achievement,
    S::SoldierKillRecord,
    S::HardWaveRecord,
    S::CopyWave,
    S::GoldRecord,
};

// ExactGold5000Achievement has to lead, because it tests the gold as the update begins.
// JoystickAdvance stands between the wave-30 test and the wave record: the record sees a joystick
// start in the same update, the test in the next.
constexpr std::array kExtremeOrder = {
    S::ExactGold5000Achievement,
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::ExtremeWave30Achievement,
    S::BlueOnlyAchievement,
    S::RedOnlyAchievement,
    S::GreenOnlyAchievement,
    S::NoUpgradeAchievement,
    S::CopyGold,
    S::Gold5000Achievement,
    S::JoystickAdvance,
    S::SoldierKillRecord,
    S::EliteKillRecord,
    S::BossKillRecord,
    S::ExtremeWaveRecord,
    S::GoldRecord,
    S::NextWaveRequest,
    S::CopyWave,
};

// A timed advance, or one started with Space or the joystick: counts toward `waveach`.
constexpr waves::AdvanceRule playerAdvance(double increment, double factor, double cap) {
    // Both flags are left to AdvanceRule's defaults, so changing a default there changes the timed
    // and space rules of all four rows.
    return {.hitPointBaseIncrement = increment, .sizeFactor = factor, .sizeCap = cap};
}
// The joystick's advance does not count toward `waveach` but posts to the leaderboard.
constexpr waves::AdvanceRule joystickAdvance(double increment, double factor, double cap) {
    // With this rule advance still raises wave but leaves wavesReached alone, so the two counters
    // move one further apart with each joystick start.
    return {.hitPointBaseIncrement = increment,
            .sizeFactor = factor,
            .sizeCap = cap,
            .countsTowardWavesReached = false,
            .postsToLeaderboard = true};
}
// The next-wave button uses easy's constants on every battlefield.
constexpr waves::AdvanceRule kRequest = {.hitPointBaseIncrement = 3,
                                         .sizeFactor = 0.3,
                                         .sizeCap = 15,
                                         .countsTowardWavesReached = true,
                                         .postsToLeaderboard = true};

// Periods are in frames; at the 60 per second that countdownSeconds divides by, they last 40, 30,
// 20 and 10 seconds. At wave 51 extreme's timed rule gives min(3 + 40, 60) = 43 androids, its
// space rule min(3 + 61, 70) = 64, and the shared request rule stops at its cap of 15. A raid
// delay is base plus up to spread: easy's first aircraft is due after 3000 to 5000 frames, later
// ones after 3000 to 6000.
constexpr std::array<DifficultyRow, kDifficultyCount> kRows = {{
    {.difficulty = Difficulty::Easy,
     .controllerKind = "controller_easy",
     .screen = "rm_easy2",
     .road = "pth_easynew",
     .background = "spr_bg_easy",
     .leaderboard = "HighestEasyWave",
     .startHitPointBase = 7,
     .period = 2400,
     .timed = playerAdvance(3, 0.3, 15),
     .space = playerAdvance(3, 0.3, 15),
     .joystick = joystickAdvance(3, 0.3, 15),
     .request = kRequest,
     .virtualKey = VirtualKeyAt::None,
     .launchAdLast = true,
     .raids = {{{.kind = "aircraft",
                 .entersBesideController = true,
                 .firstBase = 3000,
                 .firstSpread = 2000,
                 .repeatBase = 3000,
                 .repeatSpread = 3000},
                {.kind = "stealthcraft",
                 .entersBesideController = true,
                 .firstBase = 4000,
                 .firstSpread = 2500,
                 .repeatBase = 5000,
                 .repeatSpread = 3000},
                {.kind = "boss_easy",
                 .entersBesideController = false,
                 .firstBase = 5000,
                 .firstSpread = 3000,
                 .repeatBase = 3000,
                 .repeatSpread = 3000},
                {.kind = "hand",
                 .entersBesideController = false,
                 .firstBase = 16000,
                 .firstSpread = 5000,
                 .repeatBase = 15000,
                 .repeatSpread = 5000}}},
     .order = kEasyOrder},
    {.difficulty = Difficulty::Medium,
     .controllerKind = "controller_medium",
     .screen = "rm_medium2",
     .road = "pth_mediumnew",
     .background = "spr_bg_medium",
     .leaderboard = "HighestMediumWave",
     .startHitPointBase = 8,
     .period = 1800,
     .timed = playerAdvance(4, 0.6, 25),
     .space = playerAdvance(4, 0.6, 25),
     .joystick = joystickAdvance(4, 0.6, 25),
     .request = kRequest,
     .virtualKey = VirtualKeyAt::BeforeLaunchAd,
     .launchAdLast = false,
     .raids = {{{.kind = "aircraft",
                 .entersBesideController = true,
                 .firstBase = 3000,
                 .firstSpread = 3000,
                 .repeatBase = 3000,
                 .repeatSpread = 1000},
                {.kind = "stealthcraft",
                 .entersBesideController = true,
                 .firstBase = 4000,
                 .firstSpread = 4000,
                 .repeatBase = 4000,
                 .repeatSpread = 1000},
                {.kind = "boss_easy",
                 .entersBesideController = false,
                 .firstBase = 6000,
                 .firstSpread = 4000,
                 .repeatBase = 3000,
                 .repeatSpread = 2000},
                {.kind = "hand",
                 .entersBesideController = false,
                 .firstBase = 15000,
                 .firstSpread = 5000,
                 .repeatBase = 13000,
                 .repeatSpread = 5000}}},
     .order = kMediumOrder},
    {.difficulty = Difficulty::Hard,
     .controllerKind = "controller_hard",
     .screen = "rm_hard3",
     .road = "pth_hard3",
     .background = "spr_bg_hard",
     .leaderboard = "HighestHardWave",
     .startHitPointBase = 8,
     .period = 1200,
     .timed = playerAdvance(4, 0.7, 50),
     .space = playerAdvance(5, 1.1, 50),
     .joystick = joystickAdvance(5, 1.1, 50),
     .request = kRequest,
     .virtualKey = VirtualKeyAt::AfterLaunchAd,
     .launchAdLast = false,
     .raids = {{{.kind = "aircraft",
                 .entersBesideController = true,
                 .firstBase = 4000,
                 .firstSpread = 3000,
                 .repeatBase = 3000,
                 .repeatSpread = 2000},
                {.kind = "stealthcraft",
                 .entersBesideController = true,
                 .firstBase = 6000,
                 .firstSpread = 3000,
                 .repeatBase = 3000,
                 .repeatSpread = 3000},
                {.kind = "boss_easy",
                 .entersBesideController = false,
                 .firstBase = 7000,
                 .firstSpread = 4000,
                 .repeatBase = 3000,
                 .repeatSpread = 2000},
                {.kind = "hand",
                 .entersBesideController = false,
                 .firstBase = 15000,
                 .firstSpread = 4000,
                 .repeatBase = 10000,
                 .repeatSpread = 4000}}},
     .order = kHardOrder},
    {.difficulty = Difficulty::Extreme,
     .controllerKind = "controller_extreme",
     .screen = "rm_extreme3",
     .road = "pth_extreme3",
     .background = "spr_bg_extreme",
     .leaderboard = "HighestExtremeWave",
     .startHitPointBase = 7,
     .period = 600,
     .timed = playerAdvance(4, 0.8, 60),
     .space = playerAdvance(4, 1.2, 70),
     .joystick = joystickAdvance(4, 1.2, 70),
     .request = kRequest,
     .virtualKey = VirtualKeyAt::AfterLaunchAd,
     .launchAdLast = false,
     .raids = {{{.kind = "aircraft",
                 .entersBesideController = true,
                 .firstBase = 3000,
                 .firstSpread = 2000,
                 .repeatBase = 1000,
                 .repeatSpread = 1000},
                {.kind = "stealthcraft",
                 .entersBesideController = true,
                 .firstBase = 5000,
                 .firstSpread = 2500,
                 .repeatBase = 1500,
                 .repeatSpread = 1000},
                {.kind = "boss_easy",
                 .entersBesideController = false,
                 .firstBase = 7000,
                 .firstSpread = 3000,
                 .repeatBase = 2000,
                 .repeatSpread = 1000},
                {.kind = "hand",
                 .entersBesideController = false,
                 .firstBase = 10000,
                 .firstSpread = 3500,
                 .repeatBase = 4000,
                 .repeatSpread = 2000}}},
     .order = kExtremeOrder},
}};

// difficultyRow indexes by enum value without looking at the row's own difficulty, so a swapped
// pair would hand out the wrong constants; this stops the build instead.
static_assert(rowsFollowEnum(kRows, &DifficultyRow::difficulty),
              "one row per difficulty, in the enum's order");

}  // namespace

std::span<const DifficultyRow> difficulties() {
    // The span views static data, so callers may keep it, or pointers to its rows, for the whole
    // run.
    return kRows;
}

const DifficultyRow& difficultyRow(Difficulty d) {
    // There is no range check: `d` must be one of the four enumerators, as any other value would
    // index past the table.
    return kRows[static_cast<size_t>(d)];
}

const DifficultyRow* difficultyOfScreen(std::string_view screen) {
    // Names are compared by content, exactly and with case. The loop variable must stay a
    // reference, since the address returned has to be that of the table's row and not of a local
    // copy.
    for (const auto& row : kRows)
        if (screen == row.screen) return &row;
    // A screen that is no battlefield ends here, so callers have to test the result before using
    // it.
    return nullptr;
}

}  // namespace game
