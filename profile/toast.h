#pragma once
// The achievement toast: a panel that slides up from under the bottom-left edge, bursts a
// star, chimes and lights its star, rests, and slides away. One class for the eleven kinds,
// which differ only in their title; and the star burst `objStarAnim`.
#include "profile/achievements.h"
#include "runtime/world/entity.h"

namespace game {

class Toast final : public tr::Entity {
  public:
    explicit Toast(const profile::AchievementRow& row) : row_(row) {}

    double starLit = 0;

    void fields(tr::FieldVisitor& v) override {
        v.field("achstar1", starLit);
        v.hidden("slot", slot_);
        v.hidden("lift", lift_);
    }
    void onCreate() override;
    void onTimer(int timer) override;
    void onLeftRelease() override;
    void onEndFrame() override;
    void onDraw(tr::Draw& d) override;

    // How far above its own position it is drawn, so toasts that share a place all read.
    double lift() const { return lift_; }

  private:
    void moveToward(double x, double y);

    const profile::AchievementRow& row_;
    double slot_ = 0;  // eased toward the number of toasts created before it that still show
    double lift_ = 0;
};

// Registers the eleven toast kinds and `objStarAnim`.
void registerToastKinds(tr::World& world);

}  // namespace game
