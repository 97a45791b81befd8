/*
 * Gathers mouse, touch, keyboard and gamepad input into one InputFrame, which take hands out for
 * each game frame. handle updates the frame as events arrive, while the pad's stick and d-pad are
 * read inside take. Mouse, finger and pad share one pointer and one pair of buttons. Button
 * changes pass through press, which lets one change per button into a frame and queues the rest,
 * so a click that begins and ends between two frames is not lost. take must run once per game
 * frame, since each call advances the pad's pointer and those queues by one step.
 */
#include "runtime/sdl/input_collector.h"

#include <algorithm>

#include "runtime/display/screen_fit.h"

namespace tr::sdl {

namespace {

// One game frame: the pad moves the pointer once per frame the game takes.
constexpr double kFrameSeconds = 1.0 / 60;

// The keys the pad's buttons stand for (the aids read them; see aids/aid_keys.h).
bool padKey(Uint8 button, Key& out) {
    // On false, `out` is left unset, so callers must test the result before using it.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_START:
            out = letterKey('p' - 'a');
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = letterKey('q' - 'a');
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = letterKey('e' - 'a');
            return true;
        default:
            return false;
    }
}

bool mapKey(SDL_Keycode code, Key& out) {
    switch (code) {
        case SDLK_SPACE:
            out = Key::Space;
            return true;
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            out = Key::Backspace;
            return true;  // the phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out = Key::Enter;
            return true;
        case SDLK_ESCAPE:
            out = Key::Escape;
            return true;
        case SDLK_LEFT:
            out = Key::Left;
            return true;
        case SDLK_RIGHT:
            out = Key::Right;
            return true;
        case SDLK_UP:
            out = Key::Up;
            return true;
        case SDLK_DOWN:
            out = Key::Down;
            return true;
        default:
            break;
    }
    // SDL's letter and digit keycodes are their ASCII codes, so they run without gaps: SDLK_c
    // gives letter 2.
    if (code >= SDLK_a && code <= SDLK_z) {
        out = letterKey(code - SDLK_a);
        return true;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        out = digitKey(code - SDLK_0);
        return true;
    }
    // SDL orders the keypad 1 to 9 and then 0, so 0 cannot join this range and has its own test.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) {
        out = digitKey(code - SDLK_KP_1 + 1);
        return true;
    }
    if (code == SDLK_KP_0) {
        out = digitKey(0);
        return true;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        out = functionKey(code - SDLK_F1 + 1);
        return true;
    }
    return false;
}

}  // namespace

InputCollector::InputCollector(Pads pads) {
    if (pads == Pads::OpenNow) openPads();
}

void InputCollector::openPads() {
    // SDL counts each start of a subsystem, so it is started only if it is not running yet. Pads
    // already plugged in are then announced by "added" events, and handle opens one from those.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputCollector::~InputCollector() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (joystick_) SDL_JoystickClose(joystick_);
}

// Takes a device index, not an instance id. SDL announces a gamepad both as a joystick and as a
// controller; the guard makes the second event do nothing once the device is open.
void InputCollector::openController(int index) {
    if (controller_ || joystick_) return;  // joystick 1 is the first one plugged in
    if (SDL_IsGameController(index))
        controller_ = SDL_GameControllerOpen(index);
    else
        joystick_ = SDL_JoystickOpen(index);
}

// Takes an instance id, as removal events carry, not the index that openController wants.
void InputCollector::closeController(SDL_JoystickID which) {
    if (joystick_ && SDL_JoystickInstanceID(joystick_) == which) {
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    } else if (controller_ &&
               SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) == which) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        // What the pad held is let go.
        if (padLeft_) press(true, false);
        // An unplugged pad sends no more button events, so without these releases the game would
        // see the button held on. They go through press and so reach the game as ordinary
        // releases.
        if (padRight_) press(false, false);
        padLeft_ = padRight_ = false;
        padInUse_ = false;
        padPointer_ = PadPointer{};
    } else {
        // The device that left was not the one in use, so nothing changes.
        return;
    }
    // Another one still plugged in takes over.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_ && !joystick_; ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) != which) openController(i);
}

