#pragma once
#include <string>

namespace tr {

// The per-user folder for the game's files: $XDG_DATA_HOME/turret-road, else
// ~/.local/share/turret-road, else the working folder.
std::string defaultDataDir();

}  // namespace tr
