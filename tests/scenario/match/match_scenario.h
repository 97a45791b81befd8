#pragma once
// Small readers over a dump for the match scenarios.
#include <string>
#include <vector>

#include "match/difficulty.h"
#include "tests/support/battlefield_rules.h"
#include "tests/support/case_names.h"
#include "tests/support/scenario.h"

namespace match_test {

using testing_support::BattlefieldRules;
using testing_support::Json;
using testing_support::kBattlefieldRules;
using testing_support::NameEachCase;
using testing_support::Scenario;

// The first entity of `kind` in the dump (a copy, so the dump may go); fails when none.
inline Json entityOf(const Json& dump, const std::string& kind) {
    const Json* e = Scenario::firstOf(dump, kind);
    if (!e) throw std::runtime_error("no " + kind + " in the dump");
    return *e;
}

inline Json fieldsOf(const Json& dump, const std::string& kind) {
    return entityOf(dump, kind)["fields"];
}

inline double global(const Json& dump, const std::string& name) {
    return dump["globals"][name].get<double>();
}

// The events of one type whose `op` is `op`.
inline std::vector<Json> eventsOf(const Json& dump, const std::string& type,
                                  const std::string& op) {
    std::vector<Json> out;
    for (const Json& e : Scenario::eventsOf(dump, type))
        if (e.contains("op") && e["op"].get<std::string>() == op) out.push_back(e);
    return out;
}

// Every difficulty's row, for tests that run once per battlefield.
inline std::vector<const game::DifficultyRow*> everyDifficulty() {
    std::vector<const game::DifficultyRow*> out;
    for (const auto& row : game::difficulties()) out.push_back(&row);
    return out;
}

}  // namespace match_test
