#pragma once
// The four difficulties as one table: everything in which the battlefields, their controllers
// and their waves differ.
#include <array>
#include <span>
#include <string_view>

#include "match/wave_rules.h"
#include "runtime/road.h"

namespace tr {
class World;
}

namespace game {

enum class Difficulty { Easy, Medium, Hard, Extreme };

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
    Ach1,
    Ach2,
    Ach3,
    Ach4,
    Ach5,
    Ach6,
    Ach7,
    Ach8,
    Ach9,
    Ach10,
    Ach11,
    Ach7Exact,
    Stat1,
    Stat2,
    Stat3,
    Stat4,
    Stat5,
    Stat7,
    Stat8,
    Stat9,  // Stat6 is written by kills only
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
    double startHax;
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
// The road of the running match (the difficulty whose controller stands on the screen), or
// kNoRoad off a battlefield.
tr::RoadId matchRoad(tr::World& world);

}  // namespace game
