#pragma once
// The four raid kinds: one row of differences per kind, read by the one raider class.
#include <span>

#include "enemies/enemy.h"

namespace game {

enum class RaidKind { BossTank, LargeTank, Aircraft, Stealthcraft, Count };

// How a raider moves, which also decides how it costs a life.
enum class RaidMotion {
    Road,    // drives its difficulty's road; leaks at the road's end
    Flight,  // flies right in a straight line; leaks when it leaves the screen
};

struct RaidRow {
    RaidKind id;
    const char* kind;
    const char* sprite;  // its look at creation
    EnemyTraits traits;  // toughness, speed, poison run, bounty, counter, wreck, grant
    RaidMotion motion;
    double flightSpeedAddend;  // Flight: horizontal speed = walkSpeed + this, every frame
    double animationRate;
    const char* engineSound;  // played on timer 11 for as long as it lives
    double engineInterval;    // frames between two engine sounds
    // At an animation end while it shows `lookFrom`, it turns to `lookTo` for good.
    const char* lookFrom = nullptr;
    const char* lookTo = nullptr;
};

// The four rows, in RaidKind order.
std::span<const RaidRow> raidRows();
const RaidRow& raidRow(RaidKind k);

}  // namespace game
