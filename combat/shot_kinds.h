#pragma once
// What sets the six projectile kinds apart: look, sounds, what a hit does and shows.
#include <array>
#include <cstddef>
#include <span>

namespace game {

// What a hit does to the enemy's status.
enum class ShotStatus {
    None,
    Slow,    // `frozen` becomes the shot's `freeze`; timer 0 runs `freezefor`
    Stun,    // `stuned` becomes the enemy's own `myspeed`; timer 0 runs `stunfor`
    Poison,  // the enemy's `overtime` becomes the shot's `overtime`
};

// Where a hit's effect appears.
enum class EffectSpot {
    Shot,          // at the shot, turned to its drawn angle (impact flashes)
    Enemy,         // at the enemy (slow and stun markers)
    DamageNumber,  // 10 pixels above the shot, showing its damage
};

// One effect a hit creates.
struct HitEffect {
    const char* kind;
    EffectSpot spot;
};

// The six projectile kinds, in the order of their rows.
enum class ShotType { Piercing, Freezing, Stun, Poison, Teleport, Ultimate };
inline constexpr size_t kShotTypeCount = 6;

// One row per projectile kind.
struct ShotKind {
    ShotType type;
    const char* kind;
    const char* sprite;
    double animationRate;  // with the sprite's frame count, how long a missed shot flies
    double alpha;
    std::array<const char*, 3> firingSounds;  // all played at once; nullptr ends the list
    ShotStatus status;
    std::array<HitEffect, 3> hitEffects;  // created in this order; {nullptr} ends the list
    bool effectsNeedGraphics;             // hit effects only while `graphics` = 1
    const char* hitSound;                 // nullptr for none
    const char* expiryFlash;              // where a missed shot bursts
    bool facesItsFlight;                  // drawn turned to its direction
};

// The six kinds: piercing, freezing, stun, posion, teleport, ultimate.
std::span<const ShotKind> shotKinds();

}  // namespace game
