// The android's wreck: it slides on from the hit, spinning while it moves, and crumbles away.
#include "common/game_wide_values.h"
#include "common/layers.h"
#include "enemies/debris.h"

namespace game {

namespace {

class AndroidDebris : public tr::Entity {
  public:
    void onCreate() override {
        friction = 0.04;
        animationRate = 0.5;
        if (gameWide(world(), GameWide::Graphics) == 1) world().create("explosion", x(), y());
    }

    // Spins in step with its slide, so it stops turning when it stops moving.
    void onUpdate() override { angle += 3 * speed(); }

    void onAnimationEnd() override { destroy(); }
};

}  // namespace

void registerDebrisKinds(tr::World& world) {
    world.defineKind<AndroidDebris>("android_e",
                                    {.sprite = "spr_android_e", .layer = layer::kDebris});
}

}  // namespace game
