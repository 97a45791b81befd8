#pragma once
// The runner's dump: the whole visible state of a world as one JSON line.
#include <string>
#include <vector>

#include "runtime/world.h"

namespace tr {

std::string dumpWorld(const World& world, const std::vector<std::string>& events);

}  // namespace tr
