/*
 * Reads a scenario's JSON dump for the tests, some helpers filtering the draw ops and others
 * looking up entities and their fields. The text list feeds the text check, and the controller
 * lookup feeds the gold and selection readers, so those two throw when no controller is found.
 * Nothing is kept between calls.
 */
#pragma once
// Shared readers of the player aid scenarios.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace aids_test {

using testing_support::Json;
using testing_support::Scenario;

// The texts drawn in the last frame.
inline std::vector<std::string> textsOf(const Json& d) {
    std::vector<std::string> out;
    for (const Json& t : Scenario::drawsOf(d, "text")) out.push_back(t["text"].get<std::string>());
    return out;
}

// Matches a whole text, not a part of one.
inline bool drew(const Json& d, const std::string& text) {
    const auto texts = textsOf(d);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The sprite ops of one sprite drawn at (x, y) in the last frame.
inline std::vector<Json> spritesAt(const Json& d, const std::string& sprite, double x, double y) {
    // Positions are compared exactly, without tolerance.
    std::vector<Json> out;
    for (const Json& op : Scenario::drawsOf(d, "sprite"))
        if (op["sprite"].get<std::string>() == sprite && op["x"].get<double>() == x &&
            op["y"].get<double>() == y)
            out.push_back(op);
    return out;
}

// The result refers into d, so the dump must outlive it. The kind is matched by its prefix.
inline const Json& controller(const Json& d) {
    for (const Json& e : d["entities"].get_ref<const Json::array_t&>())
        if (e["kind"].get<std::string>().rfind("controller_", 0) == 0) return e;
    throw std::runtime_error("no controller in the dump");
}

inline double money(const Json& d) {
    return controller(d)["fields"]["money"].get<double>();
}

inline double selection(const Json& d) {
    return controller(d)["fields"]["ii_select"].get<double>();
}

inline double count(const Json& d, const std::string& kind) {
    return static_cast<double>(Scenario::entitiesOf(d, kind).size());
}

}  // namespace aids_test
