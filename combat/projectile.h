#pragma once
// The projectile record that a turret fills right after creating a projectile.
#include "runtime/entity.h"

namespace game {

class Projectile : public tr::Entity {
  public:
    double damage = 0;
    double freeze = 0;
    double freezefor = 0;
    double stunfor = 0;
    double overtime = 0;

    void fields(tr::FieldVisitor& v) override {
        v.field("damage", damage);
        v.field("freeze", freeze);
        v.field("freezefor", freezefor);
        v.field("stunfor", stunfor);
        v.field("overtime", overtime);
    }
};

}  // namespace game
