#include "aids/readability.h"

#include <string>

#include "common/screens.h"
#include "runtime/world/world.h"
#include "turrets/turret.h"

namespace aids {

namespace {

constexpr const char* kSpriteFont = "spritefont";
// The refusal marker's sign, still, over a blocked preview: the game's own "no".
constexpr const char* kBlockedSign = "spr_not";
// A badge on the top-right corner of the preview's placement square, a quarter of the sign's
// size for the 32-pixel square, so the turret under it still shows.
constexpr double kSignPerPixel = 0.25 / 32;
constexpr double kSignOffset = 0.32;  // of the square's side, right and up from the centre

bool isBattlefield(const std::string& screen) {
    for (const char* b : game::kBattlefields)
        if (screen == b) return true;
    return false;
}

}  // namespace

void Readability::resolveNames(tr::World& world) {
    roles_.build(world);
    blockedSign_ = tr::spriteId(kBlockedSign);
}

void Readability::afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                                  std::size_t first) {
    // Once a frame: this runs for every entity drawn.
    if (world.frameCount() != frame_) {
        frame_ = world.frameCount();
        battlefield_ = isBattlefield(world.screenName());
    }
    if (!battlefield_) return;
    const Role role = roles_.of(e.kind());
    // The sprite font's glyphs carry a dark outline of their own; dark text on a light panel
    // reads as it is, and an outline would only smear it.
    if (role != Role::LightPanel)
        for (std::size_t i = first; i < ops.size(); ++i)
            if (ops[i].type == tr::DrawOp::Type::Text && ops[i].font != kSpriteFont)
                ops[i].outlined = true;
    if (role != Role::Turret) return;
    auto* t = dynamic_cast<const game::Turret*>(&e);
    if (!t || t->active != 0 || t->blocked != 1) return;
    const double size = t->turretKind().placementSize;
    tr::Draw d(ops, world.drawState());
    d.sprite(blockedSign_, 0, t->x() + size * kSignOffset, t->y() - size * kSignOffset,
             size * kSignPerPixel, size * kSignPerPixel);
}

}  // namespace aids
