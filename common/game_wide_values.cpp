#include "common/game_wide_values.h"

namespace game {

const std::vector<std::string>& gameWideValues() {
    static const std::vector<std::string> names = {
        // Menu and match flow.
        "arcadeselected", "achievepopup", "sendwave", "buy", "gonextwave", "ee", "lives", "score",
        // Turret-use flags and run counters of the match.
        "redturretach", "blueturretach", "greenturretach", "stunturretach", "waveach",
        "goldinmatch", "upgradeach", "easyach", "mediumach", "hardach", "extremeach",
        "soldiercounter", "elitecounter", "bosscounter",
        // Profile mirrors.
        "soundon", "graphics", "Ach1", "Ach2", "Ach3", "Ach4", "Ach5", "Ach6", "Ach7", "Ach8",
        "Ach9", "Ach10", "Ach11", "highwaveeasy", "highwavemedium", "highwavehard",
        "highwaveextreme", "goldinonematch", "totalgold", "soldierkilled", "elitekilled",
        "bosskilled",
        // The sprite font's handle.
        "spritefont"};
    return names;
}

}  // namespace game
