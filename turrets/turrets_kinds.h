#pragma once
// The turret kinds and their controls on every battlefield.
namespace tr {
class World;
}

namespace game {

void registerTurretKinds(tr::World& world);

}  // namespace game
