// Any bytes as a runner script: bad lines must end the run with an error, never a crash.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/game.h"
#include "runtime/headless/session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tr::HeadlessOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / "turret-road-fuzz-runner").string();
    tr::HeadlessSession session(o, game::registerGame);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    session.runner().run(in, out, err);
    return 0;
}
