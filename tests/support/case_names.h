#pragma once
// Readable names for the cases of parameterised tests, the same from build to build, so a
// failing case can be named and run again (gtest would otherwise show a case by its bytes).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "match/difficulty.h"
#include "runtime/types.h"
#include "tests/support/battlefield_rules.h"

namespace testing_support {

inline std::string caseName(tr::Os os) {
    return tr::toString(os);
}
inline std::string caseName(game::Difficulty d) {
    return game::difficultyRow(d).screen;
}
inline std::string caseName(const game::DifficultyRow* row) {
    return row->screen;
}
inline std::string caseName(const BattlefieldRules& rules) {
    return rules.screen;
}
inline std::string caseName(unsigned n) {
    return std::to_string(n);
}

// The name generator for INSTANTIATE_TEST_SUITE_P: a case with a `name` member is named by it,
// any other by a caseName() of its own (declared beside the case) or one of those above.
struct NameEachCase {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        std::string name;
        if constexpr (requires { info.param.name; })
            name = info.param.name;
        else
            name = caseName(info.param);
        // gtest takes letters, digits and underscores only.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

}  // namespace testing_support
