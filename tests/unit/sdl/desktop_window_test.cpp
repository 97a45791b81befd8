// The window's fullscreen keys, on SDL's offscreen video driver.
#include "runtime/sdl/desktop_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/unit/sdl/offscreen_window.h"

namespace tr::sdl {
namespace {

SDL_Event keyDown(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    // Zeroing the event leaves key.repeat at 0, so it reads as a fresh press unless a test changes
    // it.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
}

bool fullscreen(const DesktopWindow& w) {
    // The desktop fullscreen flag is made of more than one bit and shares one with plain
    // fullscreen, so the masked value is compared with the whole flag rather than with zero.
    return (SDL_GetWindowFlags(w.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
}

class DesktopWindowTest : public OffscreenWindowTest {
  protected:
    DesktopWindowTest() : OffscreenWindowTest(800, 480) {}
};

TEST_F(DesktopWindowTest, F11AndAltEnterToggleFullscreenPlainEnterDoesNot) {
    DesktopWindow& w = *window_;
    EXPECT_FALSE(fullscreen(w));
    EXPECT_TRUE(w.handleFullscreenKey(keyDown(SDLK_F11)));
    EXPECT_TRUE(fullscreen(w));
    // False means the key was not taken as a fullscreen key, and the window keeps its state.
    EXPECT_FALSE(w.handleFullscreenKey(keyDown(SDLK_RETURN)));  // the game's Enter
    EXPECT_TRUE(fullscreen(w));
    EXPECT_TRUE(w.handleFullscreenKey(keyDown(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(fullscreen(w));
    SDL_Event repeat = keyDown(SDLK_F11);
    repeat.key.repeat = 1;  // holding F11 does not flicker
    EXPECT_FALSE(w.handleFullscreenKey(repeat));
}

}  // namespace
}  // namespace tr::sdl
