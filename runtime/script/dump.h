#pragma once
// The runner's dump: the whole visible state of a world as one JSON line.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/world/world.h"

namespace tr {

// `droppedEvents`: how many events since the last dump are not in `events` (the oldest ones).
std::string dumpWorld(const World& world, const std::vector<std::string>& events,
                      std::uint64_t droppedEvents = 0);

}  // namespace tr
