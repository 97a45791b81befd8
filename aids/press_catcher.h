#pragma once
// Keeps a press on an aid's control from reaching the game: the press, the button held after
// it and its release are taken out of the frames' input, so no entity and no controller sees
// a click that was meant for the aid.
#include "runtime/space/geometry.h"
#include "runtime/world/input.h"

namespace aids {

class PressCatcher {
  public:
    // True in the frame of a left press inside `area` while `active`; from then on until the
    // release, the left button is hidden from the input.
    bool catchPress(tr::InputFrame& in, const tr::Box& area, bool active);
    // Between a caught press and its release.
    bool holding() const { return holding_; }

  private:
    bool holding_ = false;
};

}  // namespace aids
