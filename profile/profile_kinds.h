#pragma once
// The profile's kinds: the achievements and statistics screen, the achievement toasts and
// their star burst.
namespace tr {
class World;
}

namespace game {

void registerProfileKinds(tr::World& world);

}  // namespace game
