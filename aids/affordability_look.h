#pragma once
// Can I afford it? The build buttons, the touch shop's buttons and the upgrade button look
// dimmed while the gold is short of their price, and lit again the frame it is enough (the
// upgrade button also while its turret is at the top level).
#include <optional>

#include "aids/kind_roles.h"
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"

namespace aids {

class AffordabilityLook final : public tr::FrameHooks {
  public:
    explicit AffordabilityLook(const game::GameNames& names) : names_(names) {}
    void resolveNames(tr::World& world) override { roles_.build(world); }
    void afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                         std::size_t first) override;

  private:
    const game::GameNames& names_;
    KindRoles roles_;
};

// The price of what a control would buy now (the player actions' asking price): nothing for a
// hidden upgrade button, infinite for one whose turret is at the top level.
std::optional<double> priceOf(const tr::Entity& control);

}  // namespace aids
