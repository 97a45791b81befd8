#include "runtime/command_line.h"

#include <cmath>

#include "runtime/field_access.h"

namespace tr {

const char* commandLineUsage() {
    return "usage: turret-road [--headless] [--seed N] [--os other|ios|android]\n"
           "                   [--device phone|other] [--data-dir DIR] [--script FILE]\n"
           "                   [--screen NAME] [--fullscreen]\n";
}

bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            double d;
            if (!parseNumber(v, d) || d < 0 || d != std::floor(d) || d > 1.8e19) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            out.seed = static_cast<std::uint64_t>(d);
            out.seedGiven = true;
        } else if (a == "--os") {
            if (!value(v)) return false;
            if (v == "other")
                out.os = Os::Other;
            else if (v == "ios")
                out.os = Os::Ios;
            else if (v == "android")
                out.os = Os::Android;
            else {
                error = "--os takes other, ios or android, not '" + v + "'";
                return false;
            }
        } else if (a == "--device") {
            if (!value(v)) return false;
            if (v == "phone")
                out.device = DeviceClass::Phone;
            else if (v == "other")
                out.device = DeviceClass::Other;
            else {
                error = "--device takes phone or other, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--screen") {
            if (!value(out.screen)) return false;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tr
