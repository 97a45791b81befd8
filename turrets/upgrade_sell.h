#pragma once
// The two controls that act on the selected turret: upgrade it one level, or sell it.
#include "runtime/entity.h"

namespace game {

class Turret;

// Where both captions stand relative to their button.
inline constexpr double kCaptionDX = -22, kCaptionDY = -60;

// Raises the selected turret one level for a quarter of its price, up to level 5.
class UpgradeButton : public tr::Entity {
  public:
    tr::NumberOrText price = 0.0;  // the next upgrade's price, or the text "0" at level 5
    double in = 0;

    void fields(tr::FieldVisitor& v) override;
    void onCreate() override;
    void onBeginFrame() override;
    void onPointerOver() override;
    void onLeftRelease() override;
    void onUpdate() override;
    void onDraw(tr::Draw& d) override;
};

// Removes the selected turret and pays back four fifths of its price.
class SellButton : public tr::Entity {
  public:
    double in = 0;

    void fields(tr::FieldVisitor& v) override;
    void onCreate() override;
    void onBeginFrame() override;
    void onPointerOver() override;
    void onLeftRelease() override;
    void onUpdate() override;
    void onDraw(tr::Draw& d) override;
};

// The selected turret of the running match, or nullptr.
Turret* selectedTurret(tr::World& world);

}  // namespace game
