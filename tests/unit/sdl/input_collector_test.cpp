// SDL events turned into the game's input frames: one change per button and frame, touch
// counted once, keys, and pointer positions mapped to the logical screen.
#include "runtime/sdl/input_collector.h"

#include <gtest/gtest.h>

namespace tr::sdl {
namespace {

// Each helper fills in a zeroed SDL_Event and hands it straight to the collector, so most tests
// need neither SDL's queue nor a real window. Events sent between two calls of take() belong to
// the same gap between frames, so where a test places take() decides what it checks. GoogleTest
// builds a new fixture for each test, so no button or pointer state carries over.
class InputCollectorTest : public ::testing::Test {
  protected:
    // A high-density window: 800 x 480 window units over 1600 x 960 pixels.
    PointerSpace space{800, 480, 1600, 960};
    InputCollector input;

    // Positions are in window units, not pixels. Passing SDL_TOUCH_MOUSEID as which marks the
    // event as one SDL derived from a touch; the default 0 stands for an ordinary mouse.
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
    // SDL gives touch positions as fractions of the window, so x = 0.25 on this 800-unit window is
    // 200.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.handle(e, space);
    }
    // Only key-down events are sent, never key-up, so a test sending several keys relies on each
    // take() clearing the presses it reported.
    void key(SDL_Keycode k, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        input.handle(e, space);
    }
};

TEST_F(InputCollectorTest, AReleaseInThePressFrameWaitsForTheNextFrame) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
    InputFrame f = input.take();
    EXPECT_TRUE(f.leftPressed);
    EXPECT_FALSE(f.leftReleased);
    EXPECT_TRUE(f.leftDown);
    InputFrame next = input.take();
    EXPECT_FALSE(next.leftPressed);
    EXPECT_TRUE(next.leftReleased);
    EXPECT_FALSE(next.leftDown);
    // A third frame shows that nothing is still waiting and the button has not stuck.
    EXPECT_FALSE(input.take().anyButtonHeld());
}

// Each button changes at most once a frame, in the order its changes came, however many
// arrive between two frames; the other button is not held back by it.
TEST_F(InputCollectorTest, ADoubleClickInOneFrameIsPlayedOutOverFourFrames) {
    // Five changes arrive before the first frame: left down, up, down, up, then right down.
    for (int i = 0; i < 2; ++i) {
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
    }
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100);
    struct Expected {
        bool pressed, released, down, rightPressed;
    };
    // The first frame carries the first left press and the right press together. The left button's
    // other three changes take frames two to four, and the fifth shows that none remain.
    // rightPressed is true once, while rightDown holds throughout because no right release is
    // sent.
    const Expected frames[] = {{true, false, true, true},
                               {false, true, false, false},
                               {true, false, true, false},
                               {false, true, false, false},
                               {false, false, false, false}};
    for (const Expected& e : frames) {
        const InputFrame f = input.take();
        EXPECT_EQ(f.leftPressed, e.pressed);
        EXPECT_EQ(f.leftReleased, e.released);
        EXPECT_EQ(f.leftDown, e.down);
        EXPECT_EQ(f.rightPressed, e.rightPressed);
        EXPECT_TRUE(f.rightDown);
    }
}

TEST_F(InputCollectorTest, AQuickTapIsHeldForOneFrameToo) {
    finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    // Each take() is a frame of its own: the first must still see the finger down although it has
    // already lifted, and the second gets the release.
    EXPECT_TRUE(input.take().leftDown);
    EXPECT_TRUE(input.take().leftReleased);
}

