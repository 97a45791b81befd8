#pragma once
// The raiders the controller's timers send: two tanks on the road and two aircraft across the
// sky, one class read from its kind's row.
#include "enemies/enemy.h"
#include "enemies/raid_kinds.h"

namespace game {

class Raider final : public Enemy {
  public:
    explicit Raider(const RaidRow& row)
        : Enemy(row.traits),
          row_(row),
          lookFrom_(row.lookFrom ? tr::spriteId(row.lookFrom) : tr::kNoSprite),
          lookTo_(row.lookTo ? tr::spriteId(row.lookTo) : tr::kNoSprite) {}
    const RaidRow& row() const { return row_; }

    void onCreate() override;
    void onTimer(int timer) override;
    void onUpdate() override;
    void onEndOfPath() override;
    void onLeaveScreen() override;
    void onAnimationEnd() override;

  private:
    const RaidRow& row_;
    // Its row's change of look at the end of the first animation, found by name once.
    tr::SpriteId lookFrom_, lookTo_;
};

// Registers `boss_easy`, `hand`, `aircraft` and `stealthcraft`, all members of `enemy_parent`.
void registerRaidKinds(tr::World& world);

}  // namespace game
