#pragma once
// The battlefields, their controllers, the next-wave button and the match menu controls.
namespace tr {
class World;
}

namespace game {

void registerMatchKinds(tr::World& world);

}  // namespace game
