#pragma once
// The title screen's kinds and its entries.
namespace tr {
class World;
}

namespace game {

void registerFrontendKinds(tr::World& world);

}  // namespace game
