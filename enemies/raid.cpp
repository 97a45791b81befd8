#include "enemies/raid.h"

#include "common/kind_names.h"
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"

namespace game {

namespace {

constexpr int kEngineTimer = 11;

}  // namespace

void Raider::onCreate() {
    setTimer(kEngineTimer, 1);
    animationRate = row_.animationRate;
    initRecord();
    // Tanks take the road (its first point, wherever they were made); aircraft fly by
    // themselves from where they were made.
    if (row_.motion == RaidMotion::Road) startRoad(matchRoad(world()), walkSpeed);
}

void Raider::onTimer(int timer) {
    if (timer != kEngineTimer) {
        Enemy::onTimer(timer);
        return;
    }
    world().audio().play(row_.engineSound);
    setTimer(kEngineTimer, row_.engineInterval);
}

void Raider::onUpdate() {
    dieIfOutOfHitPoints();
    // Slow and stun are recorded (and show) but never touch a raider's speed.
    if (row_.motion == RaidMotion::Road)
        roadSpeed = walkSpeed;
    else
        setHspeed(walkSpeed + row_.flightSpeedAddend);
    shedFrost();
    startPoison();
}

void Raider::onEndOfPath() {
    if (row_.motion == RaidMotion::Road) leak();
}

void Raider::onLeaveScreen() {
    if (row_.motion == RaidMotion::Flight) leak();
}

void Raider::onAnimationEnd() {
    // Only the first look changes; once turned it keeps the new one.
    if (row_.lookFrom && sprite() == lookFrom_) setSprite(lookTo_);
}

void registerRaidKinds(tr::World& world) {
    defineKindPerRow<Raider>(world, raidRows(), [](const RaidRow& row) {
        return tr::KindSetup{
            .families = {family::kEnemies}, .sprite = row.sprite, .layer = layer::kEnemies};
    });
}

}  // namespace game
