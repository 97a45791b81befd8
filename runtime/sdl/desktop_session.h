#pragma once
// Start-up of the windowed game: the window (the sound opens on a thread of its own meanwhile),
// then the renderer, the services and storage, the dialogs, and the world with the game
// declared, its first screen open and any --script replayed. Each part lives as long as the
// session.
#include <fstream>
#include <future>
#include <memory>
#include <string>

#include "runtime/display/frame_times.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/desktop_clock.h"
#include "runtime/sdl/desktop_window.h"
#include "runtime/sdl/input_collector.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_dialogs.h"
#include "runtime/sdl/sdl_renderer.h"

namespace tr {
class Recording;
}

namespace tr::sdl {

class DesktopSession {
  public:
    DesktopSession();
    ~DesktopSession();
    // Opens everything; 0 when the game is ready to play, else the exit code (the fault is
    // already reported on standard error).
    int start(const CommandLine& options, const DesktopGame& game, const Clock& clock);

    DesktopWindow& window() { return window_; }
    SdlRenderer& renderer();
    SdlAudio& audio();
    SdlDialogs& dialogs();
    InputCollector& input();
    World& world();
    const StartupTimes& startupTimes() const { return times_; }
    // What --record writes to, or nullptr.
    Recording* recording();

  private:
    struct Parts;
    bool startRecording(const CommandLine& options);
    DesktopWindow window_;
    std::future<void> fontsAhead_;  // the font files, looked for while the window opens
    std::unique_ptr<Parts> parts_;  // built once the window is open
    StartupTimes times_;
    std::unique_ptr<std::ofstream> recordFile_;
    std::unique_ptr<Recording> recording_;
};

}  // namespace tr::sdl
