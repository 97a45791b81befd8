// A font chosen by name again is told by where its characters lie; whatever mix of choices by
// name, fonts set from any string and states copied back, the font held must be the one the
// plain way (always copying the name) would hold.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "runtime/draw/draw.h"

namespace {

constexpr tr::FontName kNamed[] = {"fnt_hit", "fnt_hit2", "fnt_hit3", "fnt_smalltext", "fnt_hit"};
const char* const kSet[] = {"fnt_hit", "fnt_hit2", "fnt_odd", "", "fnt_smalltext"};

TEST(FontChoice, HoldsWhatCopyingEveryNameWouldHold) {
    std::mt19937 rng(7);
    auto roll = [&](unsigned n) { return static_cast<size_t>(rng() % n); };
    for (int run = 0; run < 200; ++run) {
        tr::DrawState state, saved;
        std::string plain = state.font(), plainSaved = plain;
        for (int step = 0; step < 100; ++step) {
            switch (roll(4)) {
                case 0:
                case 1: {
                    const tr::FontName f = kNamed[roll(std::size(kNamed))];
                    state.useFont(f);
                    plain = std::string(f.name);
                    break;
                }
                case 2: {
                    // A name built at run time, sometimes the same as a named one.
                    const std::string s = kSet[roll(std::size(kSet))];
                    state.setFont(s);
                    plain = s;
                    break;
                }
                default:
                    if (roll(2) == 0) {
                        saved = state;
                        plainSaved = plain;
                    } else {
                        state = saved;
                        plain = plainSaved;
                    }
            }
            ASSERT_EQ(state.font(), plain) << "run " << run << " step " << step;
        }
    }
}

}  // namespace
