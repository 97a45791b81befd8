#include "runtime/sdl/desktop_window.h"

#include "runtime/display/screen_fit.h"

namespace tr::sdl {

namespace {
// The default window takes at most this share of the usable desktop.
constexpr double kDesktopShare = 0.85;
}  // namespace

DesktopWindow::~DesktopWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void DesktopWindow::plannedSize(const CommandLine& o, int& width, int& height) {
    width = o.windowWidth;
    height = o.windowHeight;
    if (width != 0) return;
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    defaultWindowSize(usable.w, usable.h, kDesktopShare, width, height);
}

void DesktopWindow::plannedOutputSize(const CommandLine& o, int& width, int& height) {
    SDL_DisplayMode mode;
    if (o.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
        return;
    }
    plannedSize(o, width, height);
}

void DesktopWindow::setHints() {
    // Sprites rasterized at the next half step are brought down with linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

bool DesktopWindow::open(const CommandLine& o, std::string& error) {
    setHints();
    int w = 0, h = 0;
    plannedSize(o, w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Turret Road", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth / 4, kScreenHeight / 4);
    // Timing runs (--measure) want the work per frame, not the wait for the display.
    const Uint32 vsync = o.measure ? 0 : SDL_RENDERER_PRESENTVSYNC;
    if (!o.software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
        // The software renderer's frames go to the window as they are (through shared memory on
        // X11), not through a GPU renderer SDL would otherwise make to show them: without a GPU,
        // the reason to pick this renderer, that one draws the whole window again on the CPU.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        rendererName_ = info.name;
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return true;
}

PointerSpace DesktopWindow::pointerSpace() const {
    PointerSpace s;
    SDL_GetWindowSize(window_, &s.windowWidth, &s.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &s.outputWidth, &s.outputHeight);
    return s;
}

void DesktopWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool DesktopWindow::handleFullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (k != SDLK_F11 && !altEnter) return false;
    toggleFullscreen();
    return true;
}

}  // namespace tr::sdl
