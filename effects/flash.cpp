// Effects that play their animation once and are gone: the impact flashes, the stun marker and
// the aircraft explosion. They stand where they were made; leaving the screen also ends them,
// which only matters for a flash made outside it.
#include "common/kind_per_row.h"
#include "common/layers.h"
#include "effects/effects_kinds.h"
#include "runtime/world/world.h"

namespace game {

namespace {

struct FlashKind {
    const char* kind;
    const char* sprite;
    double animationRate;
};

// The stun marker plays slowly so it reads above the stopped enemy for a moment; the
// aircraft explosion runs at the pace of the other explosions.
constexpr FlashKind kFlashes[] = {
    {"piercing_e", "spr_piercing_e", 1}, {"freezing_e", "spr_freezing_e", 1},
    {"stun_e", "spr_stun_e", 1},         {"posion_e", "spr_posion_e", 1},
    {"teleport_e", "spr_teleport_e", 1}, {"ultimate_e", "spr_ultimate_e", 1},
    {"stuned", "spr_stuned", 0.25},      {"explosion3", "spr_explosion3", 0.5},
};

class Flash : public tr::Entity {
  public:
    explicit Flash(const FlashKind& k) : k_(k) {}

    void onCreate() override { animationRate = k_.animationRate; }
    void onAnimationEnd() override { destroy(); }
    void onLeaveScreen() override { destroy(); }

  private:
    const FlashKind& k_;
};

}  // namespace

void registerFlashKinds(tr::World& world) {
    defineKindPerRow<Flash>(world, kFlashes, [](const FlashKind& k) {
        return tr::KindSetup{.sprite = k.sprite, .layer = layer::kEffects};
    });
}

}  // namespace game
