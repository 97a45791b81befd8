#pragma once
// Damage and poison numbers: they rise from the hit and fade out.
#include "runtime/world/entity.h"
#include "runtime/world/world.h"

namespace game {

// How one kind of number looks.
struct NumberStyle {
    const char* kind;
    tr::Color color;
    bool fontByDamage;  // otherwise always the smallest hit font
};

// A number that rises one pixel a frame and fades out over about 100 frames.
class FloatingNumber : public tr::Entity {
  public:
    explicit FloatingNumber(const NumberStyle& style) : style_(style) {}

    double damage = 0;  // the value shown; its creator sets it right after creating it

    void fields(tr::FieldVisitor& v) override { v.field("damage", damage); }
    void onCreate() override;
    void onUpdate() override;
    void onDraw(tr::Draw& d) override;

  private:
    const NumberStyle& style_;
};

// Creates a number of `kind` ("number" or "number_posion") at (x, y) showing `value`.
void showNumber(tr::World& world, const char* kind, double x, double y, double value);

}  // namespace game
