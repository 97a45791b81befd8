#pragma once
// Toasts granted together share one place; each later one is drawn a panel higher, so every
// title can be read. Only the drawing moves: positions, timing and sound stay as they are.
#include "runtime/world/world.h"

namespace game::toast_stack {

// The family every toast kind belongs to.
inline constexpr const char* kFamily = "achievement_toast";

// How many toasts created before `toast` are still alive.
int slotOf(const tr::World& world, const tr::Entity& toast);
// `slot` one frame further toward `target`: a toast below that goes lets the ones above settle
// down smoothly instead of jumping.
double easeSlot(double slot, double target);
// Pixels above its position a toast at `y` in `slot` is drawn: a full panel step once it has
// risen to its resting height, less while it is still under the edge, so a stack slides in
// and out together from below the screen.
double liftFor(double slot, double y);

}  // namespace game::toast_stack
