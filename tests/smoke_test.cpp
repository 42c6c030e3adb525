/*
 * Passes whenever the stage header compiles and the test program runs.
 */
#include "platform/display/stage.hpp"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { SUCCEED(); }
