// Runs a check in a fresh copy of the test program, so that what it tears down (the memory
// manager's allocators, the start-up table's modules) stays there. The copy's memory manager is
// set up as the test environment leaves it; the check's result is the copy's exit status.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#define EXPECT_IN_CHILD(check)                                                     \
    do {                                                                           \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                            \
        EXPECT_EXIT(std::_Exit((check)() ? 0 : 1), testing::ExitedWithCode(0), ""); \
    } while (0)
