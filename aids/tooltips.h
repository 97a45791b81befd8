#pragma once
// Tooltips over the battlefield: a build button tells its kind's name, price, figures, effect
// and key; a placed turret shows its range and its figures at its level, and what the next
// upgrade changes; the upgrade and sell buttons tell what they would do.
#include <string>
#include <vector>

#include "aids/aid_panel.h"
#include "runtime/frame_hooks.h"

namespace game {
class Turret;
struct TurretKind;
}  // namespace game

namespace aids {

class Tooltips final : public tr::FrameHooks {
  public:
    void drawOver(tr::World& world, tr::Draw& d) override;
};

// The lines of a build control's tooltip: `key` is its hotkey's name, or empty.
std::vector<PanelLine> buildTooltip(const game::TurretKind& kind, double price, double money,
                                    const std::string& key);
// The lines of a placed turret's tooltip.
std::vector<PanelLine> turretTooltip(const game::Turret& t);

}  // namespace aids
