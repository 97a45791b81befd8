#pragma once
// Turns SDL's events into the game's plain input frames. Touch: the first finger is the
// pointer and its left button; the mouse events SDL makes up from touches are ignored, so a tap
// counts once. A button changes at most once per frame: a release that arrives in the frame of
// its own press (a touchpad's tap, a fast click, a browser's synthetic click) waits for the next
// frame, so every click is held for at least one frame and a control that acts on the press
// sees it before the release undoes it.
#include <SDL.h>

#include <deque>

#include "runtime/world/input.h"

namespace tr::sdl {

// Where events land: the window's size (events are in window units) and the output's (pixels).
struct PointerSpace {
    int windowWidth = 0, windowHeight = 0;
    int outputWidth = 0, outputHeight = 0;
};

class InputCollector {
  public:
    InputCollector();
    ~InputCollector();
    InputCollector(const InputCollector&) = delete;
    InputCollector& operator=(const InputCollector&) = delete;

    // Takes one event; false when it is not an input event.
    bool handle(const SDL_Event& e, const PointerSpace& space);
    // The input for the next frame: held state now and every edge since the last take.
    InputFrame take();
    // Takes the buttons' held state from SDL without edges: after a dialog has eaten the
    // events, a press that began before it may have been released inside it.
    void resyncButtons();
    // Puts the pointer at a logical position until the mouse or a finger moves it (a window
    // that opens away from the mouse hears that the mouse left it; that does not count).
    void placePointer(double x, double y) {
        frame_.pointerX = x;
        frame_.pointerY = y;
        placed_ = true;
        cursorSeen_ = false;
    }
    // What take() would return, without clearing the edges.
    const InputFrame& peek() const { return frame_; }

  private:
    // One mouse button: its changes not yet handed to a frame, oldest first.
    struct ButtonQueue {
        bool changedThisFrame = false;
        std::deque<bool> waiting;  // true: down
    };
    void press(bool left, bool down);
    void apply(bool left, bool down);
    void movePointer(double windowX, double windowY, const PointerSpace& space);
    void openController(int index);

    InputFrame frame_;
    ButtonQueue left_, right_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool placed_ = false;  // the pointer stays put until the mouse really moves
    bool cursorSeen_ = false;
    int cursorX_ = 0, cursorY_ = 0;
    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace tr::sdl
