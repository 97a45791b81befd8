#pragma once
// Saving and loading the whole game under a file name, through the platform's snapshot
// storage. Both run between frames only (a handler asks through World::afterFrame), so a
// loaded game goes on exactly where the saved one stood at the end of its frame.
#include <string>

#include "runtime/save/snapshot_format.h"

namespace tr {

class World;

// Writes the whole game; false, with the old file kept as it was, when the file could not be
// written or the game holds what a load would refuse (a value past the reader's limits).
bool saveSnapshot(World& world, const std::string& file);
// Puts the whole game back from the file, or, with a problem, leaves it as it was.
SnapshotProblem loadSnapshot(World& world, const std::string& file);

}  // namespace tr
