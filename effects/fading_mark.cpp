// Marks that stand or drift a little and fade until they are gone.
#include <cmath>

#include "common/kind_per_row.h"
#include "common/layers.h"
#include "effects/effects_kinds.h"
#include "runtime/world/world.h"

namespace game {

namespace {

struct FadingMarkKind {
    const char* kind;
    const char* sprite;
    int layer;
    double riseSpeed;     // pixels per frame upward
    double fadePerFrame;  // alpha lost every frame
    bool scattered;       // a random still frame among the first three and a random angle
};

constexpr FadingMarkKind kFadingMarks[] = {
    {"mark_big", "spr_mark_big", layer::kScorch, 0, 0.0025, false},
    {"slowed", "spr_slowed", layer::kEffects, 2, 0.015, false},
    {"snowflake", "spr_snowflake", layer::kEffects, 0, 0.015, true},
};

class FadingMark : public tr::Entity {
  public:
    explicit FadingMark(const FadingMarkKind& k) : k_(k) {}

    void onCreate() override {
        if (k_.riseSpeed != 0) setVspeed(-k_.riseSpeed);
        if (k_.scattered) {
            frame = std::floor(world().random().upTo(3));
            animationRate = 0;
            angle = world().random().upTo(360);
        }
    }

    void onUpdate() override {
        alpha -= k_.fadePerFrame;
        if (alpha < 0) destroy();
    }

  private:
    const FadingMarkKind& k_;
};

}  // namespace

void registerFadingMarkKinds(tr::World& world) {
    defineKindPerRow<FadingMark>(world, kFadingMarks, [](const FadingMarkKind& k) {
        return tr::KindSetup{.sprite = k.sprite, .layer = k.layer};
    });
}

}  // namespace game
