/*
 * Checks a stack allocator that serves blocks from one fixed piece of memory and passes what
 * doesn't fit to the overflow allocator. Blocks may be freed in any order, but space comes back
 * only when the blocks above are gone too. The tests follow addresses, the allocated and overflow
 * byte counts and IsEmpty through allocation, resizing and release. Growing the memory itself, by
 * FrameMaintenance or SetBlockSize, is shown to wait until no block is live.
 */
#include "Runtime/Core/Memory/StackAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// 65,536 bytes. The requests of 70,000 and 100,000 bytes below overflow because they exceed it.
constexpr size_t kStackSize = 64 * 1024;

// The manager's allocator for overflowing temporary memory; a test asks it directly whether it
// owns a block.
BaseAllocator* OverflowAllocator() { return GetMemoryManager().GetAllocator(kMemTempOverflow); }

TEST(StackAllocator, OutOfOrderFreesAreReclaimedWhenTheBlocksAbovePop) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    char* a = static_cast<char*>(stack.Allocate(100, 16));
    char* b = static_cast<char*>(stack.Allocate(100, 16));
    char* c = static_cast<char*>(stack.Allocate(100, 16));
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a < b && b < c);
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 300u);
    // Counts the payload and one header for each block. The 12 bytes or more lost between 100-byte
    // blocks to keep 16-byte alignment are not included.
    EXPECT_EQ(stack.GetAllocatorSizeTotalUsed(), 300u + 3 * StackAllocator::kHeaderSize);

    stack.Deallocate(b);  // marked only: the top stays above c
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 200u);
    char* above = static_cast<char*>(stack.Allocate(100, 16));
    EXPECT_GT(above, c);
    // Pops only this block: c below it is still live and keeps the freed b from being reclaimed.
    stack.Deallocate(above);

    stack.Deallocate(c);  // pops c and b together
    EXPECT_EQ(stack.Allocate(100, 16), b);
    stack.Deallocate(b);
    stack.Deallocate(a);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 0u);
    EXPECT_EQ(stack.GetNumberOfAllocations(), 0);
    // Getting a's address back shows that the top returned to the very start.
    EXPECT_EQ(stack.Allocate(100, 16), a);
    stack.Deallocate(a);
}

TEST(StackAllocator, BlocksAreAlignedAsAsked) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    void* blocks[5];
    const int aligns[5] = {16, 64, 32, 256, 16};
    for (int i = 0; i < 5; ++i) {
        blocks[i] = stack.Allocate(10 + static_cast<size_t>(i), aligns[i]);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[i]) % static_cast<uintptr_t>(aligns[i]), 0u);
        EXPECT_EQ(stack.GetBlockSize(blocks[i]), 10u + static_cast<size_t>(i));
    }
    // Freed from the top down, so each call pops its block at once and the padding put in for the
    // larger alignments goes with it.
    for (int i = 4; i >= 0; --i) stack.Deallocate(blocks[i]);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(StackAllocator, WhatDoesNotFitGoesToTheOverflowAllocator) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    void* block = stack.Allocate(70000, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(OverflowAllocator()->Contains(block));
    // The stack answers for its overflow blocks too, so a caller can free or resize them through
    // it without knowing where they lie.
    EXPECT_TRUE(stack.Contains(block));
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.GetOverflowBytes(), 70000u);
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 0u);
    EXPECT_EQ(stack.GetBlockSize(block), 70000u);

    block = stack.Reallocate(block, 90000, 16);
    ASSERT_NE(block, nullptr);
    // The resized block replaces the old one in the count: 90,000, not 160,000, and the peak
    // doesn't add the two either.
    EXPECT_EQ(stack.GetOverflowBytes(), 90000u);
    EXPECT_EQ(stack.GetPeakOverflowBytes(), 90000u);
    stack.Deallocate(block);
    EXPECT_EQ(stack.GetOverflowBytes(), 0u);
}

