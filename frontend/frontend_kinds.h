#pragma once
// The title and loading screens' kinds and entries, and the toggles on every screen.
namespace tr {
class World;
}

namespace game {

void registerFrontendKinds(tr::World& world);
// Adds the sound and graphics toggles to the battlefields, once their controllers stand first.
void placeBattlefieldToggles(tr::World& world);

}  // namespace game
