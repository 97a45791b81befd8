#pragma once
// The match controller's record, as every other part of the game reaches it through the
// family name `controller`.
#include "runtime/entity.h"

namespace game {

class MatchController : public tr::Entity {
public:
    double money = 400;
    double wave = 0;
    double wave_time = 0;
    double wave_enemies = 0;
    double hax = 7;
    tr::EntityRef ii_select;
    double bonus = 0;

    void fields(tr::FieldVisitor& v) override {
        v.field("money", money);
        v.field("wave", wave);
        v.field("wave_time", wave_time);
        v.field("wave_enemies", wave_enemies);
        v.field("hax", hax);
        v.field("ii_select", ii_select);
        v.field("bonus", bonus);
    }
};

// The running match's controller, or nullptr off a battlefield.
MatchController* matchController(tr::World& world);

}  // namespace game
