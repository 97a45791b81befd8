#pragma once
// Reading the battlefield: every text drawn over it gets a thin dark outline (level numbers,
// damage numbers, the HUD, captions), and a preview that may not be placed shows the no-entry
// sign over it, whatever its colour.
#include "aids/kind_roles.h"
#include "runtime/world/frame_hooks.h"

namespace aids {

class Readability final : public tr::FrameHooks {
  public:
    void resolveNames(tr::World& world) override;
    void afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                         std::size_t first) override;

  private:
    KindRoles roles_;
    tr::SpriteId blockedSign_ = tr::kNoSprite;
    long frame_ = -1;
    bool battlefield_ = false;
};

}  // namespace aids
