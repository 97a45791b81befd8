/*
 * Holds one constant row per raid kind and hands the rows out as a span or by enum value. The
 * kinds differ in their data alone: two drive the road and two fly, and a null field means that a
 * kind lacks the feature. A compile-time check ties the row order to the enum, so a lookup is a
 * plain index and not a search. Nothing here changes at run time.
 */
#include "enemies/raid_kinds.h"

#include <array>

#include "common/table_order.h"

namespace game {

namespace {

// Every raider shares the longer poison run (it ends when `al` reaches 12: eleven ticks) and is
// paid as the wave plus its own addend.
constexpr int kRaidPoisonRunEnd = 12;

// Read the speed fields together: for a flyer the horizontal speed is walkSpeed plus
// flightSpeedAddend, so Aircraft gets 0.8 + 1 = 1.8 and Stealthcraft 1.8 + 0 = 1.8, the same pace
// from different splits. The road kinds have a null frostOverlay, and the three rows that leave
// out lookFrom and lookTo get null there. The array's size comes from Count, so a new kind without
// a row would still compile here as an empty row whose id reads BossTank.
constexpr std::array<RaidRow, static_cast<size_t>(RaidKind::Count)> kRows = {{
    {.id = RaidKind::BossTank,
     .kind = "boss_easy",
     .sprite = "spr_boss_tank",
     .traits = {.hpPerHitPointBase = 10,
                .walkSpeed = 0.85,
                .poisonRunEnd = kRaidPoisonRunEnd,
                .killCounter = "elitecounter",
                .debrisKind = "android_e",
                .debrisSpeed = 2,
                .explosionKind = "explosion2",
                .androidBounty = false,
                .bountyAddend = 50,
                .frostOverlay = nullptr,
                .achievement = "Ach1",
                .toastKind = "objAchElite"},
     .motion = RaidMotion::Road,
     .flightSpeedAddend = 0,
     .animationRate = 1,
     .engineSound = "sndTankDrive",
     .engineInterval = 15},
    {.id = RaidKind::LargeTank,
     .kind = "hand",
     .sprite = "spr_hand",
     .traits = {.hpPerHitPointBase = 40,
                .walkSpeed = 0.25,
                .poisonRunEnd = kRaidPoisonRunEnd,
                .killCounter = "bosscounter",
                .debrisKind = "hand_e",
                .debrisSpeed = 0,
                .explosionKind = "explosion2",
                .androidBounty = false,
                .bountyAddend = 150,
                .frostOverlay = nullptr,
                .achievement = "Ach2",
                .toastKind = "objAchBoss"},
     .motion = RaidMotion::Road,
     .flightSpeedAddend = 0,
     .animationRate = 0.2,
     .engineSound = "sndBossTankDrive",
     .engineInterval = 15},
    {.id = RaidKind::Aircraft,
     .kind = "aircraft",
     .sprite = "spr_aircraft",
     .traits = {.hpPerHitPointBase = 1.5,
                .walkSpeed = 0.8,
                .poisonRunEnd = kRaidPoisonRunEnd,
                .killCounter = "elitecounter",
                .debrisKind = "aircraft_e",
                .debrisSpeed = 4,
                .explosionKind = "explosion3",
                .androidBounty = false,
                .bountyAddend = 12,
                .frostOverlay = "spr_aircraft_ghost",
                .achievement = "Ach1",
                .toastKind = "objAchElite"},
     .motion = RaidMotion::Flight,
     .flightSpeedAddend = 1,
     .animationRate = 1,
     .engineSound = "sndPlaneFly",
     .engineInterval = 25},
    {.id = RaidKind::Stealthcraft,
     .kind = "stealthcraft",
     .sprite = "spr_stealthplane",
     .traits = {.hpPerHitPointBase = 1.15,
                .walkSpeed = 1.8,
                .poisonRunEnd = kRaidPoisonRunEnd,
                .killCounter = "elitecounter",
                .debrisKind = "stealthplane_e",
                .debrisSpeed = 4,
                .explosionKind = "explosion3",
                .androidBounty = false,
                .bountyAddend = 18,
                .frostOverlay = "spr_stealthplane_ghost",
                .achievement = "Ach1",
                .toastKind = "objAchElite"},
     .motion = RaidMotion::Flight,
     .flightSpeedAddend = 0,
     .animationRate = 1,
     .engineSound = "sndPlaneFly",
     .engineInterval = 15,
     .lookFrom = "spr_stealthplane",
     .lookTo = "spr_stealth"},
}};

// raidRow trusts position alone, so swapped rows would give one kind another's traits without any
// error; this stops the build instead.
static_assert(rowsFollowEnum(kRows, &RaidRow::id), "one raid row per RaidKind, in its order");

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const RaidRow> raidRows() {
    return kRows;
}

// Needs a real kind: Count is one past the last row and the index is not checked. Aircraft, for
// example, has value 2 and gets the third row.
const RaidRow& raidRow(RaidKind k) {
    return kRows[static_cast<size_t>(k)];
}

}  // namespace game
