#pragma once
// The wave enemy: walks its difficulty's road and costs a life at its end; and the wings that
// follow an enemy around.
#include "common/kind_cast.h"
#include "enemies/enemy.h"

namespace game {

class Android final : public Enemy {
  public:
    Android() : Enemy(kAndroidTraits) {}
    void onCreate() override;
    void onUpdate() override;
    void onEndOfPath() override { leak(); }
};

// `fly`: wings drawn over the enemy nearest to where they were created.
class Wings final : public tr::Entity {
  public:
    tr::EntityRef origin;

    void fields(tr::FieldVisitor& v) override { v.field("origin", origin); }
    void onCreate() override;
    void onUpdate() override;
    void onDraw(tr::Draw& d) override;

  private:
    KindCast<Enemy> origin_;  // the wings look up their enemy every frame
};

// Registers `android_easy` and `fly`.
void registerAndroidKinds(tr::World& world);

}  // namespace game
