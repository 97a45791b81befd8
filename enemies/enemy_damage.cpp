// What damage and status effects do to every enemy over time, and how an enemy dies.
#include <cmath>

#include "common/game_wide_values.h"
#include "effects/floating_number.h"
#include "enemies/enemy.h"
#include "enemies/kill_achievement.h"
#include "match_state/match_controller.h"
#include "profile/profile.h"
#include "runtime/world/world.h"

namespace game {

namespace {

bool graphicsOn(tr::World& world) {
    return gameWide(world, GameWide::Graphics) == 1;
}

double bountyFor(const EnemyTraits& traits, double wave) {
    return traits.androidBounty ? std::ceil(wave / 3 + 6) : wave + traits.bountyAddend;
}

}  // namespace

void Enemy::onTimer(int timer) {
    if (timer == 0) {
        // Whichever hit set the timer last, slow and stun end together.
        frozen = 0;
        stunned = 0;
    } else if (timer == 1) {
        // One poison tick, at the strength the enemy holds now.
        double dose = std::floor(poison / kPoisonDose);
        hp -= dose;
        if (graphicsOn(world())) {
            world().create("posion_e", x(), y());
            showNumber(world(), "number_posion", x(), y() - 10, dose);
        }
        poisonTicks += 1;
        if (poisonTicks < traits_.poisonRunEnd) {
            setTimer(1, kPoisonTickFrames);
        } else {
            poisonTicks = 0;
            poison = 0;
        }
    }
}

bool Enemy::dieIfOutOfHitPoints() {
    if (hp > 0) return false;
    tr::World& w = world();
    w.globals()[traits_.killCounter] += 1;

    tr::Entity* debris = w.create(traits_.debrisKind, x(), y());
    if (traits_.explosionKind) w.create(traits_.explosionKind, x(), y());
    if (debris) {
        // The wreck flies on the way the last shot that hit was going.
        debris->setMotion(hitFrom - 180, traits_.debrisSpeed);
        debris->angle = hitFrom - 180;
    }

    MatchController* match = matchController(w);
    double bounty = bountyFor(traits_, match ? match->wave : 0);
    if (match) match->money += bounty;
    double& totalgold = gameWide(w, GameWide::TotalGold);
    totalgold += bounty;
    profile::writeKey(w, "Statistics", "Stat6", totalgold);

    destroy();
    if (traits_.achievement) grantKillAchievement(w, traits_);
    return true;
}

void Enemy::shedFrost() {
    if (frozen != 1) return;
    bool flake = std::floor(world().random().upTo(10)) == 0;
    if (flake && graphicsOn(world())) world().create("snowflake", x(), y());
}

void Enemy::startPoison() {
    if (poison > 0 && poisonTicks == 0) {
        poisonTicks = 1;
        setTimer(1, kPoisonTickFrames);
    }
}

}  // namespace game
