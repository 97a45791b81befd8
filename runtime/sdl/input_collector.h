#pragma once
// Turns SDL's events into the game's plain input frames. Touch: the first finger is the
// pointer and its left button; the mouse events SDL makes up from touches are ignored, so a tap
// counts once. A button changes at most once per frame: a release that arrives in the frame of
// its own press (a touchpad's tap, a fast click, a browser's synthetic click) waits for the next
// frame, so every click is held for at least one frame and a control that acts on the press
// sees it before the release undoes it.
// A gamepad (SDL's game-controller interface, the page's gamepads in the browser) is a
// pointer too: its left stick and d-pad move it, A is the left button and B the right one,
// Start is the P key, the shoulder buttons Q and E (the aids' keys for the pause control and
// the build bar's kinds), and Y the joystick button the game reads. The first pad plugged in
// is the one read; another takes over when it is pulled out.
#include <SDL.h>

#include <deque>

#include "runtime/sdl/pad_pointer.h"
#include "runtime/world/input.h"

namespace tr::sdl {

// Where events land: the window's size (events are in window units) and the output's (pixels).
struct PointerSpace {
    int windowWidth = 0, windowHeight = 0;
    int outputWidth = 0, outputHeight = 0;
};

class InputCollector {
  public:
    // When SDL starts looking for gamepads (a few milliseconds): at once, or at openPads(), so
    // a window can show its first frame before.
    enum class Pads { OpenNow, OpenLater };
    explicit InputCollector(Pads pads = Pads::OpenNow);
    ~InputCollector();
    // Starts SDL's gamepad support; the pads plugged in arrive as events. Once is enough.
    static void openPads();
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
    // Whether the pointer is the gamepad's now (it moved it or pressed a button since the
    // mouse or a finger last did), so the window draws it as a cursor.
    bool padPointerShown() const { return padInUse_ && controller_; }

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
    void closeController(SDL_JoystickID which);
    void padButton(const SDL_ControllerButtonEvent& e);
    void movePadPointer();

    InputFrame frame_;
    ButtonQueue left_, right_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool placed_ = false;  // the pointer stays put until the mouse really moves
    bool cursorSeen_ = false;
    int cursorX_ = 0, cursorY_ = 0;
    SDL_GameController* controller_ = nullptr;
    SDL_Joystick* joystick_ = nullptr;
    PadPointer padPointer_;
    bool padInUse_ = false;
    bool padLeft_ = false, padRight_ = false;  // buttons the pad holds down
};

}  // namespace tr::sdl
