#pragma once
// A turret of any of the six kinds: a preview that follows the pointer until it is placed or
// cancelled, then a placed turret that keeps a target in range and fires at where it will be.
#include "runtime/entity.h"
#include "turrets/turret_kinds.h"

namespace game {

class Turret : public tr::Entity {
  public:
    explicit Turret(const TurretKind& kind) : kind_(kind) {}

    // The turret record.
    double firing = 0;
    tr::EntityRef target;
    double active = 1;
    double coll_path = 1;
    double selected = 0;
    double troll = 50;
    double al = 0;
    double bulletspeed = 0;
    std::string name;
    TurretStats stats;

    // Its kind's row of differences.
    const TurretKind& turretKind() const { return kind_; }

    void fields(tr::FieldVisitor& v) override;
    void onCreate() override;
    void onBeginFrame() override;    // placement test
    void onLeftRelease() override;   // place a preview, select a placed turret
    void onRightRelease() override;  // cancel a preview
    void onUpdate() override;
    void onContact(tr::Entity& other) override;  // a blocking kind under the preview
    void onEndFrame() override;
    void onAnimationEnd() override;
    void onDraw(tr::Draw& d) override;

  private:
    void place();
    void select();
    void aimAndFire();
    void fire(tr::Entity& enemy);
    void pulse();

    const TurretKind& kind_;
};

}  // namespace game
