// Picks the platform from the command line; everything else lives in the libraries.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "game/game.h"
#include "runtime/command_line.h"
#include "runtime/headless/session.h"
#include "runtime/io/data_dir.h"
#include "runtime/script/script_file.h"
#if defined(TURRET_HAVE_WEB)
#include "runtime/sdl/browser_game.h"
#elif defined(TURRET_HAVE_SDL)
#include "app/bench_looks.h"
#include "runtime/sdl/desktop.h"
#endif

namespace {

// Returns 2 when the script can't be opened or the screen is unknown; otherwise the runner's own
// result becomes the exit status.
int runHeadless(const tr::CommandLine& cl) {
    tr::HeadlessOptions o;
    o.seed = cl.seed;
    o.os = cl.os;
    o.device = cl.device;
    o.dataDir = cl.dataDir.empty() ? tr::defaultDataDir() : cl.dataDir;
    // Declared out here because the runner reads through a reference to it until the last line of
    // the function.
    std::ifstream script;
    std::string error;
    // Opened before the session is built, so a bad path ends the run without starting a game.
    if (!cl.script.empty() && !tr::openScriptFile(cl.script, script, error)) {
        std::fprintf(stderr, "turret-road: %s\n", error.c_str());
        return 2;
    }
    tr::HeadlessSession session(o, game::registerGame);
    if (!cl.screen.empty()) {
        // Screen names can be checked only once the session has a world to ask, so this can't move
        // up beside the script check.
        if (!session.world().hasScreen(cl.screen)) {
            std::fprintf(stderr, "turret-road: unknown screen '%s'\n", cl.screen.c_str());
            return 2;
        }
        session.world().gotoScreen(cl.screen);
    }
    std::istream& in = cl.script.empty() ? std::cin : script;
    return session.runner().run(in, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    tr::CommandLine cl;
    std::string error;
    if (!tr::parseCommandLine(argc, argv, cl, error)) {
        std::fprintf(stderr, "turret-road: %s\nTry 'turret-road --help' for the options.\n",
                     error.c_str());
        return 2;
    }
    // Help is tested first, so it wins when both help and version are asked for, and either one
    // wins over headless.
    if (cl.help) {
        std::fputs(tr::commandLineUsage(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("turret-road %s\n", TURRET_ROAD_VERSION);
        return 0;
    }
    // Stands outside the platform conditionals, so headless runs work in every build, even one
    // without a window.
    if (cl.headless) return runHeadless(cl);
#if defined(TURRET_HAVE_WEB)
    return tr::sdl::runBrowser(cl, game::registerGame);
#elif defined(TURRET_HAVE_SDL)
    return tr::sdl::runDesktop(cl, {game::registerGame, gameBenchLooks()});
#else
    std::fprintf(stderr, "turret-road: built without SDL2; run with --headless\n");
    return 1;
#endif
}
