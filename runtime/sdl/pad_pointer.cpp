/*
 * Turns one step of stick or d-pad input into a pointer move: a direction of length one times a
 * speed that grows with the push and the time held.
 */
#include "runtime/sdl/pad_pointer.h"

#include <algorithm>
#include <cmath>

namespace tr::sdl {

PadMotion PadPointer::move(double stickX, double stickY, int padX, int padY, double seconds) {
    double dirX = 0, dirY = 0, push = 0;
    if (padX != 0 || padY != 0) {
        const double length = std::hypot(padX, padY);
        dirX = padX / length;
        dirY = padY / length;
        push = 1;
    } else {
        const double length = std::hypot(stickX, stickY);
        if (length > kDeadZone) {
            dirX = stickX / length;
            dirY = stickY / length;
            // Measured from the dead zone's edge: a deflection of 0.6 gives 0.5, whose square is a
            // quarter.
            push = std::min(1.0, (length - kDeadZone) / (1 - kDeadZone));
        }
    }
    if (push == 0) {
        // Rest restarts the ramp, so the next push begins slowly.
        heldSeconds_ = 0;
        return {};
    }
    heldSeconds_ += seconds;
    const double held = std::min(1.0, heldSeconds_ / kRampSeconds);
    const double ramp = held * held;
    // Squared, so the first half of the stick's travel stays slow enough to aim with.
    const double speed = kCreepSpeed + (kTopSpeed - kCreepSpeed) * push * push * ramp;
    return {dirX * speed * seconds, dirY * speed * seconds};
}

}  // namespace tr::sdl
