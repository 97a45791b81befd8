// The battlefield's scenery: rocks, trees, drifting mist and the winter wash.
#include <cmath>

#include "combat/combat_kinds.h"
#include "common/kind_names.h"
#include "common/layers.h"
#include "runtime/world/world.h"

namespace game {

namespace {

// One of three rock shapes, picked once; rocks do not animate.
class Rock : public tr::Entity {
  public:
    void onCreate() override {
        frame = std::floor(world().random().upTo(3));
        animationRate = 0;
    }
};

// Drifts slowly in one random direction for as long as the screen lasts, off screen included.
class Mist : public tr::Entity {
  public:
    void onCreate() override { setMotion(world().random().upTo(360), 0.5); }
};

// A pale white wash over the whole battlefield.
class WinterDrawer : public tr::Entity {
  public:
    void onDraw(tr::Draw& d) override {
        d.setColor(tr::colors::white);
        d.setAlpha(0.2);
        d.rect(0, 0, tr::kScreenWidth, tr::kScreenHeight);
    }
};

}  // namespace

void registerSceneryKinds(tr::World& world) {
    world.defineKind<Rock>(kind_name::kRock, {.sprite = "spr_rock", .layer = layer::kScenery});
    world.defineKind<tr::Entity>(kind_name::kTree,
                                 {.sprite = "spr_tree", .layer = layer::kScenery});
    world.defineKind<Mist>("mist", {.sprite = "spr_mist", .layer = layer::kWeather});
    world.defineKind<WinterDrawer>("winterdrawer", {.layer = layer::kWeather});
}

}  // namespace game
