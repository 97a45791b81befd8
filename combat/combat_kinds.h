#pragma once
// The pieces of the combat subsystem, each declaring its own kinds.
#include "runtime/world.h"

namespace game {

// `number` and `number_posion`.
void registerNumberKinds(tr::World& world);
// `mark_big`, `slowed` and `snowflake`: marks that fade away.
void registerFadingMarkKinds(tr::World& world);
// Impact flashes, the stun marker and `explosion3`: gone when their animation ends.
void registerFlashKinds(tr::World& world);
// `explosion` and `explosion2`.
void registerExplosionKinds(tr::World& world);
// `rock`, `mist`, `tree` and `winterdrawer`.
void registerSceneryKinds(tr::World& world);
// Where the scenery stands on each battlefield.
void placeScenery(tr::World& world);
// The six projectile kinds.
void registerShotKinds(tr::World& world);

}  // namespace game
