#pragma once
// The enemy record every enemy kind carries, and what all enemies share: hover, health bar,
// status effects, poison ticks and the death in the enemy's next update.
#include "common/hoverable.h"
#include "runtime/world/entity.h"

namespace game {

// What differs between enemy kinds (one row per kind; the android's row is kAndroidTraits).
struct EnemyTraits {
    double hpPerHitPointBase = 1;  // hp and maxhp at creation: this x the controller's `hax`
    double walkSpeed = 1.5;
    int poisonRunEnd = 8;  // a poison run ends when its ticks reach this
    const char* killCounter = "soldiercounter";
    const char* debrisKind = "android_e";
    double debrisSpeed = 2;
    const char* explosionKind = nullptr;  // created at death beside the debris; none for androids
    bool androidBounty = true;            // ceil(wave / 3 + 6); otherwise wave + bountyAddend
    double bountyAddend = 0;
    const char* frostOverlay = nullptr;  // drawn over the body while frozen
    const char* achievement = nullptr;   // granted at the first kill ("Ach1", "Ach2")
    const char* toastKind = nullptr;
};

class Enemy : public HoverableEntity {
  public:
    explicit Enemy(const EnemyTraits& traits)
        : traits_(traits),
          frostOverlay_(traits.frostOverlay ? tr::spriteId(traits.frostOverlay) : tr::kNoSprite) {}

    // The enemy record.
    double hp = 0;
    double maxhp = 0;
    double walkSpeed = 0;
    double frozen = 0;
    double stunned = 0;
    double poison = 0;
    double poisonTicks = 0;  // ticks of the running poison run; 0 while none runs
    double hitFrom = 0;

    const EnemyTraits& traits() const { return traits_; }

    void fields(tr::FieldVisitor& v) override;  // enemy.cpp
    void onTimer(int timer) override;   // enemy_damage.cpp: 0 ends slow and stun, 1 ticks poison
    void onDraw(tr::Draw& d) override;  // enemy.cpp: body, frost overlay, health bar

  protected:
    // Fills the record at creation from the traits and the controller's hitPointBase (enemy.cpp).
    void initRecord();
    // The death step: if hp <= 0, counter, debris, bounty, the all-time gold and removal
    // (enemy_damage.cpp). Returns true when the enemy died in this update.
    bool dieIfOutOfHitPoints();
    // Frost flakes while `frozen` is exactly 1 (enemy_damage.cpp).
    void shedFrost();
    // Starts a poison run when poisoned and none runs (enemy_damage.cpp).
    void startPoison();
    // A leak: one life lost, removal, the sound (enemy.cpp).
    void leak();

  private:
    const EnemyTraits& traits_;
    tr::SpriteId frostOverlay_;  // its traits' overlay, found by name once: drawn while frozen
};

// The android's constants.
extern const EnemyTraits kAndroidTraits;

// A poison run ticks every kPoisonTickFrames; each tick takes floor(poison / kPoisonDose).
inline constexpr double kPoisonTickFrames = 30;
inline constexpr double kPoisonDose = 8;

}  // namespace game
