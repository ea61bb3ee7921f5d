/*
 * Callbacks that append their letter to one shared string make the running order of a
 * StaticInitCleanupTable visible, and the string is emptied between the two phases.
 */
#include "Runtime/Core/Platform/StaticInitCleanup.h"

#include <gtest/gtest.h>

#include <string>

namespace { namespace ORVEX_FILE_ID {

std::string g_Calls;

void InitA() { g_Calls += "+A"; }
void CleanupA() { g_Calls += "-A"; }
void InitB() { g_Calls += "+B"; }
void CleanupB() { g_Calls += "-B"; }
void InitC() { g_Calls += "+C"; }
void CleanupC() { g_Calls += "-C"; }

TEST(StaticInitCleanup, InitialisersRunByOrderValueAndCleanupsInReverse) {
    g_Calls.clear();
    StaticInitCleanupTable table;
    // Sorted by value the entries are -1, 0, 5, 5, and the two fives keep their order of
    // registration. Cleanup walks back from the third entry registered, and null callbacks are
    // skipped.
    table.Register(&InitA, &CleanupA, 5);
    table.Register(&InitB, nullptr, -1);
    table.Register(nullptr, &CleanupC, 5);
    table.Register(&InitC, &CleanupB, 0);
    table.RunInitializers();
    EXPECT_EQ(g_Calls, "+B+C+A");
    g_Calls.clear();
    table.RunCleanup();
    EXPECT_EQ(g_Calls, "-C-A-B");
}

}}  // namespace ::ORVEX_FILE_ID
