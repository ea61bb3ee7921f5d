// The instance-ID remapper: the two-way map, IDs it never hands out, and preallocated ranges.
#include <gtest/gtest.h>

#include <climits>

#include "Runtime/Serialize/Remapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(Remapper, MapsBothWaysAndForgets) {
    Remapper remapper;
    const int a = remapper.GetOrCreate(0, 1);
    const int b = remapper.GetOrCreate(3, 1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(remapper.GetOrCreate(0, 1), a);
    EXPECT_EQ(remapper.GetOrCreate(-1, 1), 0);
    SerializedObjectIdentifier identifier;
    ASSERT_TRUE(remapper.Find(b, identifier));
    EXPECT_EQ(identifier.fileIndex, 3);
    EXPECT_EQ(identifier.pathID, 1);
    for (int unknown : {0, -2, 3, -1, 6, 1 << 30, INT_MAX - 1}) EXPECT_FALSE(remapper.IsKnown(unknown)) << unknown;
    remapper.Remove(a);
    remapper.Remove(-3);
    EXPECT_FALSE(remapper.Find(a, identifier));
    EXPECT_EQ(identifier.fileIndex, -1);
    // A forgotten pair gets a new ID.
    EXPECT_EQ(remapper.GetOrCreate(0, 1), 6);
    remapper.RaiseHighestID(1 << 29);
    EXPECT_EQ(remapper.GetOrCreate(0, 2), (1 << 29) + 2);
    EXPECT_TRUE(remapper.IsKnown((1 << 29) + 2));
}

TEST(Remapper, PreallocatedRangesStayInsideTheirFileAndThePositiveIDs) {
    Remapper remapper;
    remapper.GetOrCreate(0, 1);
    int first = 0;
    ASSERT_TRUE(remapper.PreallocateRange(5, 10, first));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(remapper.GetHighestID(), 24);
    EXPECT_EQ(remapper.GetOrCreate(5, 3), 10);
    // Past the range's end an ordinary ID, never one inside a later range.
    EXPECT_EQ(remapper.GetOrCreate(5, 11), 26);
    SerializedObjectIdentifier identifier;
    ASSERT_TRUE(remapper.Find(10, identifier));
    EXPECT_EQ(identifier.fileIndex, 5);
    EXPECT_EQ(identifier.pathID, 3);
    remapper.ClearPreallocatedRange();
    EXPECT_FALSE(remapper.IsKnown(10));

    OrvexTest::LogCapture log;
    remapper.RaiseHighestID(INT_MAX - 101);
    EXPECT_FALSE(remapper.PreallocateRange(5, 100, first));
    EXPECT_FALSE(log.Get().empty());
    EXPECT_FALSE(remapper.IsInPreallocatedRange(INT_MAX - 1));
}

}}  // namespace ::ORVEX_FILE_ID
