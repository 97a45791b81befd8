// The projectiles: one class, set apart by its row of the shot table.
#include "combat/combat_kinds.h"
#include "combat/projectile.h"
#include "combat/shot_kinds.h"
#include "common/game_wide_values.h"
#include "common/kind_names.h"
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "effects/floating_number.h"
#include "enemies/enemy.h"
#include "runtime/world/world.h"

namespace game {

namespace {

class Shot : public Projectile {
  public:
    explicit Shot(const ShotKind& k) : k_(k) {}

    void onCreate() override {
        damage = freeze = freezeFrames = stunFrames = poison = 0;
        animationRate = k_.animationRate;
        alpha = k_.alpha;
        for (const char* sound : k_.firingSounds)
            if (sound) world().audio().play(sound);
    }

    void onUpdate() override {
        if (k_.facesItsFlight) angle = direction();
    }

    // Only enemies are contact partners. The shot is spent by its first one, so the runtime
    // reports no further contacts to it, even for another enemy touched in the same frame.
    void onContact(tr::Entity& other) override {
        auto* enemy = dynamic_cast<Enemy*>(&other);
        if (!enemy) return;
        enemy->hitFrom = direction() + 180;
        enemy->hp -= damage;
        applyStatus(*enemy);
        if (!k_.effectsNeedGraphics || gameWide(world(), GameWide::Graphics) == 1) showHit(*enemy);
        if (k_.hitSound) world().audio().play(k_.hitSound);
        destroy();
    }

    // A shot that met nobody bursts where its flight ends.
    void onAnimationEnd() override {
        world().create(k_.expiryFlash, x(), y())->angle = angle;
        destroy();
    }

    void onLeaveScreen() override { destroy(); }

  private:
    void applyStatus(Enemy& enemy) {
        switch (k_.status) {
            case ShotStatus::None:
                break;
            case ShotStatus::Slow:
                enemy.frozen = freeze;
                enemy.setTimer(0, freezeFrames);
                break;
            case ShotStatus::Stun:
                enemy.stunned = enemy.walkSpeed;
                enemy.setTimer(0, stunFrames);
                break;
            case ShotStatus::Poison:
                enemy.poison = poison;
                break;
        }
    }

    void showHit(const Enemy& enemy) {
        for (const HitEffect& effect : k_.hitEffects) {
            if (!effect.kind) break;
            switch (effect.spot) {
                case EffectSpot::Shot:
                    world().create(effect.kind, x(), y())->angle = angle;
                    break;
                case EffectSpot::Enemy:
                    world().create(effect.kind, enemy.x(), enemy.y());
                    break;
                case EffectSpot::DamageNumber:
                    showNumber(world(), effect.kind, x(), y() - 10, damage);
                    break;
            }
        }
    }

    const ShotKind& k_;
};

}  // namespace

void registerShotKinds(tr::World& world) {
    // Every enemy kind belongs to enemy_parent, so one contact target covers them all.
    defineKindPerRow<Shot>(world, shotKinds(), [](const ShotKind& k) {
        return tr::KindSetup{
            .sprite = k.sprite, .layer = layer::kProjectiles, .contacts = {family::kEnemies}};
    });
}

}  // namespace game
