#pragma once
// The four difficulties as one table: everything in which the battlefields, their controllers
// and their waves differ.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "match/wave_rules.h"
#include "runtime/world/road.h"

namespace tr {
class World;
}

namespace game {

enum class Difficulty { Easy, Medium, Hard, Extreme };
inline constexpr size_t kDifficultyCount = 4;

// The named steps of a controller's update; each difficulty runs its own selection in its own
// order (the order is part of the game: an advance before the wave clock counts that update
// as the first frame of the new period).
enum class UpdateStep {
    DropVanishedSelection,
    LeftPressClear,
    RightPressClear,
    WaveClock,
    JoystickAdvance,
    NextWaveRequest,
    CopyWave,
    CopyGold,
    // The achievement tests, each at its place in the order (the kill-time grants are not
    // steps of the update).
    EasyWave60Achievement,
    MediumWave50Achievement,
    HardWave40Achievement,
    ExtremeWave30Achievement,
    Gold5000Achievement,
    ExactGold5000Achievement,  // extreme only: gold of exactly 5000 as its update begins
    BlueOnlyAchievement,
    RedOnlyAchievement,
    GreenOnlyAchievement,
    NoUpgradeAchievement,
    // The records kept in the profile (the all-time gold is written by kills only).
    EasyWaveRecord,
    MediumWaveRecord,
    HardWaveRecord,
    ExtremeWaveRecord,
    GoldRecord,
    SoldierKillRecord,
    EliteKillRecord,
    BossKillRecord,
};

// Where the controller adds the on-screen Space key during its creation.
enum class VirtualKeyAt { None, BeforeLaunchAd, AfterLaunchAd };

// One raid timer: first delay and repeat delay, each base + a random part of up to spread.
struct RaidTimer {
    const char* kind;
    bool entersBesideController;  // aircraft kinds: at (controller x + 1, random height)
    double firstBase, firstSpread;
    double repeatBase, repeatSpread;
};

struct DifficultyRow {
    Difficulty difficulty;
    const char* controllerKind;
    const char* screen;
    const char* road;
    const char* background;
    const char* leaderboard;
    double startHitPointBase;
    double period;  // frames of one wave period
    waves::AdvanceRule timed, space, joystick, request;
    VirtualKeyAt virtualKey;
    // The launch advert comes last in easy's creation, first (around the key) elsewhere.
    bool launchAdLast;
    std::array<RaidTimer, 4> raids;
    std::span<const UpdateStep> order;
};

// The four rows, easy first.
std::span<const DifficultyRow> difficulties();
const DifficultyRow& difficultyRow(Difficulty d);
// The row whose battlefield is `screen`, or nullptr.
const DifficultyRow* difficultyOfScreen(std::string_view screen);

}  // namespace game
