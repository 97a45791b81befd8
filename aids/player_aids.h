#pragma once
// The player aids: help on top of the game itself (hotkeys, tooltips, looks, speed, the
// target choice control). None of them is an entity or draws a random number, so with none
// of their keys pressed and the speed at 1x a match runs frame for frame as without them.
namespace tr {
class World;
}

namespace game {
struct GameNames;
}

namespace aids {

// Hangs every aid on the world's frame; the game's assembly calls it once everything else
// is declared, with the names its kinds share.
void installPlayerAids(tr::World& world, const game::GameNames& names);

}  // namespace aids
