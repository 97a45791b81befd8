#pragma once
// The hover flag that buttons and enemies keep: 1 in the frames the pointer is over them.
#include "runtime/world/entity.h"

namespace game {

class HoverableEntity : public tr::Entity {
  public:
    double hovered = 0;  // each kind lists it in its record under its own name

    void onBeginFrame() override { hovered = 0; }
    void onPointerOver() override { hovered = 1; }
};

}  // namespace game
