#pragma once
// The profile's kinds (none yet: the profile is read by the title controller).
namespace tr {
class World;
}

namespace game {

void registerProfileKinds(tr::World& world);

}  // namespace game
