#pragma once
// Small readers over a dump for the title screen's scenarios.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace menu_test {

using testing_support::Json;
using testing_support::Scenario;

// Every menu button kind on the title screen.
inline const std::vector<std::string> kMenuKinds = {
    "objCampaign", "objArcade",  "objAchievementsBT", "objEasyBT",  "objMedium",
    "objHard",     "objExtreme", "objBack",           "objOptions", "objMoreGames"};

// The menu buttons that are shown.
inline std::set<std::string> shownButtons(const Json& d) {
    std::set<std::string> out;
    for (const Json& e : d["entities"].get_ref<const Json::array_t&>())
        if (e["visible"].get<bool>() && std::find(kMenuKinds.begin(), kMenuKinds.end(),
                                                  e["kind"].get<std::string>()) != kMenuKinds.end())
            out.insert(e["kind"].get<std::string>());
    return out;
}

inline const Json& entity(const Json& d, const std::string& kind) {
    const Json* e = Scenario::firstOf(d, kind);
    if (!e) throw std::runtime_error("no " + kind + " in the dump");
    return *e;
}

// "op:name" of every sound event, in order ("play:snd_button1", "stop_all:").
inline std::vector<std::string> sounds(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : Scenario::eventsOf(d, "sound"))
        out.push_back(e["op"].get<std::string>() + ":" +
                      (e.contains("sound") ? e["sound"].get<std::string>() : ""));
    return out;
}

inline size_t clicks(const Json& d) {
    auto s = sounds(d);
    return static_cast<size_t>(std::count(s.begin(), s.end(), "play:snd_button1"));
}

// The names of the advertising events raised.
inline std::vector<std::string> adEvents(const Json& d) {
    std::vector<std::string> out;
    for (const Json& e : Scenario::eventsOf(d, "ad"))
        if (e["op"].get<std::string>() == "event") out.push_back(e["name"].get<std::string>());
    return out;
}

// Opens the difficulty menu by a click on Arcade; the start-up's events are dropped first.
inline void openDifficultyMenu(Scenario& s) {
    s.dump();
    s.run("pointer @objArcade\nclick");
    s.dump();
}

// Opens the achievements screen by a click on its button; the events so far are dropped.
inline void openAchievements(Scenario& s) {
    s.dump();
    s.run("pointer @objAchievementsBT\nclick");
    s.dump();
}

}  // namespace menu_test
