#include "runtime/sdl/desktop_loop.h"

#include <cstdio>

#include "runtime/display/frame_pacer.h"
#include "runtime/display/screen_fit.h"
#include "runtime/save/state_hash.h"
#include "runtime/script/recording.h"
#include "runtime/sdl/pad_cursor.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/world/paced_frames.h"

namespace tr::sdl {

namespace {

// Time per displayed frame spent rasterizing sprites ahead of their first use.
constexpr double kPreloadBudgetMs = 3;

// M mutes and unmutes the window's sound; the game reads no such key.
bool isMuteKey(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_m && !e.key.repeat &&
           !(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

// False once the window is closed.
bool handleEvents(DesktopSession& s) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            open = false;
        else if (isMuteKey(e))
            s.audio().setMuted(!s.audio().muted());
        else if (!s.window().handleFullscreenKey(e))
            s.input().handle(e, s.window().pointerSpace());
    }
    return open;
}

// A left press and its release at a logical point, queued together the way a touchpad's tap
// reaches the window: both come out of one poll, between two frames. The mouse is moved there
// first, so the window's own reports of where it is agree with the click.
void pushClick(SDL_Window* window, const PointerSpace& space, double x, double y) {
    const ScreenFit fit = fitScreen(space.outputWidth, space.outputHeight);
    const double perPixel =
        space.outputWidth > 0 ? static_cast<double>(space.windowWidth) / space.outputWidth : 1;
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>((x * fit.scale + fit.offsetX) * perPixel);
    e.button.y = static_cast<Sint32>((y * fit.scale + fit.offsetY) * perPixel);
    SDL_WarpMouseInWindow(window, e.button.x, e.button.y);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e.type = type;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

}  // namespace

int runLoop(DesktopSession& s, const CommandLine& o, const Clock& clock) {
    World& world = s.world();
    Recording* recording = s.recording();
    SdlDialogs& dialogs = s.dialogs();
    SdlRenderer& renderer = s.renderer();
    DesktopWindow& window = s.window();
    int exitCode = 0;
    // --frames runs one game frame per drawn frame, as fast as it can: the same frames
    // whatever the machine, for screenshots and timings.
    const bool fixedRun = o.frames > 0;
    FrameTimes times;
    bool running = true, firstShown = false;
    FramePacer pacer(window.vsync());
    double last = clock.seconds();
    long stepped = 0;
    while (running) {
        const double loopStart = clock.seconds();
        // After the first frame, when the events of the window's opening have been read.
        if (o.click && stepped == 1)
            pushClick(window.window(), window.pointerSpace(), o.clickX, o.clickY);
        running = handleEvents(s);
        s.audio().pump();
        const double now = clock.seconds();
        const int due = fixedRun ? 1 : pacer.advance(now - last);
        last = now;
        int steps = 0;
        if (running) {
            const long dialogsBefore = dialogs.shown();
            // Each due frame runs the world's pace in whole game frames (2x, 3x).
            steps = runPacedFrames(
                world, due,
                [&] {
                    const InputFrame in = s.input().take();
                    if (recording) recording->frame(in);
                    return in;
                },
                [&] {
                    ++stepped;
                    if (dialogs.shown() != dialogsBefore) {
                        // The game stood still while the dialog was up: no catching up after.
                        s.input().resyncButtons();
                        pacer.reset();
                        last = clock.seconds();
                        return true;
                    }
                    if (dialogs.closeRequested() || world.quitRequested()) running = false;
                    return !running;
                });
        }
        if (dialogs.closeRequested() || world.quitRequested()) running = false;
        const double stepDone = clock.seconds();
        renderer.draw(world.lastDraws());
        if (s.input().padPointerShown()) {
            const InputFrame& pointer = s.input().peek();
            renderer.drawOps(padCursor(pointer.pointerX, pointer.pointerY));
        }
        dialogs.drawNotice();
        if (fixedRun && stepped >= o.frames) {
            running = false;
            if (!o.screenshot.empty() &&
                !saveScreenshot(window, renderer, o.screenshot, world.lastDraws().size()))
                exitCode = 1;
        }
        renderer.show();
        const double shown = clock.seconds();
        if (!firstShown) {
            firstShown = true;
            if (o.measure) printStartup(stderr, s.startupTimes(), shown);
            // The gamepads: those plugged in arrive as events from the next frame on, as if
            // plugged in then.
            InputCollector::openPads();
        } else if (steps > 0) {
            times.add((stepDone - loopStart) * 1000, (shown - stepDone) * 1000);
        }
        renderer.textures().preload(kPreloadBudgetMs);
        // A minimized window presents without waiting for the display: sleep as without vsync.
        const bool minimized = (SDL_GetWindowFlags(window.window()) & SDL_WINDOW_MINIMIZED) != 0;
        if (!fixedRun && (!window.vsync() || minimized)) {
            // No wait for the display: sleep until the next game frame is due.
            const double wait = pacer.untilNextFrame() - (clock.seconds() - last);
            if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
        }
    }
    if (recording && !recording->finish(stateHashText(world))) {
        std::fprintf(stderr, "turret-road: could not write the recording '%s'\n", o.record.c_str());
        exitCode = 1;
    }
    if (o.measure) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(window.renderer(), &w, &h);
        times.print(stderr, window.rendererName().c_str(), w, h);
    }
    return exitCode;
}

}  // namespace tr::sdl
