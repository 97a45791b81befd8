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
    explicit UpgradeButton(const GameNames& names) : names_(names) {}

    tr::NumberOrText price = 0.0;  // the next upgrade's price, or the text "0" at level 5

    void fields(tr::FieldVisitor& v) override;  // price and hover flag
    void onCreate() override;                   // still frame, no price yet
    void onLeftRelease() override;              // upgrades the selected turret
    void onUpdate() override;                   // shown while a turret is selected; its price
    void onDraw(tr::Draw& d) override;          // itself and "$" with the price

  private:
    const GameNames& names_;
};

// Removes the selected turret and pays back four fifths of its price.
class SellButton : public HoverableEntity {
  public:
    explicit SellButton(const GameNames& names) : names_(names) {}

    void fields(tr::FieldVisitor& v) override;  // the hover flag
    void onCreate() override;                   // still frame
    void onLeftRelease() override;              // sells the selected turret
    void onUpdate() override;                   // shown while a turret is selected
    void onDraw(tr::Draw& d) override;          // itself and "$" with the refund

  private:
    const GameNames& names_;
};

}  // namespace game
