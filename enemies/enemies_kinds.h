#pragma once
// The android, its wings and the wrecks enemies leave.
namespace tr {
class World;
}

namespace game {

void registerEnemyKinds(tr::World& world);

}  // namespace game
