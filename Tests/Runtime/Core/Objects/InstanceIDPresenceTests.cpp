#include "Runtime/Core/Objects/InstanceIDPresence.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

// 32,768 IDs a page, two apart: the first ID of the next page.
constexpr int kNextPage = 2 * 32768;

// Inserts that move between pages, back to earlier ones and to a page past the end, each find
// their bit where they left it; neighbours stay absent.
TEST(InstanceIDPresence, InsertsMovingBetweenPagesKeepEachBit) {
    InstanceIDPresence presence;
    const int inserted[] = {2, kNextPage * 3 + 4, 6, kNextPage + 2, kNextPage * 3 + 8, 10, kNextPage * 40};
    for (int id : inserted) presence.Insert(id);
    for (int id : inserted) {
        EXPECT_TRUE(presence.MayContain(id)) << id;
        EXPECT_FALSE(presence.MayContain(id + 2)) << id;
    }
    EXPECT_FALSE(presence.MayContain(4));
    EXPECT_FALSE(presence.MayContain(kNextPage * 2 + 2));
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
