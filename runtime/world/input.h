#pragma once
// Input as plain data: what the player did in one frame, in logical screen coordinates.
#include <bitset>

#include "runtime/types.h"

namespace tr {

enum class Button { Left, Right };

struct InputFrame {
    double pointerX = -1000;
    double pointerY = -1000;
    // Held state at the end of the frame's input.
    bool leftDown = false;
    bool rightDown = false;
    // Edges that happened in this frame; a press and a release may both happen in one frame.
    bool leftPressed = false;
    bool leftReleased = false;
    bool rightPressed = false;
    bool rightReleased = false;
    std::bitset<static_cast<size_t>(Key::Count)> keysPressed;
    bool joystickButton1 = false;

    bool pressed(Button b) const { return b == Button::Left ? leftPressed : rightPressed; }
    bool released(Button b) const { return b == Button::Left ? leftReleased : rightReleased; }
    // Held in this frame: down now, or pressed in this frame even if released again.
    bool held(Button b) const {
        return b == Button::Left ? (leftDown || leftPressed) : (rightDown || rightPressed);
    }
    bool anyButtonHeld() const { return held(Button::Left) || held(Button::Right); }
    bool keyPressed(Key k) const { return keysPressed.test(static_cast<size_t>(k)); }
};

}  // namespace tr
