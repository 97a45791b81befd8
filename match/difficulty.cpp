#include "match/difficulty.h"

#include <array>

#include "match/controller.h"
#include "runtime/world.h"

namespace game {

namespace {

using S = UpdateStep;

constexpr std::array kEasyOrder = {
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::JoystickAdvance,
    S::Ach3,
    S::Ach11,
    S::Stat1,
    S::Stat7,
    S::Stat8,
    S::Stat9,
    S::Stat5,
    S::NextWaveRequest,
    S::CopyWave,
};

constexpr std::array kMediumOrder = {
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::JoystickAdvance,
    S::Ach4,
    S::Ach8,
    S::Ach9,
    S::Ach10,
    S::Ach11,
    S::CopyGold,
    S::Ach7,
    S::Stat2,
    S::Stat7,
    S::Stat8,
    S::Stat9,
    S::NextWaveRequest,
    S::CopyWave,
    S::Stat5,
};

constexpr std::array kHardOrder = {
    S::NextWaveRequest,
    S::Stat8,
    S::Stat9,
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::Ach5,
    S::JoystickAdvance,
    S::Ach8,
    S::Ach9,
    S::Ach10,
    S::Ach11,
    S::CopyGold,
    S::Ach7,
    S::Stat7,
    S::Stat3,
    S::CopyWave,
    S::Stat5,
};

constexpr std::array kExtremeOrder = {
    S::Ach7Exact,
    S::DropVanishedSelection,
    S::LeftPressClear,
    S::RightPressClear,
    S::WaveClock,
    S::Ach6,
    S::Ach8,
    S::Ach9,
    S::Ach10,
    S::Ach11,
    S::CopyGold,
    S::Ach7,
    S::JoystickAdvance,
    S::Stat7,
    S::Stat8,
    S::Stat9,
    S::Stat4,
    S::Stat5,
    S::NextWaveRequest,
    S::CopyWave,
};

// hax increment, size factor, size cap, counts toward waveach, posts to the leaderboard.
constexpr waves::AdvanceRule rule(double hax, double factor, double cap, bool counts, bool posts) {
    return {hax, factor, cap, counts, posts};
}
// The next-wave button uses easy's constants on every battlefield.
constexpr waves::AdvanceRule kRequest = rule(3, 0.3, 15, true, true);

const std::array<DifficultyRow, 4> kRows = {{
    {Difficulty::Easy,
     "controller_easy",
     "rm_easy2",
     "pth_easynew",
     "spr_bg_easy",
     "HighestEasyWave",
     7,
     2400,
     rule(3, 0.3, 15, true, false),
     rule(3, 0.3, 15, true, false),
     rule(3, 0.3, 15, false, true),
     kRequest,
     VirtualKeyAt::None,
     true,
     {{{"aircraft", true, 3000, 2000, 3000, 3000},
       {"stealthcraft", true, 4000, 2500, 5000, 3000},
       {"boss_easy", false, 5000, 3000, 3000, 3000},
       {"hand", false, 16000, 5000, 15000, 5000}}},
     kEasyOrder},
    {Difficulty::Medium,
     "controller_medium",
     "rm_medium2",
     "pth_mediumnew",
     "spr_bg_medium",
     "HighestMediumWave",
     8,
     1800,
     rule(4, 0.6, 25, true, false),
     rule(4, 0.6, 25, true, false),
     rule(4, 0.6, 25, false, true),
     kRequest,
     VirtualKeyAt::BeforeLaunchAd,
     false,
     {{{"aircraft", true, 3000, 3000, 3000, 1000},
       {"stealthcraft", true, 4000, 4000, 4000, 1000},
       {"boss_easy", false, 6000, 4000, 3000, 2000},
       {"hand", false, 15000, 5000, 13000, 5000}}},
     kMediumOrder},
    {Difficulty::Hard,
     "controller_hard",
     "rm_hard3",
     "pth_hard3",
     "spr_bg_hard",
     "HighestHardWave",
     8,
     1200,
     rule(4, 0.7, 50, true, false),
     rule(5, 1.1, 50, true, false),
     rule(5, 1.1, 50, false, true),
     kRequest,
     VirtualKeyAt::AfterLaunchAd,
     false,
     {{{"aircraft", true, 4000, 3000, 3000, 2000},
       {"stealthcraft", true, 6000, 3000, 3000, 3000},
       {"boss_easy", false, 7000, 4000, 3000, 2000},
       {"hand", false, 15000, 4000, 10000, 4000}}},
     kHardOrder},
    {Difficulty::Extreme,
     "controller_extreme",
     "rm_extreme3",
     "pth_extreme3",
     "spr_bg_extreme",
     "HighestExtremeWave",
     7,
     600,
     rule(4, 0.8, 60, true, false),
     rule(4, 1.2, 70, true, false),
     rule(4, 1.2, 70, false, true),
     kRequest,
     VirtualKeyAt::AfterLaunchAd,
     false,
     {{{"aircraft", true, 3000, 2000, 1000, 1000},
       {"stealthcraft", true, 5000, 2500, 1500, 1000},
       {"boss_easy", false, 7000, 3000, 2000, 1000},
       {"hand", false, 10000, 3500, 4000, 2000}}},
     kExtremeOrder},
}};

}  // namespace

std::span<const DifficultyRow> difficulties() {
    return kRows;
}

const DifficultyRow& difficultyRow(Difficulty d) {
    return kRows[static_cast<size_t>(d)];
}

const DifficultyRow* difficultyOfScreen(std::string_view screen) {
    for (const auto& row : kRows)
        if (screen == row.screen) return &row;
    return nullptr;
}

tr::RoadId matchRoad(tr::World& world) {
    auto* c = dynamic_cast<Controller*>(matchController(world));
    return c ? world.roads().find(c->row().road) : tr::kNoRoad;
}

}  // namespace game
