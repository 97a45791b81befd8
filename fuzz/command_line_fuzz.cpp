// Any bytes as a command line (words split at NUL and newline bytes): it is taken or refused
// with a message, never a crash, and what it takes stays within each option's range.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"turret-road"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<const char*> argv;
    for (const auto& w : words) argv.push_back(w.c_str());
    tr::CommandLine cl;
    std::string error;
    bool ok = tr::parseCommandLine(static_cast<int>(argv.size()), argv.data(), cl, error);
    if (ok != error.empty()) __builtin_trap();
    if (ok && (cl.frames < 0 || cl.benchSprites < 0 || cl.windowWidth < 0 || cl.windowHeight < 0))
        __builtin_trap();
    return 0;
}
