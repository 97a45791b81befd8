/*
 * Holds the constant table that sets the projectile kinds apart. Registration declares one kind
 * per row, and each shot keeps a reference to its row, reading it at creation, in flight, on a hit
 * and when its animation ends. Damage and status strengths are not here: the shot zeroes them at
 * creation and the turret fills them in afterwards.
 */
#include "combat/shot_kinds.h"

#include "common/table_order.h"

namespace game {

namespace {

constexpr HitEffect kNumber{"number", EffectSpot::DamageNumber};
constexpr HitEffect kSlowMarker{"slowed", EffectSpot::Enemy};
constexpr HitEffect kStunMarker{"stuned", EffectSpot::Enemy};
// A flash copies the shot's angle when created, unlike the markers, which take only the enemy's
// position.
constexpr HitEffect flash(const char* kind) {
    return {kind, EffectSpot::Shot};
}

// Entries left out of the inner arrays become null. Piercing lists two effects, so showing a hit
// stops at the third, and its two empty sound places are skipped.
constexpr std::array<ShotKind, kShotTypeCount> kShotKinds = {{
    {.type = ShotType::Piercing,
     .kind = "piercing",
     .sprite = "spr_piercing",
     .animationRate = 1,
     .alpha = 1,
     .firingSounds = {{"explosion_shotgun"}},
     .status = ShotStatus::None,
     .hitEffects = {{flash("piercing_e"), kNumber}},
     .effectsNeedGraphics = true,
     .hitSound = nullptr,
     .expiryFlash = "piercing_e",
     .facesItsFlight = true},
    {.type = ShotType::Freezing,
     .kind = "freezing",
     .sprite = "spr_freezing",
     .animationRate = 0.65,
     .alpha = 1,
     .firingSounds = {{"icethrow"}},
     .status = ShotStatus::Slow,
     .hitEffects = {{kSlowMarker, kNumber, flash("freezing_e")}},
     .effectsNeedGraphics = true,
     .hitSound = "needler_explosion",
     .expiryFlash = "freezing_e",
     .facesItsFlight = false},
    {.type = ShotType::Stun,
     .kind = "stun",
     .sprite = "spr_stun",
     .animationRate = 0.65,
     .alpha = 0.5,
     .firingSounds = {{"plasma_rifle"}},
     .status = ShotStatus::Stun,
     .hitEffects = {{kStunMarker, flash("stun_e"), kNumber}},
     .effectsNeedGraphics = true,
     .hitSound = "spiker",
     .expiryFlash = "stun_e",
     .facesItsFlight = false},
    {.type = ShotType::Poison,
     .kind = "posion",
     .sprite = "spr_posion",
     .animationRate = 0.65,
     .alpha = 0.5,
     .firingSounds = {{"plasma"}},
     .status = ShotStatus::Poison,
     .hitEffects = {{flash("posion_e"), kNumber}},
     .effectsNeedGraphics = true,
     .hitSound = nullptr,
     .expiryFlash = "posion_e",
     .facesItsFlight = false},
    // The teleport shot bursts in the stun shot's flash when it misses.
    {.type = ShotType::Teleport,
     .kind = "teleport",
     .sprite = "spr_teleport",
     .animationRate = 0.65,
     .alpha = 0.5,
     .firingSounds = {{"plasma_rifle"}},
     .status = ShotStatus::None,
     .hitEffects = {{flash("teleport_e"), kNumber}},
     .effectsNeedGraphics = false,
     .hitSound = "spiker",
     .expiryFlash = "stun_e",
     .facesItsFlight = false},
    {.type = ShotType::Ultimate,
     .kind = "ultimate",
     .sprite = "spr_ultimate_shot",
     .animationRate = 0.65,
     .alpha = 1,
     .firingSounds = {{"needler_explosion", "plasma_rifle", "spiker"}},
     .status = ShotStatus::Slow,
     .hitEffects = {{kSlowMarker, flash("ultimate_e"), kNumber}},
     .effectsNeedGraphics = false,
     .hitSound = nullptr,
     .expiryFlash = "ultimate_e",
     .facesItsFlight = false},
}};

// With a row left out, the last one would be zero-filled and its type would read Piercing (0)
// where Ultimate (5) belongs, so the build stops.
static_assert(rowsFollowEnum(kShotKinds, &ShotKind::type),
              "one row per shot type, in the enum's order");

}  // namespace

// Views the static table without copying it, since the kinds' factories hold references to these
// very rows.
std::span<const ShotKind> shotKinds() {
    return kShotKinds;
}

}  // namespace game
