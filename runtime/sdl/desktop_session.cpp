#include "runtime/sdl/desktop_session.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <sstream>

#include "runtime/display/screen_fit.h"
#include "runtime/io/file_storage.h"
#include "runtime/script/recording.h"
#include "runtime/script/runner.h"
#include "runtime/script/script_file.h"
#include "runtime/sdl/asset_dir.h"
#include "runtime/sdl/bench_sprites.h"
#include "runtime/sdl/desktop_services.h"
#include "runtime/sdl/font_table.h"
#include "runtime/sdl/window_script.h"

namespace tr::sdl {

namespace {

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

}  // namespace

// Declared in start-up order: each part may use the ones above it.
struct DesktopSession::Parts {
    Parts(DesktopWindow& window, const CommandLine& o, const std::string& assets,
          const std::string& data, std::unique_ptr<SvgRasterizer> rasterAhead,
          std::unique_ptr<SdlAudio> sound)
        : renderer(window.renderer(), assets, std::move(rasterAhead)),
          audio(std::move(sound)),
          device(o.os, o.device),
          files(std::make_shared<FolderFiles>(data)),
          profile(files),
          snapshots(files),
          dialogs(window, renderer, *audio),
          world(Platform{&renderer, audio.get(), &device, &ads, &leaderboard, &dialogs, &profile,
                         &snapshots, &journal},
                o.seedGiven ? o.seed : SDL_GetPerformanceCounter()) {}

    SdlRenderer renderer;
    std::unique_ptr<SdlAudio> audio;  // opened on a thread of its own while the window opens
    DesktopDevice device;
    DesktopAdvertising ads;
    DesktopLeaderboard leaderboard;
    DesktopJournal journal;
    std::shared_ptr<DataFiles> files;  // the data folder, locked while the game runs
    IniFileStorage profile;
    SnapshotFileStorage snapshots;
    SdlDialogs dialogs;
    // The gamepads are looked for once the first frame is shown.
    InputCollector input{InputCollector::Pads::OpenLater};
    World world;
};

DesktopSession::DesktopSession() = default;
DesktopSession::~DesktopSession() = default;

SdlRenderer& DesktopSession::renderer() {
    return parts_->renderer;
}
SdlAudio& DesktopSession::audio() {
    return *parts_->audio;
}
SdlDialogs& DesktopSession::dialogs() {
    return parts_->dialogs;
}
InputCollector& DesktopSession::input() {
    return parts_->input;
}
World& DesktopSession::world() {
    return parts_->world;
}

int DesktopSession::start(const CommandLine& o, const DesktopGame& game, const Clock& clock) {
    // The sprites are rasterized for the size the window will have while it opens, which
    // takes longer than most of them.
    const std::string assets = assetDir();
    int plannedWidth = 0, plannedHeight = 0;
    DesktopWindow::plannedOutputSize(o, plannedWidth, plannedHeight);
    std::unique_ptr<SvgRasterizer> rasterAhead =
        SpriteTextures::rasterizeAhead(assets, fitScreen(plannedWidth, plannedHeight).scale);
    // Meanwhile other threads open the sound device and make the effects, and find the font
    // files (fontconfig reads its configuration first): none of it needs the window, and the
    // first frame would otherwise wait for it. The game meets its sound only once it is done.
    DesktopWindow::setHints();
    fontsAhead_ = std::async(std::launch::async, locateFontFiles);
    std::future<std::unique_ptr<SdlAudio>> soundAhead = std::async(
        std::launch::async,
        [recipes = assets + "/sounds/recipes.txt"] { return std::make_unique<SdlAudio>(recipes); });
    std::string error;
    if (!window_.open(o, error)) {
        std::fprintf(stderr, "turret-road: %s\n", error.c_str());
        return 1;
    }
    times_.windowReady = clock.seconds();
    parts_ = std::make_unique<Parts>(window_, o, assets, dataFolder(o), std::move(rasterAhead),
                                     soundAhead.get());
    times_.audioReady = clock.seconds();

    World& w = parts_->world;
    parts_->dialogs.setFrozenFrame([&w]() -> const DrawList& { return w.lastDraws(); });
    game.declare(w);
    if (o.benchSprites > 0) declareBenchSprites(w);
    w.start();
    if (!o.screen.empty() && !w.hasScreen(o.screen)) {
        std::fprintf(stderr, "turret-road: unknown screen '%s'\n", o.screen.c_str());
        return 2;
    }
    if (!o.record.empty()) {
        if (!startRecording(o)) return 1;
    } else if (!o.screen.empty()) {
        w.gotoScreen(o.screen);
    }
    if (o.benchSprites > 0) addBenchSprites(w, o.benchSprites, game.benchLooks);
    if (!o.script.empty() && !replayWindowScript(w, parts_->input, o.script, recording_.get()))
        return 2;
    times_.gameReady = clock.seconds();
    return 0;
}

bool DesktopSession::startRecording(const CommandLine& o) {
    recordFile_ = std::make_unique<std::ofstream>(o.record, std::ios::binary | std::ios::trunc);
    if (!*recordFile_) {
        std::fprintf(stderr, "turret-road: cannot write the recording '%s'\n", o.record.c_str());
        return false;
    }
    recording_ = std::make_unique<Recording>(*recordFile_);
    Recording::Setup setup;
    setup.seed = o.seedGiven ? o.seed : SDL_GetPerformanceCounter();
    setup.os = o.os;
    setup.device = o.device;
    for (const std::string& file : parts_->profile.files())
        for (const IniNumber& k : parts_->profile.numbers(file))
            setup.profile.emplace_back(file, k);
    setup.screen = o.screen;
    // The window runs the set-up too, so the session and its replay start alike.
    if (!runWindowCommands(parts_->world, parts_->input, Recording::setupCommands(setup),
                           recording_.get()))
        return false;
    parts_->dialogs.setAnswerObserver([r = recording_.get()](bool yes) { r->answer(yes); });
    return true;
}

Recording* DesktopSession::recording() {
    return recording_.get();
}

}  // namespace tr::sdl
