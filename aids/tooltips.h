#pragma once
// Tooltips over the battlefield: a build button tells its kind's name, price, figures, effect
// and key; a placed turret shows its range and its figures at its level, and what the next
// upgrade changes; the upgrade and sell buttons tell what they would do. None covers the open
// touch shop.
#include <string>
#include <vector>

#include "aids/aid_panel.h"
#include "aids/touch_shop_area.h"
#include "match_state/match_controller.h"
#include "runtime/world/frame_hooks.h"
#include "runtime/world/kind.h"

namespace game {
class Turret;
struct TurretKind;
}  // namespace game

namespace aids {

class Tooltips final : public tr::FrameHooks {
  public:
    explicit Tooltips(const game::GameNames& names) : names_(names) {}
    void resolveNames(tr::World& world) override;
    void drawOver(tr::World& world, tr::Draw& d) override;

  private:
    // The turrets and the two turret controls are among these.
    const game::GameNames& names_;
    // The build bar's and the touch shop's buttons, in their tables' order.
    std::vector<tr::Selector> build_, shop_;
    TouchShopArea shopArea_;
};

// The lines of a build control's tooltip: `key` is its hotkey's name, or empty.
std::vector<PanelLine> buildTooltip(const game::TurretKind& kind, double price, double money,
                                    const std::string& key);
// The lines of a placed turret's tooltip.
std::vector<PanelLine> turretTooltip(const game::Turret& t);

}  // namespace aids