// Events from pads other than the open one are ignored. A and B act as the left and right mouse
// buttons; the other mapped buttons become key presses.
void InputCollector::padButton(const SDL_ControllerButtonEvent& e) {
    if (!controller_ ||
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != e.which)
        return;
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    padInUse_ = true;
    if (e.button == SDL_CONTROLLER_BUTTON_A || e.button == SDL_CONTROLLER_BUTTON_B) {
        const bool left = e.button == SDL_CONTROLLER_BUTTON_A;
        (left ? padLeft_ : padRight_) = down;
        placed_ = false;
        press(left, down);
        return;
    }
    Key k;
    // Keys are reported only as pressed, so letting go of a pad button has nothing to record.
    if (down && padKey(e.button, k)) frame_.keysPressed.set(static_cast<size_t>(k));
}

// Needs an open controller; take checks that before calling.
void InputCollector::movePadPointer() {
    auto axis = [&](SDL_GameControllerAxis a) {
        // An axis runs from -32768 to 32767, so the lowest value divides to just under -1 and is
        // clamped.
        return std::clamp(SDL_GameControllerGetAxis(controller_, a) / 32767.0, -1.0, 1.0);
    };
    auto button = [&](SDL_GameControllerButton b) {
        return SDL_GameControllerGetButton(controller_, b) ? 1 : 0;
    };
    // Opposite directions held together cancel: 1 - 1 = 0.
    const int padX =
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    const int padY =
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) - button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    const PadMotion m =
        padPointer_.move(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY), padX,
                         padY, kFrameSeconds);
    // A pad at rest returns here, leaving the pointer wherever the mouse or finger put it.
    if (!m.moved()) return;
    padInUse_ = true;
    placed_ = false;
    // From the middle when the pointer is off the screen (the mouse left the window).
    if (frame_.pointerX < -500) {
        frame_.pointerX = kScreenWidth / 2.0;
        frame_.pointerY = kScreenHeight / 2.0;
    }
    // The pointer stops at the last pixel of the screen, in game coordinates.
    frame_.pointerX = std::clamp(frame_.pointerX + m.x, 0.0, kScreenWidth - 1.0);
    frame_.pointerY = std::clamp(frame_.pointerY + m.y, 0.0, kScreenHeight - 1.0);
}

// Down, up and down again within one frame: the first is applied at once and the other two wait,
// so three frames in a row report a press, a release and a press.
void InputCollector::press(bool left, bool down) {
    ButtonQueue& q = left ? left_ : right_;
    const bool held = left ? frame_.leftDown : frame_.rightDown;
    // The comparison is with the state the button will have once the queue has run out, not the
    // one shown now. A repeat of that state is dropped, such as the pad pressing a button the
    // mouse already holds.
    const bool last = q.waiting.empty() ? held : q.waiting.back();
    if (down == last) return;
    if (q.changedThisFrame)
        q.waiting.push_back(down);
    else
        apply(left, down);
}

// Sets both the lasting held state and the one-frame pressed or released mark, and makes further
// changes in this frame wait.
void InputCollector::apply(bool left, bool down) {
    (left ? left_ : right_).changedThisFrame = true;
    (left ? frame_.leftDown : frame_.rightDown) = down;
    if (left)
        (down ? frame_.leftPressed : frame_.leftReleased) = true;
    else
        (down ? frame_.rightPressed : frame_.rightReleased) = true;
}

// Turns window coordinates into game coordinates; both the window's and the output's size are
// needed because they differ on high-density displays.
void InputCollector::movePointer(double windowX, double windowY, const PointerSpace& s) {
    placed_ = false;
    padInUse_ = false;
    windowToLogical(windowX, windowY, s.windowWidth, s.windowHeight, s.outputWidth, s.outputHeight,
                    frame_.pointerX, frame_.pointerY);
}

