#pragma once
// The on-screen button that asks for the next wave; the controller's update consumes the ask.
#include "runtime/world/entity.h"

namespace game {

class NextWaveButton final : public tr::Entity {
  public:
    void onCreate() override;
    void onLeftPress() override;
    void onLeftRelease() override;
    void onTimer(int timer) override;
};

// Registers `btn_nextwave`.
void registerNextWaveButton(tr::World& world);

}  // namespace game
