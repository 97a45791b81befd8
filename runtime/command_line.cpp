/*
 * Holds the help text and the reader that turns the program's arguments into a CommandLine. The
 * reader walks the arguments once from left to right, matching each against a chain of exact
 * option names; options that need a value consume the argument after them. Numbers and names are
 * checked before the walk goes on, and the first fault ends it with a message in error. It just
 * records choices: printing the help or opening a named file is left to the caller.
 */
#include "runtime/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "runtime/number_text.h"
#include "runtime/random.h"

namespace tr {

// The adjacent literals join into one string with static lifetime, so the pointer stays valid and
// must not be freed. Nothing ties this text to the chain in parseCommandLine: an option added,
// renamed or given other limits there has to be changed here by hand.
const char* commandLineUsage() {
    return "usage: turret-road [OPTION]...\n"
           "A tower-defense game: stop the androids, tanks and aircraft on the road.\n"
           "\n"
           "  --fullscreen          start in fullscreen (F11 or Alt+Enter toggles it)\n"
           "  --window WxH          window size, like 1600x960 (default: fits the desktop)\n"
           "  --screen NAME         open this screen after start-up, like rm_easy2\n"
           "  --seed N              seed the game's random numbers\n"
           "  --data-dir DIR        keep the profile and saved game in DIR\n"
           "                        (default: ~/.local/share/turret-road)\n"
           "  --os other|ios|android  answer the game's questions about the system so\n"
           "  --device phone|other    and the device class (emulates phones and tablets)\n"
           "  --headless            no window: run the command script and print JSON dumps\n"
           "  --script FILE         read runner commands from FILE (with --headless, instead\n"
           "                        of standard input; in the window, before play starts)\n"
           "  --record FILE         write what is played to FILE as a runner script\n"
           "  --software            use SDL's software renderer\n"
           "  --frames N            run N drawn frames, then exit\n"
           "  --screenshot FILE     with --frames, save the last frame (PNG or BMP)\n"
           "  --measure             print start-up and frame timings\n"
           "  --bench-sprites N     add N moving sprites and a font legend (renderer timing)\n"
           "  --click X,Y           put a quick left click at (X, Y) of the 800x480 screen\n"
           "                        before the first frame (a test of the window's input)\n"
           "  -h, --help            print this help and exit\n"
           "  --version             print the version and exit\n"
           "\n"
           "TURRET_ASSET_DIR=DIR reads the art and sound recipes from DIR.\n";
}

// Options given before a fault stay set in out when the result is false. A repeated value option
// overwrites the earlier one, so --seed 1 --seed 2 leaves 2. --help and --version do not stop the
// walk, and a bad option after them still fails.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Fetches the current option's value and moves i onto it, so the loop's own ++i then
        // passes to the next option. The next argument is taken whatever it looks like: in
        // "--script --headless" the second word becomes the file name. On false error is already
        // filled, so callers can return at once.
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
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parseSeed(v, out.seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return false;
            }
            // Tells a seed that was typed from one left at its default, which the number alone
            // cannot show.
            out.seedGiven = true;
        } else if (a == "--os") {
            if (!value(v)) return false;
            if (!parseOs(v, out.os)) {
                error = "--os takes other, ios or android, not '" + v + "'";
                return false;
            }
        } else if (a == "--device") {
            if (!value(v)) return false;
            if (!parseDeviceClass(v, out.device)) {
                error = "--device takes phone or other, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
            // An empty name would quietly mean the per-user folder, or the working one.
            if (out.dataDir.empty()) {
                error = "--data-dir takes a folder, not an empty name";
                return false;
            }
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--screen") {
            if (!value(out.screen)) return false;
        } else if (a == "--software") {
            out.software = true;
        } else if (a == "--measure") {
            out.measure = true;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--record") {
            if (!value(out.record)) return false;
        } else if (a == "--frames" || a == "--bench-sprites") {
            if (!value(v)) return false;
            // A fixed run of no frames would never end; past the sprite cap a single frame
            // takes seconds, which times nothing useful.
            const bool frames = a == "--frames";
            // Both options share one reading and differ in bounds and target: a run needs at least
            // one frame, while zero sprites is a valid request.
            const int least = frames ? 1 : 0;
            const int most = frames ? CommandLine::kMaxFrames : CommandLine::kMaxBenchSprites;
            double d;
            // The tests are made on the double, before the cast to int, because casting a value
            // outside int's range is undefined. 2.5 fails since its floor is 2, and a NaN fails
            // the same test because it equals nothing, itself included.
            if (!parseNumber(v, d) || d < least || d != std::floor(d) || d > most) {
                error = a + " takes a whole number from " + std::to_string(least) + " to " +
                        std::to_string(most) + ", not '" + v + "'";
                return false;
            }
            (frames ? out.frames : out.benchSprites) = static_cast<int>(d);
        } else if (a == "--click") {
            if (!value(v)) return false;
            // Splits at the first comma, so 740,452 gives 740 and 452. The X field may already be
            // written when Y turns out unreadable; the click flag is set after both have been
            // read.
            const size_t comma = v.find(',');
            if (comma == std::string::npos || !parseNumber(v.substr(0, comma), out.clickX) ||
                !parseNumber(v.substr(comma + 1), out.clickY)) {
                error = "--click takes X,Y on the 800x480 screen, like 740,452, not '" + v + "'";
                return false;
            }
            out.click = true;
        } else if (a == "--window") {
            if (!value(v)) return false;
            // Read with from_chars: a scanf conversion past int's range is undefined.
            auto whole = [](std::string_view s, int& n) {
                // from_chars stops at the first character that does not fit, so p has to be
                // compared with the end: in 1600x960x2 the height part is 960x2, which stops at
                // the x and is refused. A minus sign is accepted here and falls to the lower
                // bounds below.
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
                return !s.empty() && ec == std::errc() && p == s.data() + s.size();
            };
            int w = 0, h = 0;
            size_t x = v.find('x');
            if (x == std::string::npos || !whole(std::string_view(v).substr(0, x), w) ||
                !whole(std::string_view(v).substr(x + 1), h) || w < 80 || h < 48 || w > 16384 ||
                h > 16384) {
                error = "--window takes WIDTHxHEIGHT, like 1600x960, not '" + v + "'";
                return false;
            }
            // Stored once both numbers have passed, so a refused size leaves the earlier width and
            // height as they were.
            out.windowWidth = w;
            out.windowHeight = h;
        } else {
            // Names are compared whole, so --seed=5 ends up here, as does a plain word that no
            // option has taken as its value.
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace tr
