#pragma once
// The battlefields, their controllers, the next-wave button and the match menu controls.
namespace tr {
class World;
}

namespace game {

struct GameNames;

void registerMatchKinds(tr::World& world, const GameNames& names);

}  // namespace game
