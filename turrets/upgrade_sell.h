#pragma once
// The two controls that act on the selected turret: upgrade it one level, or sell it.
#include "common/hoverable.h"
#include "match_state/match_controller.h"
#include "runtime/world/entity.h"

namespace game {

class Turret;

// Where both captions stand relative to their button.
inline constexpr double kCaptionDX = -22, kCaptionDY = -60;

// Raises the selected turret one level for a quarter of its price, up to level 5.
class UpgradeButton : public HoverableEntity {
  public:
    tr::NumberOrText price = 0.0;  // the next upgrade's price, or the text "0" at level 5

    void fields(tr::FieldVisitor& v) override;  // price and hover flag
    void onCreate() override;                   // still frame, no price yet
    void onLeftRelease() override;              // upgrades the selected turret
    void onUpdate() override;                   // shown while a turret is selected; its price
    void onDraw(tr::Draw& d) override;          // itself and "$" with the price

  private:
    ControllerLookup controller_;
};

// Removes the selected turret and pays back four fifths of its price.
class SellButton : public HoverableEntity {
  public:
    void fields(tr::FieldVisitor& v) override;  // the hover flag
    void onCreate() override;                   // still frame
    void onLeftRelease() override;              // sells the selected turret
    void onUpdate() override;                   // shown while a turret is selected
    void onDraw(tr::Draw& d) override;          // itself and "$" with the refund

  private:
    ControllerLookup controller_;
};

}  // namespace game
