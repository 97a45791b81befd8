/*
 * Links each typed value to its outside name by position alone, then reaches the number in the
 * world's globals under that name. Lives, at index 6, finds "lives".
 */
#include "common/game_wide_values.h"

#include <array>
#include <cstddef>

#include "runtime/world/world.h"

namespace game {

namespace {

// Too many names do not compile and too few trip the assertion below, but two swapped names would
// pass both, so insert a new one at its enumerator's index.
constexpr std::array<const char*, static_cast<std::size_t>(GameWide::Count)> kNames = {
    "arcadeselected",
    "achievepopup",
    "sendwave",
    "buy",
    "gonextwave",
    "ee",
    "lives",
    "score",
    "redturretach",
    "blueturretach",
    "greenturretach",
    "stunturretach",
    "waveach",
    "goldinmatch",
    "upgradeach",
    "easyach",
    "mediumach",
    "hardach",
    "extremeach",
    "soldiercounter",
    "elitecounter",
    "bosscounter",
    "soundon",
    "graphics",
    "Ach1",
    "Ach2",
    "Ach3",
    "Ach4",
    "Ach5",
    "Ach6",
    "Ach7",
    "Ach8",
    "Ach9",
    "Ach10",
    "Ach11",
    "highwaveeasy",
    "highwavemedium",
    "highwavehard",
    "highwaveextreme",
    "goldinonematch",
    "totalgold",
    "soldierkilled",
    "elitekilled",
    "bosskilled",
    "spritefont"};

// A table one short would leave the last name null.
static_assert(kNames.back() != nullptr);

}  // namespace

// `Count` is not a valid argument, being one past the last name.
const char* nameOf(GameWide value) {
    return kNames[static_cast<std::size_t>(value)];
}

double& gameWide(tr::World& world, GameWide value) {
    return gameWide(world.globals(), value);
}

const std::vector<std::string>& gameWideValues() {
    static const std::vector<std::string> names(kNames.begin(), kNames.end());
    return names;
}

}  // namespace game
