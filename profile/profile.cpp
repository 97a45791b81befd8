/*
 * Moves numbers between the profile file and their mirrors in the world's globals. Two key tables
 * drive both reading and the marking of mirrors to keep on load, so a new key takes just one new
 * row. Writes go out one key at a time, and updateRecord compares with the mirror, not the file:
 * the statistics have to be read first, or a lower value could replace a better saved one.
 */
#include "profile/profile.h"

namespace game::profile {

namespace {
struct Key {
    const char* section;
    const char* key;
    const char* mirror;
    double fallback;
};

// Sound and graphics fall back to 1, so both start on when the file has no such key; achievements
// fall back to 0, not earned.
constexpr Key kSettingsAndAchievements[] = {
    {"Settings", "Sound", "soundon", 1},   {"Settings", "Graphics", "graphics", 1},
    {"Achievements", "Ach1", "Ach1", 0},   {"Achievements", "Ach2", "Ach2", 0},
    {"Achievements", "Ach3", "Ach3", 0},   {"Achievements", "Ach4", "Ach4", 0},
    {"Achievements", "Ach5", "Ach5", 0},   {"Achievements", "Ach6", "Ach6", 0},
    {"Achievements", "Ach7", "Ach7", 0},   {"Achievements", "Ach8", "Ach8", 0},
    {"Achievements", "Ach9", "Ach9", 0},   {"Achievements", "Ach10", "Ach10", 0},
    {"Achievements", "Ach11", "Ach11", 0},
};

constexpr Key kStatistics[] = {
    {"Statistics", "Stat1", "highwaveeasy", 0},   {"Statistics", "Stat2", "highwavemedium", 0},
    {"Statistics", "Stat3", "highwavehard", 0},   {"Statistics", "Stat4", "highwaveextreme", 0},
    {"Statistics", "Stat5", "goldinonematch", 0}, {"Statistics", "Stat6", "totalgold", 0},
    {"Statistics", "Stat7", "soldierkilled", 0},  {"Statistics", "Stat8", "elitekilled", 0},
    {"Statistics", "Stat9", "bosskilled", 0},
};

template <size_t N>
void readPass(tr::World& world, const Key (&keys)[N]) {
    // One open of the file for the whole pass.
    std::vector<tr::IniNumber> pass;
    // Results are matched to keys by index, so pass has to stay in the order of keys.
    pass.reserve(N);
    for (const Key& k : keys) pass.push_back({k.section, k.key, k.fallback, k.fallback});
    world.profile().readNumbers(kFile, pass);
    for (size_t i = 0; i < N; ++i) world.globals()[keys[i].mirror] = pass[i].value;
}
}  // namespace

void writeKey(tr::World& world, const char* section, const char* key, double value) {
    world.profile().writeNumber(kFile, section, key, value);
}

void readSettingsAndAchievements(tr::World& world) {
    readPass(world, kSettingsAndAchievements);
}

void readStatistics(tr::World& world) {
    readPass(world, kStatistics);
}

void keepMirrorsOnLoad(tr::World& world) {
    for (const Key& k : kSettingsAndAchievements) world.globals().keepOnLoad(k.mirror);
    for (const Key& k : kStatistics) world.globals().keepOnLoad(k.mirror);
}

void updateRecord(tr::World& world, tr::Globals::Slot mirror, const char* key, double candidate) {
    double& r = world.globals().at(mirror);
    // A tie writes nothing: with a record of 12, a candidate of 12 returns here and 13 is stored
    // and written. A NaN candidate is turned away too. The caller has to pass a mirror and key
    // that belong together.
    if (!(r < candidate)) return;
    r = candidate;
    writeKey(world, "Statistics", key, r);
}

}  // namespace game::profile
