// A gamepad through SDL's virtual joystick, as the window's input collector hears it: the
// stick and d-pad move the pointer, A and B are the buttons, Start and the shoulders the aids'
// keys, Y the game's joystick button; pads come and go while it runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/input_collector.h"

namespace tr::sdl {
namespace {

class GamepadInput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        input_ = std::make_unique<InputCollector>();
        plug();
    }
    void TearDown() override {
        if (pad_) SDL_JoystickClose(pad_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        input_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    void plug() {
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index_, 0) << SDL_GetError();
        pad_ = SDL_JoystickOpen(index_);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        pump();
    }
    void unplug() {
        SDL_JoystickClose(pad_);
        pad_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        index_ = -1;
        pump();
    }
    // Hands SDL's queued events to the collector, as the window's loop does each frame.
    void pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_->handle(e, space_);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad_, b, down ? 1 : 0);
        pump();
    }
    void stick(double x, double y) {
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y * 32767));
        pump();
    }
    InputFrame frames(int n) {
        InputFrame f;
        for (int i = 0; i < n; ++i) f = input_->take();
        return f;
    }

    PointerSpace space_{800, 480, 800, 480};
    std::unique_ptr<InputCollector> input_;
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(GamepadInput, TheStickAndDpadMoveThePointerFromTheMiddle) {
    InputFrame f = input_->take();
    EXPECT_FALSE(input_->padPointerShown());
    stick(1, 0);
    f = frames(30);
    EXPECT_GT(f.pointerX, 500);
    EXPECT_DOUBLE_EQ(f.pointerY, 240);
    EXPECT_TRUE(input_->padPointerShown());
    // Held on, it stops at the screen's edge.
    f = frames(120);
    EXPECT_DOUBLE_EQ(f.pointerX, 799);
    stick(0, 0);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    const double y = frames(1).pointerY;
    f = frames(20);
    EXPECT_LT(f.pointerY, y);
    EXPECT_DOUBLE_EQ(f.pointerX, 799);
    button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    // The mouse takes the pointer back, and the pad's cursor goes.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 100;
    input_->handle(e, space_);
    EXPECT_FALSE(input_->padPointerShown());
    EXPECT_DOUBLE_EQ(input_->take().pointerX, 100);
}

TEST_F(GamepadInput, ButtonsAreThePointersButtonsTheAidsKeysAndTheJoystickButton) {
    button(SDL_CONTROLLER_BUTTON_A, true);
    InputFrame f = input_->take();
    EXPECT_TRUE(f.leftPressed);
    EXPECT_FALSE(f.joystickButton1);  // A is a click, not a wave call
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_TRUE(input_->take().leftReleased);
    button(SDL_CONTROLLER_BUTTON_B, true);
    button(SDL_CONTROLLER_BUTTON_B, false);
    f = input_->take();
    EXPECT_TRUE(f.rightPressed);
    EXPECT_TRUE(input_->take().rightReleased);  // a quick press is still held for a frame

    struct {
        SDL_GameControllerButton button;
        char key;
    } const keys[] = {{SDL_CONTROLLER_BUTTON_START, 'p'},
                      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 'q'},
                      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 'e'}};
    for (const auto& k : keys) {
        button(k.button, true);
        f = input_->take();
        EXPECT_TRUE(f.keyPressed(letterKey(k.key - 'a'))) << k.key;
        EXPECT_EQ(f.keysPressed.count(), 1u) << k.key;
        button(k.button, false);
        EXPECT_TRUE(input_->take().keysPressed.none()) << k.key;
    }
    button(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_TRUE(input_->take().joystickButton1);
    EXPECT_TRUE(input_->take().joystickButton1);  // read as held
    button(SDL_CONTROLLER_BUTTON_Y, false);
    EXPECT_FALSE(input_->take().joystickButton1);
}

TEST_F(GamepadInput, PulledOutWhileHeldLetsGoAndAPadPluggedInAgainWorks) {
    button(SDL_CONTROLLER_BUTTON_A, true);
    stick(0, 1);
    EXPECT_TRUE(frames(5).leftDown);
    unplug();
    InputFrame f = input_->take();
    EXPECT_TRUE(f.leftReleased);
    EXPECT_FALSE(f.leftDown);
    EXPECT_FALSE(input_->padPointerShown());
    const double y = f.pointerY;
    EXPECT_DOUBLE_EQ(frames(10).pointerY, y);  // nothing moves it any more

    plug();
    stick(0, -1);
    EXPECT_LT(frames(10).pointerY, y);
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input_->take().leftPressed);
}

}  // namespace
}  // namespace tr::sdl
