// The modal dialogs answered by key, click, tap and window close, on SDL's offscreen video
// driver (no display needed).
#include "runtime/sdl/sdl_dialogs.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/unit/sdl/offscreen_window.h"

namespace tr::sdl {
namespace {

class DialogTest : public OffscreenWindowTest {
  protected:
    // Twice the logical size: clicks must be mapped back.
    DialogTest() : OffscreenWindowTest(1600, 960, SDL_INIT_EVENTS) {}
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
        OffscreenWindowTest::SetUp();
        if (stopped()) return;
        renderer_ = std::make_unique<SdlRenderer>(window_->renderer(), "/nonexistent");
        audio_ = std::make_unique<SdlAudio>("/nonexistent/recipes.txt");
        dialogs_ = std::make_unique<SdlDialogs>(*window_, *renderer_, *audio_);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    }
    // A left press and release at a logical point, in window units (the window is doubled).
    void click(double lx, double ly, double releaseX = -1, double releaseY = -1) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(lx * 2);
        e.button.y = static_cast<int>(ly * 2);
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        if (releaseX >= 0) {
            e.button.x = static_cast<int>(releaseX * 2);
            e.button.y = static_cast<int>(releaseY * 2);
        }
        SDL_PushEvent(&e);
    }
    void tap(double lx, double ly) {
        SDL_Event e{};
        e.tfinger.fingerId = 1;
        e.tfinger.x = static_cast<float>(lx / kScreenWidth);
        e.tfinger.y = static_cast<float>(ly / kScreenHeight);
        e.type = SDL_FINGERDOWN;
        SDL_PushEvent(&e);
        e.type = SDL_FINGERUP;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlDialogs> dialogs_;
};

TEST_F(DialogTest, EnterAnswersYesAndEscapeNo) {
    key(SDLK_RETURN);
    EXPECT_TRUE(dialogs_->question("Return to the menu?"));
    key(SDLK_ESCAPE);
    EXPECT_FALSE(dialogs_->question("Return to the menu?"));
    key(SDLK_RETURN);
    dialogs_->message("Game Saved");  // returns once dismissed
    EXPECT_FALSE(dialogs_->closeRequested());
}

TEST_F(DialogTest, ClickOnAButtonAnswersWithIt) {
    const DialogLayout l = dialogLayout(true);
    click(l.yes.centerX(), l.yes.centerY());
    EXPECT_TRUE(dialogs_->question("?"));
    click(l.no.centerX(), l.no.centerY());
    EXPECT_FALSE(dialogs_->question("?"));
}

TEST_F(DialogTest, OnlyAPressAndReleaseOnTheSameButtonAnswers) {
    const DialogLayout l = dialogLayout(true);
    // Pressed off the buttons and released on Yes: no answer yet; then No is clicked.
    click(10, 10, l.yes.centerX(), l.yes.centerY());
    click(l.no.centerX(), l.no.centerY());
    EXPECT_FALSE(dialogs_->question("?"));
}

TEST_F(DialogTest, TapOnAButtonAnswersWithIt) {
    const DialogLayout l = dialogLayout(true);
    tap(l.no.centerX(), l.no.centerY());
    EXPECT_FALSE(dialogs_->question("?"));
    tap(l.yes.centerX(), l.yes.centerY());
    EXPECT_TRUE(dialogs_->question("?"));
    const DialogLayout m = dialogLayout(false);
    tap(m.yes.centerX(), m.yes.centerY());
    dialogs_->message("Coming Soon!");
}

TEST_F(DialogTest, ClosingTheWindowAnswersNoAndLaterDialogsReturnAtOnce) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(dialogs_->question("?"));
    EXPECT_TRUE(dialogs_->closeRequested());
    dialogs_->message("Game Paused");  // no event is queued: it must not wait
    EXPECT_FALSE(dialogs_->question("?"));
}

}  // namespace
}  // namespace tr::sdl
