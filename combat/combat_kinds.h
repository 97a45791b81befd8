#pragma once
// The pieces of the combat subsystem, each declaring its own kinds.
namespace tr {
class World;
}

namespace game {

// The projectiles and the scenery, placed on the battlefields.
void registerCombatKinds(tr::World& world);

// `rock`, `mist`, `tree` and `winterdrawer`.
void registerSceneryKinds(tr::World& world);
// Where the scenery stands on each battlefield.
void placeScenery(tr::World& world);
// The six projectile kinds.
void registerShotKinds(tr::World& world);

}  // namespace game