// A press and a release pushed into SDL's own queue together, as a touchpad's tap reaches the
// window, and read out in one go as the window's loop does between two frames.
TEST_F(InputCollectorTest, AClickFromSdlsEventQueueLastsAFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops whatever is already queued, so that the count below covers just the two events pushed
    // here.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 370;
    e.button.y = 226;
    // SDL_PushEvent copies the event, so one variable serves for both. It returns 1 only when the
    // event was queued; 0 means a filter dropped it.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e.type = type;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    SDL_Event got;
    int buttonEvents = 0;
    while (SDL_PollEvent(&got)) {
        if (got.type == SDL_MOUSEBUTTONDOWN || got.type == SDL_MOUSEBUTTONUP) ++buttonEvents;
        input.handle(got, space);
    }
    // Confirms that both events came through the queue, so a failure further down points to the
    // collector and not to a lost event.
    EXPECT_EQ(buttonEvents, 2);
    const InputFrame press = input.take();
    EXPECT_TRUE(press.leftPressed);
    EXPECT_FALSE(press.leftReleased);
    EXPECT_DOUBLE_EQ(press.pointerX, 370);
    const InputFrame release = input.take();
    EXPECT_TRUE(release.leftReleased);
    EXPECT_FALSE(release.leftDown);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(InputCollectorTest, HeldButtonStaysDownWithoutNewEdges) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    EXPECT_TRUE(input.take().rightPressed);
    // Pressed and released mark the frame of a change, while down lasts as long as the button is
    // held.
    InputFrame f = input.take();
    EXPECT_TRUE(f.rightDown);
    EXPECT_FALSE(f.rightPressed);
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10);
    f = input.take();
    EXPECT_TRUE(f.rightReleased);
    EXPECT_FALSE(f.rightDown);
}

TEST_F(InputCollectorTest, PointerIsInLogicalCoordinatesOnAHighDensityWindow) {
    // The middle of the window in window units. Scaled by the 1600 x 960 pixel size instead, it
    // would come out as (200, 120).
    motion(400, 240);
    InputFrame f = input.take();
    EXPECT_DOUBLE_EQ(f.pointerX, 400);
    EXPECT_DOUBLE_EQ(f.pointerY, 240);
}

TEST_F(InputCollectorTest, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    // What SDL makes up from the same touch.
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 700, 10, SDL_TOUCH_MOUSEID);
    // The derived events sit at (700, 10) while the finger is at (0.25 * 800, 0.5 * 480) = (200,
    // 240), so the position shows which source moved the pointer.
    motion(700, 10, SDL_TOUCH_MOUSEID);
    InputFrame f = input.take();
    EXPECT_TRUE(f.leftPressed);
    EXPECT_DOUBLE_EQ(f.pointerX, 200);
    EXPECT_DOUBLE_EQ(f.pointerY, 240);
    // The derived release comes while the finger is still down; it must not let go of the button,
    // which only the finger's own lift does.
    mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 700, 10, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(input.take().leftReleased);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    EXPECT_TRUE(input.take().leftReleased);
}

TEST_F(InputCollectorTest, ASecondFingerIsNotASecondPointer) {
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    // If this finger were followed, the pointer would be at 0.9 * 800 = 720 instead of 400, and
    // its lift would release the button the first finger holds.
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
        // A count of one shows that the key set nothing besides its own entry and that the
        // previous case's key is gone.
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
    // Neither motion changes the mouse's position: the first only tells where it rests and the
    // second repeats it, so the placed pointer stays at 300.
    motion(100, 100);  // where the mouse already was when the window opened
    motion(100, 100);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 300);
    // One unit away from the resting position is enough to count as a move.
    motion(101, 100);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 101);
}

TEST_F(InputCollectorTest, LeavingTheWindowMovesThePointerOffUnlessDragging) {
    motion(100, 100);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    input.handle(leave, space);
    // The pointer must end up well outside the screen, not stay at its last position of 100.
    EXPECT_LT(input.take().pointerX, -100);
    motion(100, 100);
    // With the button held, the same leave event must keep the pointer where it was, so a drag
    // across the window's edge is not broken off.
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    input.handle(leave, space);
    EXPECT_DOUBLE_EQ(input.take().pointerX, 100);
}

}  // namespace
}  // namespace tr::sdl
