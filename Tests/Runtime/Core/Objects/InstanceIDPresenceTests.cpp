#include "Runtime/Core/Objects/InstanceIDPresence.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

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

// A batch enters runs of IDs two apart a word at a time: each answers as the same IDs entered one
// by one, within two words of bits of each, across words and pages, next to a gap and at the int
// range's end.
TEST(InstanceIDPresence, BatchOfRunsAnswersAsInsertsOneByOne) {
    constexpr int kHighestEven = INT_MAX - 1;
    const std::vector<std::vector<int>> cases = {
        {2, 4, 6},
        {120, 122, 124, 126, 128, 130, 132, 134},
        {kNextPage - 6, kNextPage - 4, kNextPage - 2, kNextPage, kNextPage + 2},
        {2, 4, 8, 10, 12},
        {-4, -2, 0, 2, 4},
        {3, 5, 7, 9},
        {10, 8, 6, 4},
        {kHighestEven - 4, kHighestEven - 2, kHighestEven},
        {kNextPage * 2 + 2, 2, kNextPage * 2 + 4},
    };
    for (const std::vector<int>& ids : cases) {
        std::vector<Loaded> batch;
        for (int id : ids) batch.push_back({id});
        // A long run over many words, after the case's IDs.
        for (int i = 0; i < 300; ++i) batch.push_back({kNextPage * 5 + 2 * i});
        InstanceIDPresence batched, single;
        batched.InsertIDsOf(batch.data(), batch.size());
        for (const Loaded& loaded : batch) single.Insert(loaded.instanceID);
        for (const Loaded& loaded : batch)
            for (int64_t near = int64_t(loaded.instanceID) - 130; near <= int64_t(loaded.instanceID) + 130; ++near)
                if (near >= INT_MIN && near <= INT_MAX) {
                    EXPECT_EQ(batched.MayContain(int(near)), single.MayContain(int(near))) << near << " after " << ids[0];
                }
    }
}

// A run given by its first ID and count answers as its IDs entered one by one: across words and
// pages, from below zero, odd, empty, and up to the int range's end.
TEST(InstanceIDPresence, RunOfIDsAnswersAsInsertsOneByOne) {
    constexpr int kHighestEven = INT_MAX - 1;
    const struct {
        int first;
        size_t count;
    } cases[] = {
        {2, 3}, {120, 300}, {kNextPage - 6, 5}, {-4, 5}, {-6, 2}, {0, 1}, {3, 4}, {2, 0}, {kHighestEven - 4, 3},
    };
    for (const auto& c : cases) {
        InstanceIDPresence run, single;
        run.InsertIDRun(c.first, c.count);
        for (size_t i = 0; i < c.count; ++i) single.Insert(int(c.first + 2 * int64_t(i)));
        for (int64_t near = int64_t(c.first) - 130; near <= c.first + 2 * int64_t(c.count) + 130; ++near)
            if (near >= INT_MIN && near <= INT_MAX) {
                EXPECT_EQ(run.MayContain(int(near)), single.MayContain(int(near))) << near << " in " << c.first << "+" << c.count;
            }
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
