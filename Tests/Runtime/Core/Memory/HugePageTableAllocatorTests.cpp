#include "Runtime/Core/Memory/HugePageTableAllocator.h"

#include <gtest/gtest.h>

#include <sparsehash/dense_hash_map>

#include <cstdint>
#include <cstring>
#include <functional>

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kHugePage = size_t(2) << 20;

// Sizes repeat, so that tables freed and kept for the next of their size are handed out again.
TEST(HugePageTableAllocator, TablesOfEverySizeAreWritableToTheirLastByte) {
    for (size_t bytes : {size_t(1), size_t(4096), kHugePage - 16, kHugePage, kHugePage, kHugePage + 1,
                         5 * kHugePage + 3, 2 * kHugePage, kHugePage + 1}) {
        SCOPED_TRACE(bytes);
        auto* table = static_cast<uint8_t*>(AllocateHugePageTable(bytes));
        ASSERT_NE(table, nullptr);
        std::memset(table, 0xA5, bytes);
        EXPECT_EQ(table[0], 0xA5);
        EXPECT_EQ(table[bytes - 1], 0xA5);
        FreeHugePageTable(table, bytes);
    }
}

// The map grows from small tables into huge-page ones and keeps every entry through each move.
TEST(HugePageTableAllocator, AMapGrowingThroughItKeepsEveryEntry) {
    google::dense_hash_map<int, int, std::hash<int>, std::equal_to<int>, HugePageTableAllocator<std::pair<const int, int>>> map;
    map.set_empty_key(-1);
    map.set_deleted_key(-2);
    constexpr int kEntries = 300000;
    for (int key = 0; key < kEntries; ++key) map[key] = key * 3;
    map.erase(7);
    ASSERT_EQ(map.size(), size_t(kEntries - 1));
    EXPECT_GE(map.bucket_count() * sizeof(std::pair<const int, int>), kHugePage);
    EXPECT_EQ(map.count(7), 0u);
    for (int key = 0; key < kEntries; key += 997)
        if (key != 7) EXPECT_EQ(map[key], key * 3);
}

}}  // namespace ::ORVEX_FILE_ID
