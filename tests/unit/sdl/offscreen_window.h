#pragma once
// A window on SDL's offscreen video driver with the software renderer, for the tests of the
// desktop platform that need a real renderer but no display. Where SDL cannot start, the test is
// skipped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/sdl/desktop_window.h"

namespace tr::sdl {

class OffscreenWindowTest : public ::testing::Test {
  protected:
    // The window's size in pixels, and the SDL systems started besides video.
    OffscreenWindowTest(int width, int height, Uint32 moreSystems = 0)
        : width_(width), height_(height), systems_(SDL_INIT_VIDEO | moreSystems) {}
    // A fixture that adds its own set-up calls this first and stops when it skipped or failed.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(systems_) != 0) GTEST_SKIP() << SDL_GetError();
        started_ = true;
        CommandLine o;
        o.software = true;
        o.windowWidth = width_;
        o.windowHeight = height_;
        std::string error;
        window_ = std::make_unique<DesktopWindow>();
        ASSERT_TRUE(window_->open(o, error)) << error;
    }
    // Runs after the deriving fixture's members, which may hold the window's renderer, are gone.
    ~OffscreenWindowTest() override {
        window_.reset();
        if (started_) SDL_Quit();
        unsetenv("SDL_VIDEODRIVER");
    }
    bool stopped() const { return IsSkipped() || HasFatalFailure(); }

    std::unique_ptr<DesktopWindow> window_;

  private:
    int width_, height_;
    Uint32 systems_;
    bool started_ = false;
};

}  // namespace tr::sdl
