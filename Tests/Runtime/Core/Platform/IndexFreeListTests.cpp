/*
 * Checks the order in which indices are handed out and that bad frees change nothing.
 */
#include "Runtime/Core/Platform/IndexFreeList.h"

#include <gtest/gtest.h>

#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(IndexFreeList, HandsOutFromOneAndReusesTheLastFreedFirst) {
    IndexFreeList list;
    EXPECT_EQ(list.Allocate(), 1);
    EXPECT_EQ(list.Allocate(), 2);
    EXPECT_EQ(list.Allocate(), 3);
    list.Free(2);
    EXPECT_EQ(list.Allocate(), 2);
    list.Free(1);
    list.Free(3);
    // Freed as 1 then 3, they return as 3 then 1; with none left, 4 is new.
    EXPECT_EQ(list.Allocate(), 3);
    EXPECT_EQ(list.Allocate(), 1);
    EXPECT_EQ(list.Allocate(), 4);
}

TEST(IndexFreeList, FreeingAnIndexNeverHandedOutIsRefused) {
    OrvexTest::LogCapture log;
    IndexFreeList list;
    EXPECT_EQ(list.Allocate(), 1);
    list.Free(0);
    list.Free(-3);
    list.Free(7);
    EXPECT_EQ(log.Get().size(), 3u);
    // The refused 7 was not queued for reuse.
    EXPECT_EQ(list.Allocate(), 2);
}

}}  // namespace ::ORVEX_FILE_ID
