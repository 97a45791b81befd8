#include "runtime/sdl/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "runtime/file_storage.h"
#include "runtime/headless/runner.h"
#include "runtime/sdl/asset_dir.h"
#include "runtime/sdl/bench_sprites.h"
#include "runtime/sdl/desktop_services.h"
#include "runtime/sdl/desktop_window.h"
#include "runtime/sdl/frame_pacer.h"
#include "runtime/sdl/input_collector.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_dialogs.h"
#include "runtime/sdl/sdl_renderer.h"

namespace tr::sdl {

namespace {

// Time per displayed frame spent rasterizing sprites ahead of their first use.
constexpr double kPreloadBudgetMs = 3;

class Clock {
  public:
    Clock()
        : start_(SDL_GetPerformanceCounter()), perSecond_(double(SDL_GetPerformanceFrequency())) {}
    double seconds() const { return double(SDL_GetPerformanceCounter() - start_) / perSecond_; }

  private:
    Uint64 start_;
    double perSecond_;
};

std::string dataFolder(const CommandLine& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    std::string dir = ".";
    if (char* pref = SDL_GetPrefPath("", "turret-road")) {
        dir = pref;
        SDL_free(pref);
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
    }
    return dir;
}

// Frame times for --measure: milliseconds of work per displayed frame.
struct FrameTimes {
    std::vector<double> step, draw;
    void print(const char* renderer, int w, int h) const {
        auto report = [](const char* what, std::vector<double> v) {
            if (v.empty()) return;
            std::sort(v.begin(), v.end());
            double sum = 0;
            for (double x : v) sum += x;
            std::fprintf(
                stderr,
                "turret-road: %s ms per frame: mean %.2f, median %.2f, 95%% %.2f, max %.2f\n", what,
                sum / double(v.size()), v[v.size() / 2], v[v.size() * 95 / 100], v.back());
        };
        std::fprintf(stderr, "turret-road: %zu frames drawn by the %s renderer at %dx%d\n",
                     draw.size(), renderer, w, h);
        report("game step", step);
        report("draw and present", draw);
    }
};

// M mutes and unmutes the window's sound; the game reads no such key.
bool isMuteKey(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_m && !e.key.repeat &&
           !(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
}

// A script in the window records nothing: dialogs are answered by the player.
class WindowScriptHost : public RunnerHost {
  public:
    void queueAnswer(bool) override {}
    std::vector<std::string> takeEvents() override { return {}; }
};

// Runs runner commands on the world before play starts, so a bug report or a scene can be
// set up and then looked at (and played on) in the window.
bool replayScript(World& world, const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "turret-road: cannot read script '%s'\n", file.c_str());
        return false;
    }
    WindowScriptHost host;
    Runner runner(world, host);
    return runner.run(in, std::cout, std::cerr) == 0;
}

}  // namespace

int runDesktop(const CommandLine& o, const std::function<void(World&)>& declareGame) {
    const Clock clock;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "turret-road: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    int exitCode = 0;
    {
        DesktopWindow window;
        std::string error;
        if (!window.open(o, error)) {
            std::fprintf(stderr, "turret-road: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        const double windowReady = clock.seconds();
        const std::string assets = assetDir();
        SdlRenderer renderer(window.renderer(), assets);
        SdlAudio audio(assets + "/sounds/recipes.txt");
        const double audioReady = clock.seconds();
        DesktopDevice device(o.os, o.device);
        DesktopAdvertising ads;
        DesktopLeaderboard leaderboard;
        DesktopJournal journal;
        const std::string data = dataFolder(o);
        IniFileStorage profile(data);
        SnapshotFileStorage snapshots(data);
        SdlDialogs dialogs(window, renderer, audio);
        InputCollector input;

        Platform platform{&renderer, &audio,   &device,    &ads,    &leaderboard,
                          &dialogs,  &profile, &snapshots, &journal};
        World world(platform, o.seedGiven ? o.seed : SDL_GetPerformanceCounter());
        dialogs.setFrozenFrame([&world]() -> const DrawList& { return world.lastDraws(); });
        declareGame(world);
        if (o.benchSprites > 0) declareBenchSprites(world);
        world.start();
        if (!o.screen.empty()) {
            if (!world.hasScreen(o.screen)) {
                std::fprintf(stderr, "turret-road: unknown screen '%s'\n", o.screen.c_str());
                SDL_Quit();
                return 2;
            }
            world.gotoScreen(o.screen);
        }
        if (o.benchSprites > 0) addBenchSprites(world, o.benchSprites);
        if (!o.script.empty() && !replayScript(world, o.script)) {
            SDL_Quit();
            return 2;
        }
        const double gameReady = clock.seconds();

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
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT)
                    running = false;
                else if (isMuteKey(e))
                    audio.setMuted(!audio.muted());
                else if (!window.handleFullscreenKey(e))
                    input.handle(e, window.pointerSpace());
            }
            audio.pump();
            const double now = clock.seconds();
            const int due = fixedRun ? 1 : pacer.advance(now - last);
            last = now;
            int steps = 0;
            while (running && steps < due) {
                world.setInput(input.take());
                const long dialogsBefore = dialogs.shown();
                world.step();
                ++stepped;
                ++steps;
                if (dialogs.shown() != dialogsBefore) {
                    // The game stood still while the dialog was up: no catching up after it.
                    input.resyncButtons();
                    pacer.reset();
                    last = clock.seconds();
                    break;
                }
                if (dialogs.closeRequested() || world.quitRequested()) running = false;
            }
            if (dialogs.closeRequested() || world.quitRequested()) running = false;
            const double stepDone = clock.seconds();
            renderer.draw(world.lastDraws());
            if (fixedRun && stepped >= o.frames) {
                running = false;
                if (!o.screenshot.empty()) {
                    int colours = 0;
                    if (renderer.screenshot(o.screenshot, colours)) {
                        int w = 0, h = 0;
                        SDL_GetRendererOutputSize(window.renderer(), &w, &h);
                        std::printf("screenshot %s %dx%d colours %d draws %zu\n",
                                    o.screenshot.c_str(), w, h, colours, world.lastDraws().size());
                    } else {
                        std::fprintf(stderr, "turret-road: cannot save %s: %s\n",
                                     o.screenshot.c_str(), SDL_GetError());
                        exitCode = 1;
                    }
                }
            }
            renderer.show();
            const double shown = clock.seconds();
            if (!firstShown) {
                firstShown = true;
                if (o.measure)
                    std::fprintf(stderr,
                                 "turret-road: first frame shown %.1f ms after start (window %.1f, "
                                 "sound %.1f, game %.1f)\n",
                                 shown * 1000, windowReady * 1000,
                                 (audioReady - windowReady) * 1000,
                                 (gameReady - audioReady) * 1000);
            } else if (steps > 0) {
                times.step.push_back((stepDone - loopStart) * 1000);
                times.draw.push_back((shown - stepDone) * 1000);
            }
            renderer.textures().preload(kPreloadBudgetMs);
            // A minimized window presents without waiting for the display: sleep as without vsync.
            const bool minimized =
                (SDL_GetWindowFlags(window.window()) & SDL_WINDOW_MINIMIZED) != 0;
            if (!fixedRun && (!window.vsync() || minimized)) {
                // No wait for the display: sleep until the next game frame is due.
                const double wait = pacer.untilNextFrame() - (clock.seconds() - last);
                if (wait > 0.002) SDL_Delay(static_cast<Uint32>(wait * 1000) - 1);
            }
        }
        if (o.measure) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(window.renderer(), &w, &h);
            times.print(window.rendererName().c_str(), w, h);
        }
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace tr::sdl
