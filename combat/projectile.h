#pragma once
// The projectile record that a turret fills right after creating a projectile.
#include "runtime/world/entity.h"

namespace game {

class Projectile : public tr::Entity {
  public:
    double damage = 0;
    double freeze = 0;
    double freezeFrames = 0;
    double stunFrames = 0;
    double poison = 0;

    void fields(tr::FieldVisitor& v) override {
        v.field("damage", damage);
        v.field("freeze", freeze);
        v.field("freezefor", freezeFrames);
        v.field("stunfor", stunFrames);
        v.field("overtime", poison);
    }
};

}  // namespace game
