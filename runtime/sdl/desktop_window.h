#pragma once
// The game's window and its renderer: resizable, sized to fit the desktop, high-density aware,
// with desktop fullscreen on F11 and Alt+Enter.
#include <SDL.h>

#include <string>

#include "runtime/command_line.h"
#include "runtime/sdl/input_collector.h"

namespace tr::sdl {

class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // The window size open() asks for.
    static void plannedSize(const CommandLine& options, int& width, int& height);
    // The output the window will most likely have, before it is open (a high-density display
    // may still give more pixels).
    static void plannedOutputSize(const CommandLine& options, int& width, int& height);
    // The hints open() sets, which a caller starting other threads on SDL sets first (SDL's
    // hints are not guarded against a change on one thread while another reads them).
    static void setHints();
    // Opens the window and its renderer; false with `error` set when SDL cannot.
    bool open(const CommandLine& options, std::string& error);
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }
    const std::string& rendererName() const { return rendererName_; }
    // The sizes pointer events are mapped through, read now.
    PointerSpace pointerSpace() const;
    // F11 and Alt+Enter switch fullscreen; true when the event was one of them.
    bool handleFullscreenKey(const SDL_Event& e);
    void toggleFullscreen();

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::string rendererName_;
};

}  // namespace tr::sdl