bool InputCollector::handle(const SDL_Event& e, const PointerSpace& space) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. The finger events below handle those, so
            // acting here too would count them twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (placed_ && !cursorSeen_) {
                // The window reports where the mouse already is: that is no move yet.
                cursorSeen_ = true;
                // While placed_ holds, the first motion only records the mouse's position. If that
                // is (300, 200), another report of (300, 200) is ignored, and (301, 200) moves the
                // pointer.
                cursorX_ = e.motion.x;
                cursorY_ = e.motion.y;
                return true;
            }
            if (placed_ && e.motion.x == cursorX_ && e.motion.y == cursorY_) return true;
            movePointer(e.motion.x, e.motion.y, space);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // The pointer moves first, so the press lands where the click happened.
            movePointer(e.button.x, e.button.y, space);
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
                press(e.button.button == SDL_BUTTON_LEFT, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The first finger down owns the pointer until it lifts; events from the others are
            // swallowed.
            if (e.type == SDL_FINGERDOWN && !fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
            } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                return true;  // a second finger is not a second pointer
            }
            // Finger positions run from 0 to 1 across the window: 0.5 in a window 800 wide is 400.
            movePointer(e.tfinger.x * space.windowWidth, e.tfinger.y * space.windowHeight, space);
            if (e.type == SDL_FINGERDOWN) press(true, true);
            if (e.type == SDL_FINGERUP) {
                press(true, false);
                fingerDown_ = false;
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            // Off the window nothing is under the pointer, unless a drag is going on.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE && !placed_ && !frame_.leftDown &&
                !frame_.rightDown)
                frame_.pointerX = frame_.pointerY = -1000;
            // False even when the pointer was moved away, so the caller can still act on the
            // window event.
            return false;
        case SDL_KEYDOWN: {
            Key k;
            // The system's key repeat is dropped, so holding a key counts as one press.
            if (e.key.repeat || !mapKey(e.key.keysym.sym, k)) return true;
            frame_.keysPressed.set(static_cast<size_t>(k));
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_JOYDEVICEADDED:
            openController(e.type == SDL_JOYDEVICEADDED ? e.jdevice.which : e.cdevice.which);
            return true;
        // SDL sends this for gamepads too, so it serves both kinds of device.
        case SDL_JOYDEVICEREMOVED:
            closeController(e.jdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            padButton(e.cbutton);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            return true;  // read with the d-pad at each frame
        default:
            return false;
    }
}

// Takes the held buttons from what the devices report now and forgets queued changes. The state is
// set directly rather than through press, so the difference shows up as neither a press nor a
// release. A finger still on the screen is ignored until a new touch begins.
void InputCollector::resyncButtons() {
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    fingerDown_ = false;
    left_ = right_ = ButtonQueue{};
    padLeft_ = controller_ && SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_A);
    padRight_ = controller_ && SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_B);
    frame_.leftDown = (buttons & SDL_BUTTON_LMASK) != 0 || padLeft_;
    frame_.rightDown = (buttons & SDL_BUTTON_RMASK) != 0 || padRight_;
}

InputFrame InputCollector::take() {
    // Done before the frame is copied, so the pad's motion counts in the frame being handed out.
    if (controller_) movePadPointer();
    // A is the pad's left button, so on a pad the joystick button the game reads is Y.
    frame_.joystickButton1 =
        (controller_ && SDL_GameControllerGetButton(controller_, SDL_CONTROLLER_BUTTON_Y)) ||
        (joystick_ && SDL_JoystickGetButton(joystick_, 0));
    InputFrame out = frame_;
    // Pressed and released marks last one frame; held buttons and the pointer carry over to the
    // next.
    frame_.leftPressed = frame_.leftReleased = frame_.rightPressed = frame_.rightReleased = false;
    frame_.keysPressed.reset();
    // The next change of each button that had to wait is the next frame's.
    for (const bool left : {true, false}) {
        ButtonQueue& q = left ? left_ : right_;
        q.changedThisFrame = false;
        if (q.waiting.empty()) continue;
        const bool down = q.waiting.front();
        q.waiting.pop_front();
        // This marks the button as changed for the coming frame, so new events queue behind those
        // still waiting and the order is kept.
        apply(left, down);
    }
    return out;
}

}  // namespace tr::sdl
