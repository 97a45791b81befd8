#include "combat/shot_kinds.h"

namespace game {

namespace {

constexpr HitEffect kNumber{"number", EffectSpot::DamageNumber};
constexpr HitEffect kSlowMarker{"slowed", EffectSpot::Enemy};
constexpr HitEffect kStunMarker{"stuned", EffectSpot::Enemy};
constexpr HitEffect flash(const char* kind) {
    return {kind, EffectSpot::Shot};
}

constexpr ShotKind kShotKinds[] = {
    {"piercing",
     "spr_piercing",
     1,
     1,
     {"explosion_shotgun"},
     ShotStatus::None,
     {flash("piercing_e"), kNumber},
     true,
     nullptr,
     "piercing_e",
     true},
    {"freezing",
     "spr_freezing",
     0.65,
     1,
     {"icethrow"},
     ShotStatus::Slow,
     {kSlowMarker, kNumber, flash("freezing_e")},
     true,
     "needler_explosion",
     "freezing_e",
     false},
    {"stun",
     "spr_stun",
     0.65,
     0.5,
     {"plasma_rifle"},
     ShotStatus::Stun,
     {kStunMarker, flash("stun_e"), kNumber},
     true,
     "spiker",
     "stun_e",
     false},
    {"posion",
     "spr_posion",
     0.65,
     0.5,
     {"plasma"},
     ShotStatus::Poison,
     {flash("posion_e"), kNumber},
     true,
     nullptr,
     "posion_e",
     false},
    // The teleport shot bursts in the stun shot's flash when it misses.
    {"teleport",
     "spr_teleport",
     0.65,
     0.5,
     {"plasma_rifle"},
     ShotStatus::None,
     {flash("teleport_e"), kNumber},
     false,
     "spiker",
     "stun_e",
     false},
    {"ultimate",
     "spr_ultimate_shot",
     0.65,
     1,
     {"needler_explosion", "plasma_rifle", "spiker"},
     ShotStatus::Slow,
     {kSlowMarker, flash("ultimate_e"), kNumber},
     false,
     nullptr,
     "ultimate_e",
     false},
};

}  // namespace

std::span<const ShotKind> shotKinds() {
    return kShotKinds;
}

}  // namespace game
