#pragma once
// The game-wide values, reached by a typed name: the game writes each outside name (the one
// the dump, the runner and saved games use) once, in the table beside this enum.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/world/globals.h"

namespace tr {
class World;
}

namespace game {

// In the order the dump lists them.
enum class GameWide : std::uint8_t {
    // Menu and match flow.
    ArcadeSelected,    // arcadeselected
    AchievementPopup,  // achievepopup
    WaveToPost,        // sendwave: the wave a return to the menu posts to the leaderboard
    ShopOpen,          // buy: the touch shop is open (always 1 off phones)
    NextWaveRequest,   // gonextwave: the next-wave button asked for the next wave
    CurrentWaveSize,   // ee: the size of the current wave when it started
    Lives,             // lives
    Score,             // score
    // Turret-use flags and run counters of the match.
    RedTurretUsed,          // redturretach
    BlueTurretUsed,         // blueturretach
    GreenTurretUsed,        // greenturretach
    StunTurretUsed,         // stunturretach
    WavesReached,           // waveach
    GoldThisMatch,          // goldinmatch
    UpgradeBought,          // upgradeach
    EasyPlayed,             // easyach
    MediumPlayed,           // mediumach
    HardPlayed,             // hardach
    ExtremePlayed,          // extremeach
    SoldiersKilledThisRun,  // soldiercounter
    ElitesKilledThisRun,    // elitecounter
    BossesKilledThisRun,    // bosscounter
    // Profile mirrors.
    SoundOn,   // soundon
    Graphics,  // graphics
    Achievement1,
    Achievement2,
    Achievement3,
    Achievement4,
    Achievement5,
    Achievement6,
    Achievement7,
    Achievement8,
    Achievement9,
    Achievement10,
    Achievement11,    // Ach1 to Ach11
    HighWaveEasy,     // highwaveeasy
    HighWaveMedium,   // highwavemedium
    HighWaveHard,     // highwavehard
    HighWaveExtreme,  // highwaveextreme
    GoldInOneMatch,   // goldinonematch
    TotalGold,        // totalgold
    SoldiersKilled,   // soldierkilled
    ElitesKilled,     // elitekilled
    BossesKilled,     // bosskilled
    // The sprite font's handle.
    SpriteFont,  // spritefont
    Count
};

// The outside name of a game-wide value.
const char* nameOf(GameWide value);

// Every game-wide value's outside name, in the order the dump lists them.
const std::vector<std::string>& gameWideValues();

// A game-wide value of `globals`, which has them all declared.
inline double& gameWide(tr::Globals& globals, GameWide value) {
    return globals[nameOf(value)];
}
inline double gameWide(const tr::Globals& globals, GameWide value) {
    return globals.get(nameOf(value));
}
// Its slot, for code that reaches it every frame.
// The same, in the world's game-wide values.
double& gameWide(tr::World& world, GameWide value);

inline tr::Globals::Slot slotOf(const tr::Globals& globals, GameWide value) {
    return globals.slot(nameOf(value));
}

}  // namespace game
