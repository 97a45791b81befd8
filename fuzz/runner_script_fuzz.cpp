// Any bytes as a runner script: bad lines must end the run with an error, never a crash.
#include <cstdint>
#include <sstream>
#include <string>

#include "game/game.h"
#include "runtime/headless/session.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::HeadlessOptions o;
    // One folder per process: runs side by side must not share a profile.
    static const testing_support::TempDir dir;
    o.dataDir = dir.path();
    tr::HeadlessSession session(o, game::registerGame);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    session.runner().run(in, out, err);
    return 0;
}
