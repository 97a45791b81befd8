#pragma once
// A turret of any of the six kinds: a preview that follows the pointer until it is placed or
// cancelled, then a placed turret that keeps a target in range and fires at where it will be.
#include "common/game_names.h"
#include "runtime/world/entity.h"
#include "turrets/target_choice.h"
#include "turrets/turret_kinds.h"
#include "turrets/turret_rules.h"

namespace game {

class Turret : public tr::Entity {
  public:
    // A turret of the kind that `kind` describes, in the world whose names are `names`.
    Turret(const TurretKind& kind, const GameNames& names);

    double cooldown = 0;      // frames since the last shot; 0 means ready
    tr::EntityRef target;     // the enemy aimed at
    double active = 1;        // 0 while a preview
    double blocked = 1;       // 1 while the preview may not be placed
    double selected = 0;      // 1 on the selected turret
    double pulse = 50;        // 0 to 100: the level number's and range circle's opacity
    double pulseFalling = 0;  // 1 while the pulse falls
    double shotSpeed = 0;     // speed given to each shot
    std::string name;         // display name of the kind
    TurretStats stats;        // what upgrades rewrite: damage, range, rate, price, level...
    // The player's choice of target (see target_choice.h): "nearest" unless the player
    // changes it.
    std::string targeting = kTargetChoiceNames[0];

    // Its kind's row of differences.
    const TurretKind& turretKind() const { return kind_; }

    void fields(tr::FieldVisitor& v) override;   // the record, by the names the game uses
    void onCreate() override;                    // the kind's start values
    void onBeginFrame() override;                // placement test
    void onLeftRelease() override;               // place a preview, select a placed turret
    void onRightRelease() override;              // cancel a preview
    void onUpdate() override;                    // follow the pointer, or aim and fire; pulse
    void onContact(tr::Entity& other) override;  // a blocking kind under the preview
    void onEndFrame() override;                  // animation rate back to half speed
    void onAnimationEnd() override;              // back to the idle look after a shot
    void onDraw(tr::Draw& d) override;           // preview look or placed look

  private:
    void aimAndFire();
    void fire(tr::Entity& enemy);
    void stepPulse();

    const TurretKind& kind_;
    // The placement test and the aim look for road markers, turrets and enemies every frame.
    const GameNames& names_;
    // Its kind's looks, found by name once: every frame draws them.
    tr::SpriteId idleSprite_, attackSprite_, baseSprite_;
    DirectionMemo aim_;  // the angle toward the target, worked out again when either moved
};

}  // namespace game
