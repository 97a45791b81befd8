#pragma once
// The profile file "TDData.ini" and its game-wide mirrors.
#include "runtime/world/world.h"

namespace game::profile {

inline constexpr const char* kFile = "TDData.ini";

// Writes one key at once: one open, write, close.
void writeKey(tr::World& world, const char* section, const char* key, double value);
// Reads "Sound", "Graphics" and "Ach1" to "Ach11" into their mirrors.
void readSettingsAndAchievements(tr::World& world);
// Reads "Stat1" to "Stat9" into their mirrors.
void readStatistics(tr::World& world);
// Marks the 22 mirrors as values a loaded game leaves as they are.
void keepMirrorsOnLoad(tr::World& world);
// If the mirror is below the candidate: the mirror becomes it and the key is written.
void updateRecord(tr::World& world, tr::Globals::Slot mirror, const char* key, double candidate);

}  // namespace game::profile
