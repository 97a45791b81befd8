// The raiders' wrecks: the aircraft's spins away and bursts, the large tank's stays where the
// tank died, the stealthcraft's slides on with the killing shot.
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "enemies/debris.h"

namespace game {

namespace {

class AircraftDebris : public tr::Entity {
  public:
    void onCreate() override {
        friction = 0.14;
        animationRate = 0.5;
        // Shown whatever the graphics setting: an aircraft's end must always be seen.
        world().create("explosion", x(), y());
    }

    void onUpdate() override { angle += 3 * speed(); }

    void onAnimationEnd() override { destroy(); }
};

// A wreck with no behaviour of its own beyond its lifetime: it lingers, then fades out; one
// that slides off the screen is gone at once.
struct WreckKind {
    const char* kind;
    const char* sprite;
    int lingerFrames;  // at full alpha
    int fadeFrames;    // then fading to nothing
};

constexpr WreckKind kWrecks[] = {
    {.kind = "hand_e", .sprite = "spr_hand_e", .lingerFrames = 240, .fadeFrames = 60},
    {.kind = "stealthplane_e",
     .sprite = "spr_stealthplane_e",
     .lingerFrames = 60,
     .fadeFrames = 30},
};

class Wreck : public tr::Entity {
  public:
    explicit Wreck(const WreckKind& k) : k_(k) {}

    void fields(tr::FieldVisitor& v) override { v.hidden("age", age_); }

    void onEndFrame() override {
        ++age_;
        if (age_ > k_.lingerFrames) alpha = 1 - double(age_ - k_.lingerFrames) / k_.fadeFrames;
        if (alpha <= 0) destroy();
    }

    void onLeaveScreen() override { destroy(); }

  private:
    const WreckKind& k_;
    int age_ = 0;
};

}  // namespace

void registerRaidDebrisKinds(tr::World& world) {
    world.defineKind<AircraftDebris>("aircraft_e",
                                     {.sprite = "spr_aircraft_e", .layer = layer::kDebris});
    defineKindPerRow<Wreck>(world, kWrecks, [](const WreckKind& k) {
        return tr::KindSetup{.sprite = k.sprite, .layer = layer::kDebris};
    });
}

}  // namespace game
