// SDL events turned into the game's input frames: edges within one frame, touch counted once,
// keys, and pointer positions mapped to the logical screen.
#include "runtime/sdl/input_collector.h"

#include <gtest/gtest.h>

namespace tr::sdl {
namespace {

class InputCollectorTest : public ::testing::Test {
  protected:
    // A high-density window: 800 x 480 window units over 1600 x 960 pixels.
    PointerSpace space{800, 480, 1600, 960};
    InputCollector input;

    void mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        input.handle(e, space);
    }
    void motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        input.handle(e, space);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e, space);
    }
    void key(SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        input.handle(e, space);
    }
};

TEST_F(InputCollectorTest, PressAndReleaseInOneFrameBothCount) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
    InputFrame f = input.take();
    EXPECT_TRUE(f.leftPressed);
    EXPECT_TRUE(f.leftReleased);
    EXPECT_FALSE(f.leftDown);
    EXPECT_TRUE(f.held(Button::Left));  // the press frame counts as held
    InputFrame next = input.take();
    EXPECT_FALSE(next.leftPressed || next.leftReleased || next.held(Button::Left));
}

TEST_F(InputCollectorTest, HeldButtonStaysDownWithoutNewEdges) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    EXPECT_TRUE(input.take().rightPressed);
    InputFrame f = input.take();
    EXPECT_TRUE(f.rightDown);
    EXPECT_FALSE(f.rightPressed);
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10);
    f = input.take();
    EXPECT_TRUE(f.rightReleased);
    EXPECT_FALSE(f.rightDown);
}

TEST_F(InputCollectorTest, PointerIsInLogicalCoordinatesOnAHighDensityWindow) {
    motion(400, 240);
    InputFrame f = input.take();
    EXPECT_DOUBLE_EQ(f.pointerX, 400);
    EXPECT_DOUBLE_EQ(f.pointerY, 240);
}

TEST_F(InputCollectorTest, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    // What SDL makes up from the same touch.
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 10, SDL_TOUCH_MOUSEID);
    motion(700, 10, SDL_TOUCH_MOUSEID);
    InputFrame f = input.take();
    EXPECT_TRUE(f.leftPressed);
    EXPECT_DOUBLE_EQ(f.pointerX, 200);
    EXPECT_DOUBLE_EQ(f.pointerY, 240);
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 10, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(input.take().leftReleased);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    EXPECT_TRUE(input.take().leftReleased);
}

TEST_F(InputCollectorTest, ASecondFingerIsNotASecondPointer) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 2, 0.9f, 0.9f);
    InputFrame f = input.take();
    EXPECT_TRUE(f.leftDown);
    EXPECT_FALSE(f.leftReleased);
    EXPECT_DOUBLE_EQ(f.pointerX, 400);
}

TEST_F(InputCollectorTest, KeysMapToTheGamesKeysOncePerPress) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_SPACE, Key::Space},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_AC_BACK, Key::Backspace},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_a, letterKey(0)},
        {SDLK_u, letterKey(20)},
        {SDLK_z, Key::Z},
        {SDLK_1, digitKey(1)},
        {SDLK_KP_6, digitKey(6)},
        {SDLK_0, Key::Digit0},
        {SDLK_F1, Key::F1},
        {SDLK_F12, Key::F12},
    };
    for (auto [code, k] : cases) {
        key(code);
        InputFrame f = input.take();
        EXPECT_TRUE(f.keyPressed(k)) << SDL_GetKeyName(code);
        EXPECT_EQ(f.keysPressed.count(), 1u) << SDL_GetKeyName(code);
    }
    key(SDLK_SPACE, 1);  // auto-repeat is not a new press
    key(SDLK_TAB);       // a key the game does not read
    EXPECT_EQ(input.take().keysPressed.count(), 0u);
}

TEST_F(InputCollectorTest, APlacedPointerStaysUntilTheMouseReallyMoves) {
    input.placePointer(300, 200);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input.handle(leave, space);
    motion(100, 100);  // where the mouse already was when the window opened
    motion(100, 100);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 300);
    motion(101, 100);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 101);
}

TEST_F(InputCollectorTest, LeavingTheWindowMovesThePointerOffUnlessDragging) {
    motion(100, 100);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input.handle(leave, space);
    EXPECT_LT(input.take().pointerX, -100);
    motion(100, 100);
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    input.handle(leave, space);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 100);
}

}  // namespace
}  // namespace tr::sdl
