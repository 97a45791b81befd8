#pragma once
// The next-wave button explains itself: hovered, it grows and shows what the next wave holds
// (its number, its androids and their hit points) and the seconds until it comes; while an
// early call would be refused (androids of this wave are still to come) it looks dimmed.
#include "aids/kind_roles.h"
#include "match_state/match_controller.h"
#include "runtime/frame_hooks.h"

namespace aids {

class NextWaveInfo final : public tr::FrameHooks {
  public:
    void afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                         std::size_t first) override;
    void drawOver(tr::World& world, tr::Draw& d) override;

  private:
    KindRoles roles_;
    game::ControllerLookup controller_;
    tr::Selector button_;  // the next-wave button's kind, found once
};

}  // namespace aids
