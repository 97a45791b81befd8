#pragma once
// The turret kinds and their controls on every battlefield.
namespace tr {
class World;
}

namespace game {

struct GameNames;

void registerTurretKinds(tr::World& world, const GameNames& names);

}  // namespace game
