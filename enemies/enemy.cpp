/*
 * Keeps the state that enemies share: initRecord fills it at creation, hits and status effects
 * change it, and onDraw turns it into a body, frost overlay and health bar. Hit points scale with
 * the match controller's base as it stands at creation. An enemy that leaks skips the death step,
 * so it pays no bounty and leaves no wreck.
 */
#include "enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "common/drawn_sprites.h"
#include "common/game_wide_values.h"
#include "match_state/match_controller.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// Health bar frames: 0 at no hit points, 46 at full health.
constexpr double kHealthBarFrames = 46;

}  // namespace

const EnemyTraits kAndroidTraits{
    .hpPerHitPointBase = 1,
    .walkSpeed = 1.5,
    .poisonRunEnd = 8,
    .killCounter = "soldiercounter",
    .debrisKind = "android_e",
    .debrisSpeed = 2,
    .explosionKind = nullptr,
    .androidBounty = true,
    .bountyAddend = 0,
    .frostOverlay = "spr_android_ghost",
    .achievement = nullptr,
    .toastKind = nullptr,
};

// Some names differ from their members, such as "myspeed" for walkSpeed and "al" for poisonTicks.
void Enemy::fields(tr::FieldVisitor& v) {
    v.field("hp", hp);
    v.field("maxhp", maxhp);
    v.field("myspeed", walkSpeed);
    v.field("frozen", frozen);
    v.field("stuned", stunned);
    v.field("overtime", poison);
    v.field("al", poisonTicks);
    v.field("ringle", hitFrom);
    v.field("in", hovered);
}

void Enemy::initRecord() {
    hitFrom = 0;
    MatchController* c = matchController(world());
    // Without a controller maxhp is 0, and the enemy dies in its first update.
    maxhp = traits_.hpPerHitPointBase * (c ? c->hitPointBase : 0);
    hp = maxhp;
    walkSpeed = traits_.walkSpeed;
    hovered = 0;
    frozen = 0;
    poison = 0;
    poisonTicks = 0;
    stunned = 0;
}

void Enemy::leak() {
    gameWide(world(), GameWide::Lives) -= 1;
    destroy();
    world().audio().play("snd_LoseLife");
}

void Enemy::onDraw(tr::Draw& d) {
    // It only draws: a frame no one sees keeps nothing of it.
    if (!d.recording()) return;
    const bool hover = hovered == 1;
    const double scale = hover ? 1.25 : 1;
    d.sprite(sprite(), frame, x(), y(), scale, scale, direction(), tr::colors::white,
             hover ? 0.75 : 1);
    if (frozen > 0) {
        if (frostOverlay_ != tr::kNoSprite)
            d.sprite(frostOverlay_, 0, x(), y(), scale, scale, direction(), tr::colors::white, 1);
    }
    // Below zero (only in the frame of the killing hit) the bar shows empty.
    double bar = maxhp > 0 ? std::floor(kHealthBarFrames * hp / maxhp) : 0;
    // With hp 50 of 200, 46 * 50 / 200 is 11.5, so frame 11 is drawn.
    d.sprite(drawnSprites().healthBar, std::clamp(bar, 0.0, kHealthBarFrames), x(), y() - 16, 1, 1,
             0, tr::colors::white, 0.85);
}

}  // namespace game
