#pragma once
// Shared helpers of the turret scenarios: an easy match and readers over its dumps.
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace turret_tests {

using testing_support::Json;
using testing_support::Scenario;

// A free spot of the easy battlefield, away from its road and scenery, and a spot on the road.
inline constexpr double kFreeX = 280, kFreeY = 220;
inline constexpr double kRoadX = 320, kRoadY = 300;

// The controller's gold in a dump.
inline double money(const Json& d) {
    return Scenario::firstOf(d, "controller_easy")->operator[]("fields")["money"].get<double>();
}

// The controller's selection in a dump.
inline double selection(const Json& d) {
    return Scenario::firstOf(d, "controller_easy")->operator[]("fields")["ii_select"].get<double>();
}

// A field of the first entity of a kind.
inline double field(const Json& d, const std::string& kind, const std::string& name) {
    const Json* e = Scenario::firstOf(d, kind);
    return e ? (*e)["fields"][name].get<double>() : -1e9;
}

// Whether any sound event of that name was played since the last dump.
inline bool played(const Json& d, const std::string& sound) {
    for (const auto& e : Scenario::eventsOf(d, "sound"))
        if (e["op"].get<std::string>() == "play" && e["sound"].get<std::string>() == sound)
            return true;
    return false;
}

// Texts drawn in the last frame.
inline std::vector<std::string> texts(const Json& d) {
    std::vector<std::string> out;
    for (const auto& t : Scenario::drawsOf(d, "text")) out.push_back(t["text"].get<std::string>());
    return out;
}

// Presses on the piercing cannon's build button, drags the preview to (x, y) and waits there a
// frame so the placement test has seen the new spot; the button is still held.
inline std::string dragPiercingTo(double x, double y) {
    return "pointer @btn_piercing_cannon\npress left\nstep 1\npointer " + std::to_string(x) + " " +
           std::to_string(y) + "\nstep 2\n";
}

}  // namespace turret_tests
