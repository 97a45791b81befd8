// Explosions: each one a little bigger or smaller than the last, leaving a scorch mark.
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "effects/effects_kinds.h"
#include "runtime/world/world.h"

namespace game {

namespace {

struct ExplosionKind {
    const char* kind;
    const char* sprite;
    const char* sound;  // played at creation; nullptr for none
};

constexpr ExplosionKind kExplosions[] = {
    {"explosion", "spr_explosion", nullptr},
    {"explosion2", "spr_explosion2", "sndExplosion2"},
};

class Explosion : public tr::Entity {
  public:
    explicit Explosion(const ExplosionKind& k) : k_(k) {}

    void onCreate() override {
        if (k_.sound) world().audio().play(k_.sound);
        double scale = 1 + world().random().upTo(500) / 1000;
        setScale(scale, scale);
        animationRate = 0.5;
        world().create("mark_big", x(), y());
    }

    void onAnimationEnd() override { destroy(); }

  private:
    const ExplosionKind& k_;
};

}  // namespace

void registerExplosionKinds(tr::World& world) {
    defineKindPerRow<Explosion>(world, kExplosions, [](const ExplosionKind& k) {
        return tr::KindSetup{.sprite = k.sprite, .layer = layer::kEffects};
    });
}

}  // namespace game
