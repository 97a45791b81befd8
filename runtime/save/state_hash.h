#pragma once
// One number for the whole game state: two runs that end with the same hash ended in the same
// state. It hashes the snapshot's encoding (every entity's attributes, fields, timers and motion,
// the screen, the drawing state and the random state: one declaration of what the state is),
// then every game-wide value, the ones a saved game leaves out included, and the frame count.
#include <cstdint>
#include <string>

namespace tr {

class World;

std::uint64_t stateHash(const World& world);
// The hash as 16 hex digits, as the dump and a recording write it.
std::string stateHashText(const World& world);

}  // namespace tr
