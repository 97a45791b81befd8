#pragma once
#include "runtime/world/entity.h"

namespace game {

// The title logo: one of its two frames by system, never animated.
class Logo : public tr::Entity {
  public:
    void onCreate() override;
};

// The title screen's backdrop, drawn plainly under the menu.
class TitleBackdrop final : public tr::Entity {};

}  // namespace game
