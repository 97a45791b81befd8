// Only the browser build has a page to run in; the desktop build compiles this to nothing.
#ifdef __EMSCRIPTEN__
#include "runtime/sdl/browser_game.h"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "runtime/display/frame_pacer.h"
#include "runtime/sdl/asset_dir.h"
#include "runtime/sdl/desktop_services.h"
#include "runtime/sdl/desktop_window.h"
#include "runtime/sdl/input_collector.h"
#include "runtime/sdl/pad_cursor.h"
#include "runtime/sdl/sdl_audio.h"
#include "runtime/sdl/sdl_dialogs.h"
#include "runtime/sdl/sdl_renderer.h"
#include "runtime/sdl/window_script.h"
#include "runtime/web/page.h"
#include "runtime/web/saved_folder.h"
#include "runtime/web/state_hook.h"
#include "runtime/world/paced_frames.h"

namespace tr::sdl {

namespace {

// The data folder in the page's file system; the browser keeps it per site.
constexpr const char* kSavedFolder = "/turret-road";
// Time per displayed frame spent rasterizing sprites ahead of their first use.
constexpr double kPreloadBudgetMs = 3;

// Seconds since the page began loading.
double seconds() {
    return emscripten_get_now() / 1000;
}

// The game's sound while its device waits for the player's first tap or key.
SdlAudio* soundToOpen = nullptr;

}  // namespace

int runBrowser(const CommandLine& o, const std::function<void(World&)>& declareGame) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "turret-road: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    const double started = seconds();
    web::SavedFolder saved(o.dataDir.empty() ? kSavedFolder : o.dataDir);
    const double storageReady = seconds();
    {
        DesktopWindow window;
        std::string error;
        if (!window.open(o, error)) {
            std::fprintf(stderr, "turret-road: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        const double windowReady = seconds();
        const std::string assets = assetDir();
        SdlRenderer renderer(window.renderer(), assets);
        // The browser lets sound start only at the player's first tap or key: the device opens
        // then (the page calls turret_road_allow_sound), which keeps it out of the way of the
        // first frame. Until then, and without a sound device at all, the game plays on silent.
        SdlAudio audio(assets + "/sounds/recipes.txt", SdlAudio::Device::OpenLater);
        if (web::soundAllowed()) audio.openDevice();
        soundToOpen = &audio;
        const double audioReady = seconds();
        DesktopDevice device(o.os, o.device);
        DesktopAdvertising ads;
        DesktopLeaderboard leaderboard;
        DesktopJournal journal;
        web::SavedProfileStorage profile(saved);
        web::SavedSnapshotStorage snapshots(saved);
        SdlDialogs dialogs(window, renderer, audio);
        InputCollector input;

        Platform platform{&renderer, &audio,   &device,    &ads,    &leaderboard,
                          &dialogs,  &profile, &snapshots, &journal};
        World world(platform, o.seedGiven ? o.seed : SDL_GetPerformanceCounter());
        dialogs.setFrozenFrame([&world]() -> const DrawList& { return world.lastDraws(); });
        declareGame(world);
        world.start();
        if (!o.screen.empty()) {
            // A mistyped address still opens the game, at its title screen.
            if (world.hasScreen(o.screen))
                world.gotoScreen(o.screen);
            else
                std::fprintf(stderr, "turret-road: unknown screen '%s'\n", o.screen.c_str());
        }
        // A scene the page was asked for (?scene=NAME) is set up as --script does in the window.
        if (!o.script.empty()) replayWindowScript(world, input, o.script, nullptr);
        const web::StateHook hook(world);
        const double gameReady = seconds();

        bool running = true, firstShown = false;
        FramePacer pacer(true);  // the animation callback comes once per display refresh
        double last = seconds();
        while (running) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                // A page cannot close its tab, so no SDL_QUIT comes to end the loop.
                input.handle(e, window.pointerSpace());
            }
            // The music loops are made after the first frame is up, not before it.
            if (firstShown) audio.pump();
            const double now = seconds();
            const int due = pacer.advance(now - last);
            last = now;
            const long dialogsBefore = dialogs.shown();
            // Each due frame runs the world's pace in whole game frames (2x, 3x).
            runPacedFrames(
                world, due, [&] { return input.take(); },
                [&] {
                    running = !world.quitRequested();
                    if (dialogs.shown() != dialogsBefore) {
                        // The game stood still while the dialog was up: no catching up after.
                        input.resyncButtons();
                        pacer.reset();
                        last = seconds();
                        return true;
                    }
                    return !running;
                });
            renderer.draw(world.lastDraws());
            if (input.padPointerShown())
                renderer.drawOps(padCursor(input.peek().pointerX, input.peek().pointerY));
            dialogs.drawNotice();
            renderer.show();
            saved.flush();
            if (!firstShown) {
                firstShown = true;
                web::firstFrameShown();
                if (o.measure)
                    std::printf(
                        "turret-road: first frame shown %.0f ms after the page began loading "
                        "(code started %.0f, storage %.0f, window %.0f, sound %.0f, game %.0f, "
                        "frame %.0f)\n",
                        seconds() * 1000, started * 1000, (storageReady - started) * 1000,
                        (windowReady - storageReady) * 1000, (audioReady - windowReady) * 1000,
                        (gameReady - audioReady) * 1000, (seconds() - gameReady) * 1000);
            }
            renderer.textures().preload(kPreloadBudgetMs);
            if (running && web::waitForNextFrame()) {
                // Held by the page: what came in meanwhile is not the player's play.
                SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
                input.resyncButtons();
                pacer.reset();
                last = seconds();
            }
        }
        soundToOpen = nullptr;
    }
    saved.flushAndWait();
    SDL_Quit();
    web::gameEnded();
    return 0;
}

}  // namespace tr::sdl

// Called by the page in its handler of the player's tap or key, where the browser lets sound
// start; a no-op before the game has its sound and once the device is open.
extern "C" EMSCRIPTEN_KEEPALIVE void turret_road_allow_sound() {
    if (tr::sdl::soundToOpen) tr::sdl::soundToOpen->openDevice();
}

#endif
