#pragma once
// Where the player points for an explanation. A mouse points by resting with no button held;
// a touch screen has no hover, so there a finger held down points, and lifting it ends the
// explanation (the pointer stays where the finger left, but nothing points any more).
#include "runtime/space/geometry.h"

namespace tr {
class World;
}

namespace aids {

// A phone-class device, or a phone or tablet system: the pointer is a finger.
bool touchScreen(tr::World& world);
// The pointer points at something now (resting mouse, or a finger down).
bool pointing(tr::World& world);
// It points inside this box.
bool pointsAt(tr::World& world, const tr::Box& box);

}  // namespace aids
