#pragma once
// Modal message and question dialogs drawn by the game over the frozen last frame. Each runs
// its own small event loop, so the world stands still until the player answers.
#include <functional>
#include <string>

#include "runtime/io/platform.h"
#include "runtime/sdl/desktop_window.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/space/geometry.h"

namespace tr::sdl {

// Where a dialog's panel and buttons stand on the 800x480 screen.
struct DialogLayout {
    Box panel;
    Box yes;  // OK for a message
    Box no;   // unused for a message
};
DialogLayout dialogLayout(bool question);

class SdlDialogs : public Dialogs {
  public:
    SdlDialogs(DesktopWindow& window, SdlRenderer& renderer, SdlAudio& audio)
        : window_(window), renderer_(renderer), audio_(audio) {}
    // The frame shown under the dialog.
    void setFrozenFrame(std::function<const DrawList&()> frame) { frozen_ = std::move(frame); }

    // Told every answer the player gives (a recording writes them down).
    void setAnswerObserver(std::function<void(bool)> f) { onAnswer_ = std::move(f); }

    void message(const std::string& text) override { run(text, false); }
    bool question(const std::string& text) override {
        bool yes = run(text, true);
        if (onAnswer_) onAnswer_(yes);
        return yes;
    }
    // Shown for a moment under the top edge, over whatever frames come (drawNotice).
    void notice(const std::string& text) override;
    // Draws the notice on show, if any, over the frame just drawn.
    void drawNotice();

    // How many dialogs have been shown so far.
    long shown() const { return shown_; }
    // True once the window was closed during a dialog: the game should quit.
    bool closeRequested() const { return closed_; }

  private:
    bool run(const std::string& text, bool question);
    DrawList panel(const std::string& text, bool question, int hovered) const;

    DesktopWindow& window_;
    SdlRenderer& renderer_;
    SdlAudio& audio_;
    std::function<const DrawList&()> frozen_;
    std::function<void(bool)> onAnswer_;
    bool closed_ = false;
    long shown_ = 0;
    std::string notice_;
    Uint32 noticeUntil_ = 0;  // SDL's milliseconds
};

}  // namespace tr::sdl
