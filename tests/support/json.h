#pragma once
// The runner's dumps as JSON values, for the tests that look into them.

namespace testing_support {
// Throws std::out_of_range naming the failed check.
[[noreturn]] void failJsonCheck(const char* condition);
}  // namespace testing_support

// A key missing from a value read through a const reference fails the test with a message
// instead of reading past the end: the library checks it with this macro, which a release build
// would otherwise compile out. Every test file reaches the library through this header.
#define JSON_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::testing_support::failJsonCheck(#condition))
#include <nlohmann/json.hpp>

namespace testing_support {

using Json = nlohmann::json;

}  // namespace testing_support