// The first 1,000-byte block of an empty 64 KB stack starts one 16-byte header in; its aligned end
// leaves 65,536 - 1,024 bytes.
TEST(StackAllocator, TheLastBlockGrowsInPlaceUpToJustBelowTheSpaceLeft) {
    constexpr size_t kSpaceLeft = kStackSize - 1024;
    struct Case {
        size_t newSize;
        bool inPlace;
    };
    // kSpaceLeft is 65,536 - 1,024 = 64,512. A new size of 65,511 still grows in place, while
    // 65,512 moves, so the bound is exclusive.
    const Case cases[] = {{500, true}, {1000 + kSpaceLeft - 1, true}, {1000 + kSpaceLeft, false}};
    for (const Case& c : cases) {
        StackAllocator stack(kStackSize, "ALLOC_TEST");
        char* block = static_cast<char*>(stack.Allocate(1000, 16));
        std::memset(block, 'x', 1000);
        char* grown = static_cast<char*>(stack.Reallocate(block, c.newSize, 16));
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown == block, c.inPlace) << c.newSize;
        EXPECT_EQ(grown[0], 'x');
        // The last byte that must survive: index 499 when shrinking to 500, index 999 when
        // growing.
        EXPECT_EQ(grown[c.newSize < 1000 ? c.newSize - 1 : 999], 'x');
        EXPECT_EQ(stack.GetBlockSize(grown), c.newSize);
        stack.Deallocate(grown);
        EXPECT_TRUE(stack.IsEmpty());
        EXPECT_EQ(stack.GetOverflowBytes(), 0u);
    }
}

TEST(StackAllocator, ABlockBelowTheTopMovesToGrowAndShrinksInPlace) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    char* low = static_cast<char*>(stack.Allocate(200, 16));
    char* high = static_cast<char*>(stack.Allocate(200, 16));
    std::memset(low, 'l', 200);
    EXPECT_EQ(stack.Reallocate(low, 100, 16), low);
    // The block above is in the way, so the contents move to the top. The old place is released
    // with the move, or the stack would not be empty after the two frees below.
    char* moved = static_cast<char*>(stack.Reallocate(low, 300, 16));
    EXPECT_GT(moved, high);
    // Index 99 is the last byte kept by the earlier shrink to 100.
    EXPECT_EQ(moved[99], 'l');
    stack.Deallocate(moved);
    stack.Deallocate(high);
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(StackAllocator, FrameMaintenanceGrowsTheBlockAfterOverflow) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    void* overflow = stack.Allocate(100000, 16);
    stack.FrameMaintenance(false);  // an overflow block is live: no growth yet
    EXPECT_EQ(stack.GetReservedMemorySize(), kStackSize);
    stack.Deallocate(overflow);
    stack.FrameMaintenance(false);
    // The capacity GrownCapacity gives for 65,536 + 100,000 = 165,536 bytes. The peak is cleared
    // in the same call, so the next one finds no reason to grow again.
    EXPECT_EQ(stack.GetReservedMemorySize(), 262144u);
    EXPECT_EQ(stack.GetPeakOverflowBytes(), 0u);
    void* fits = stack.Allocate(100000, 16);
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 100000u);
    EXPECT_EQ(stack.GetOverflowBytes(), 0u);
    stack.Deallocate(fits);
    stack.FrameMaintenance(false);  // nothing overflowed since
    EXPECT_EQ(stack.GetReservedMemorySize(), 262144u);
}

// Up to 1 MiB the result is the next power of two, above it the next multiple of 1 MiB: 2,097,153
// gives 3 MiB where doubling would give 4. A target of zero still gives 1.
TEST(StackAllocator, GrowthDoublesUpToOneMegabyteThenAddsOneMegabyte) {
    struct Case {
        size_t target;
        size_t capacity;
    };
    const Case cases[] = {{0, 1},          {1, 1},          {2, 2},          {165536, 262144},
                          {1048576, 1048576}, {1048577, 2097152}, {2097153, 3145728}};
    for (const Case& c : cases) EXPECT_EQ(StackAllocator::GrownCapacity(c.target), c.capacity) << c.target;
}

TEST(StackAllocator, ResizingIsRefusedWhileTheStackHoldsBlocks) {
    StackAllocator stack(kStackSize, "ALLOC_TEST");
    void* block = stack.Allocate(16, 16);
    {
        OrvexTest::LogCapture log;
        // One live block of 16 bytes is enough to refuse the change, and the old size stays in
        // force.
        EXPECT_FALSE(stack.SetBlockSize(262144));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].mode, 1);
    }
    EXPECT_EQ(stack.GetReservedMemorySize(), kStackSize);
    stack.Deallocate(block);
    EXPECT_TRUE(stack.SetBlockSize(262144));
    EXPECT_EQ(stack.GetReservedMemorySize(), 262144u);
    // Larger than the old 65,536 bytes, yet counted as allocated on the stack, so the new size is
    // really in use.
    block = stack.Allocate(200000, 16);
    EXPECT_EQ(stack.GetAllocatedMemorySize(), 200000u);
    stack.Deallocate(block);
}

}}  // namespace ::ORVEX_FILE_ID
