#pragma once
// The battlefields, their controllers and the next-wave button.
namespace tr {
class World;
}

namespace game {

void registerMatchKinds(tr::World& world);

}  // namespace game
