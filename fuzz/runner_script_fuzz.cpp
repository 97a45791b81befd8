// Any bytes as a runner script: bad lines must end the run with an error, never a crash.
// Steps are kept short (a fuzzed count could ask for a billion frames) and every input starts
// from an empty data folder, so a crash found replays from its input alone. Seeds in its corpus
// reach the achievements screen, a match's end and its summary with huge profile values.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "game/game.h"
#include "runtime/headless/session.h"
#include "runtime/io/data_files.h"

namespace {

constexpr long kMaxFramesPerInput = 2000;

// The script with each step's count cut so that the whole input runs at most the frame budget.
std::string bounded(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::string line;
    long budget = kMaxFramesPerInput;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "step" || command == "click") {
            std::string count;
            // Any number form the runner takes ("1e9" too); what it refuses costs nothing.
            double n = command == "click" ? 2 : 1;
            if (command == "step" && words >> count) n = std::strtod(count.c_str(), nullptr);
            if (n > static_cast<double>(budget)) {
                out << "step " << budget << "\n";
                break;
            }
            if (n > 0) budget -= static_cast<long>(n);
        }
        out << line << "\n";
    }
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A data folder in memory of its own for every input: the game's profile and snapshot
    // storage over it, without a disk sync per write.
    tr::HeadlessOptions o;
    o.files = std::make_shared<tr::MemoryFiles>();
    tr::HeadlessSession session(o, game::registerGame);
    std::istringstream in(bounded(std::string(reinterpret_cast<const char*>(data), size)));
    std::ostringstream out, err;
    session.runner().run(in, out, err);
    return 0;
}
