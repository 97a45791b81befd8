#pragma once
// The round controls along the top edge explain themselves: pointed at, the sound and effects
// toggles, pause and the menu button show a short tooltip under the row, and the save and load
// controls' own captions get the tooltips' backing plate, so all of them read alike.
#include <array>

#include "aids/kind_roles.h"
#include "runtime/world/frame_hooks.h"
#include "runtime/world/globals.h"

namespace aids {

class ControlTips final : public tr::FrameHooks {
  public:
    void resolveNames(tr::World& world) override;
    void afterEntityDraw(tr::World& world, const tr::Entity& e, tr::DrawList& ops,
                         std::size_t first) override;
    void drawOver(tr::World& world, tr::Draw& d) override;

    // Sound, effects, pause, menu.
    static constexpr std::size_t kTippedCount = 4;

  private:
    std::array<tr::Selector, kTippedCount> tipped_;
    KindRoles roles_;
    tr::Globals::Slot sound_{}, effects_{};
};

}  // namespace aids
