#pragma once
#include <string>
#include <vector>

namespace game {

// Every game-wide value of the game, in the order the dump lists them.
const std::vector<std::string>& gameWideValues();

}  // namespace game
