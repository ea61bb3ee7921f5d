// The instance-ID remapper: the two-way map, IDs it never hands out, and preallocated ranges.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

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

// Consecutive and scattered path IDs of several files, asked for in any order, keep one ID per
// pair both ways; a far path ID that later falls inside its file's run of near ones keeps its ID,
// and forgetting either kind frees only that pair.
TEST(Remapper, DenseAndScatteredPathIDsKeepOneIDPerPair) {
    Remapper remapper;
    const SerializedObjectIdentifier pairs[] = {{0, 1},      {0, 2},    {0, 20000}, {2, 3},  {0, 3},
                                                {70000, 1}, {2, -4},   {0, 9000},  {1, 1},  {0, 1 << 30}};
    std::vector<int> ids;
    for (const SerializedObjectIdentifier& pair : pairs) ids.push_back(remapper.GetOrCreate(pair.fileIndex, pair.pathID));
    // Path IDs 4..20000 of file 0: its run reaches past the far one.
    for (int pathID = 4; pathID <= 20001; ++pathID) remapper.GetOrCreate(0, pathID);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ids[i], int(2 * (i + 1)));
        EXPECT_EQ(remapper.GetOrCreate(pairs[i].fileIndex, pairs[i].pathID), ids[i]);
        SerializedObjectIdentifier found;
        ASSERT_TRUE(remapper.Find(ids[i], found));
        EXPECT_EQ(found.fileIndex, pairs[i].fileIndex);
        EXPECT_EQ(found.pathID, pairs[i].pathID);
    }
    const int highest = remapper.GetHighestID();
    for (size_t i : {size_t(1), size_t(2), size_t(6)}) remapper.Remove(ids[i]);
    EXPECT_EQ(remapper.GetOrCreate(0, 1), ids[0]);
    EXPECT_EQ(remapper.GetOrCreate(0, 3), ids[4]);
    EXPECT_EQ(remapper.GetOrCreate(2, 3), ids[3]);
    EXPECT_EQ(remapper.GetOrCreate(0, 2), highest + 2);
    EXPECT_EQ(remapper.GetOrCreate(0, 20000), highest + 4);
    EXPECT_EQ(remapper.GetOrCreate(2, -4), highest + 6);
    EXPECT_FALSE(remapper.IsKnown(ids[1]));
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
