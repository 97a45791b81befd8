/*
 * Tells from the device and this frame's held buttons whether the player points at anything, and
 * then whether the pointer lies in a given box.
 */
#include "aids/pointing.h"

#include "runtime/world/world.h"

namespace aids {

bool touchScreen(tr::World& world) {
    const tr::Device& d = world.device();
    return d.deviceClass() == tr::DeviceClass::Phone || d.os() != tr::Os::Other;
}

bool pointing(tr::World& world) {
    const tr::InputFrame& in = world.input();
    // On a touch screen a right button held along with the left ends the pointing.
    return touchScreen(world) ? in.held(tr::Button::Left) && !in.held(tr::Button::Right)
                              : !in.anyButtonHeld();
}

bool pointsAt(tr::World& world, const tr::Box& box) {
    const tr::InputFrame& in = world.input();
    return pointing(world) && box.contains(in.pointerX, in.pointerY);
}

}  // namespace aids
