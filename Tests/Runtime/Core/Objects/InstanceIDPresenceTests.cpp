#include "Runtime/Core/Objects/InstanceIDPresence.h"

#include <gtest/gtest.h>

#include <iterator>

namespace { namespace ORVEX_FILE_ID {

// 32,768 IDs a page, two apart: the first ID of the next page.
constexpr int kNextPage = 2 * 32768;

struct Loaded {
    int instanceID;
};

// Inserts that move between pages, back to earlier ones and to a page past the end, each find
// their bit where they left it; neighbours stay absent. Entered one by one, as one batch, and as
// a batch followed by single inserts, which go on from the page the batch left.
TEST(InstanceIDPresence, InsertsMovingBetweenPagesKeepEachBit) {
    const Loaded inserted[] = {{2}, {kNextPage * 3 + 4}, {6}, {kNextPage + 2}, {kNextPage * 3 + 8}, {10}, {kNextPage * 40}};
    constexpr size_t kCount = std::size(inserted);
    for (size_t batched : {size_t(0), kCount, size_t(4)}) {
        InstanceIDPresence presence;
        presence.InsertIDsOf(inserted, batched);
        for (size_t i = batched; i < kCount; ++i) presence.Insert(inserted[i].instanceID);
        for (const Loaded& loaded : inserted) {
            EXPECT_TRUE(presence.MayContain(loaded.instanceID)) << loaded.instanceID << " batched " << batched;
            EXPECT_FALSE(presence.MayContain(loaded.instanceID + 2)) << loaded.instanceID << " batched " << batched;
        }
        EXPECT_FALSE(presence.MayContain(4));
        EXPECT_FALSE(presence.MayContain(kNextPage * 2 + 2));
    }
}

TEST(InstanceIDPresence, EraseAfterInsertClearsOnlyThatBit) {
    InstanceIDPresence presence;
    presence.Insert(kNextPage + 2);
    presence.Insert(kNextPage + 4);
    presence.Erase(kNextPage + 2);
    presence.Insert(kNextPage + 6);
    EXPECT_FALSE(presence.MayContain(kNextPage + 2));
    EXPECT_TRUE(presence.MayContain(kNextPage + 4));
    EXPECT_TRUE(presence.MayContain(kNextPage + 6));
}

}}  // namespace ::ORVEX_FILE_ID
