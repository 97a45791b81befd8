/*
 * Passes once the test program has been built and started.
 */
#include <gtest/gtest.h>
#include "runtime/world.h"
TEST(Build, Links) { SUCCEED(); }
