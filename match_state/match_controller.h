#pragma once
// The match controller's record, as every other part of the game reaches it through the
// family name `controller`.
#include "common/game_names.h"
#include "runtime/world/entity.h"
#include "runtime/world/kind.h"
#include "runtime/world/road.h"

namespace game {

class MatchController : public tr::Entity {
  public:
    // `road` names the road the match's androids walk; none for a bare record.
    explicit MatchController(const char* road = nullptr) : road_(road) {}

    double money = 400;
    double wave = 0;
    double waveClock = 0;
    double androidsToCome = 0;
    double hitPointBase = 7;
    tr::EntityRef selection;  // the selected turret
    double bonus = 0;

    const char* roadName() const { return road_; }

    void fields(tr::FieldVisitor& v) override {
        v.field("money", money);
        v.field("wave", wave);
        v.field("wave_time", waveClock);
        v.field("wave_enemies", androidsToCome);
        v.field("hax", hitPointBase);
        v.field("ii_select", selection);
        v.field("bonus", bonus);
    }

  private:
    const char* road_;
};

// The running match's controller, or nullptr off a battlefield.
MatchController* matchController(tr::World& world);

// The same answer through the family the after-load step found: for what looks for the
// controller every frame.
MatchController* matchController(tr::World& world, const GameNames& names);

// The road of the running match (the one its controller names), or kNoRoad off a battlefield.
tr::RoadId matchRoad(tr::World& world);

}  // namespace game
