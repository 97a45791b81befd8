#pragma once
// The short-lived effects that hits, deaths and explosions leave on the battlefield; each
// piece declares its own kinds.
namespace tr {
class World;
}

namespace game {

// Every effect kind below.
void registerEffectKinds(tr::World& world);

// `number` and `number_posion`.
void registerNumberKinds(tr::World& world);
// `mark_big`, `slowed` and `snowflake`: marks that fade away.
void registerFadingMarkKinds(tr::World& world);
// Impact flashes, the stun marker and `explosion3`: gone when their animation ends.
void registerFlashKinds(tr::World& world);
// `explosion` and `explosion2`.
void registerExplosionKinds(tr::World& world);

}  // namespace game
