/*
 * Turns a failed check of the JSON library into an exception quoting the condition.
 */
#include "tests/support/json.h"

#include <stdexcept>
#include <string>

namespace testing_support {

void failJsonCheck(const char* condition) {
    throw std::out_of_range(std::string("json: a member that is not there was read (") + condition +
                            ")");
}

}  // namespace testing_support
