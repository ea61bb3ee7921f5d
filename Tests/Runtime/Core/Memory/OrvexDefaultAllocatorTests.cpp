/*
 * Checks a heap allocator that keeps a header with each block, over the low-level system
 * allocator. The header lets it report a block's size, tell its own blocks from another instance's
 * and find the contents again when a block moves. Each test builds its own allocator, so the
 * counts start from zero and can be compared with exact values. Blocks are given back before their
 * allocator goes out of scope.
 */
#include "Runtime/Core/Memory/OrvexDefaultAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/Core/Memory/AllocationHeader.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"

namespace { namespace ORVEX_FILE_ID {

using DefaultAllocator = OrvexDefaultAllocator<LowLevelAllocator>;

bool IsAligned(const void* ptr, size_t align) { return reinterpret_cast<uintptr_t>(ptr) % align == 0; }

// Two sizes are kept apart: the bytes asked for (100) and the bytes taken from the heap (100 plus
// the fixed overhead). Both fall back to zero on release, while the peak stays at 100.
TEST(OrvexDefaultAllocator, BlocksAreAlignedSizedAndCounted) {
    DefaultAllocator allocator("ALLOC_TEST");
    void* block = allocator.Allocate(100, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(IsAligned(block, 16));
    EXPECT_EQ(allocator.GetBlockSize(block), 100u);
    EXPECT_TRUE(allocator.Contains(block));
    EXPECT_EQ(allocator.GetHeapBlock(block), block);
    EXPECT_EQ(allocator.GetAllocatedMemorySize(), 100u);
    EXPECT_EQ(allocator.GetAllocatorSizeTotalUsed(), 100u + AllocationHeader::kHeapOverhead);
    EXPECT_EQ(allocator.GetReservedMemorySize(), 100u + AllocationHeader::kHeapOverhead);
    EXPECT_EQ(allocator.GetNumberOfAllocations(), 1);
    allocator.Deallocate(block);
    EXPECT_EQ(allocator.GetAllocatedMemorySize(), 0u);
    EXPECT_EQ(allocator.GetReservedMemorySize(), 0u);
    EXPECT_EQ(allocator.GetPeakAllocatedMemorySize(), 100u);
    EXPECT_EQ(allocator.GetNumberOfAllocations(), 0);
}

TEST(OrvexDefaultAllocator, EveryPowerOfTwoAlignmentIsHonoured) {
    DefaultAllocator allocator("ALLOC_TEST");
    for (int align : {16, 32, 64, 128, 1024, 4096}) {
        // Size zero still yields a real, aligned block that reports size 0 and has to be freed
        // like the others.
        for (size_t size : {size_t(0), size_t(1), size_t(33), size_t(5000)}) {
            void* block = allocator.Allocate(size, align);
            ASSERT_NE(block, nullptr);
            EXPECT_TRUE(IsAligned(block, static_cast<size_t>(align))) << align;
            EXPECT_EQ(allocator.GetBlockSize(block), size);
            std::memset(block, 0xCD, size);
            allocator.Deallocate(block);
        }
    }
}

// Ownership is read from the block's header: another allocator's blocks are not claimed.
TEST(OrvexDefaultAllocator, ContainsOnlyItsOwnBlocks) {
    DefaultAllocator first("ALLOC_FIRST");
    DefaultAllocator second("ALLOC_SECOND");
    // Same size and alignment on both sides, so only the owner can tell the two blocks apart.
    void* a = first.Allocate(64, 16);
    void* b = second.Allocate(64, 16);
    EXPECT_TRUE(first.Contains(a));
    EXPECT_FALSE(first.Contains(b));
    EXPECT_FALSE(second.Contains(a));
    EXPECT_FALSE(first.Contains(nullptr));
    first.Deallocate(a);
    second.Deallocate(b);
}

// The padding before a block changes with the address the system hands back, so the contents
// are moved to the new offset.
TEST(OrvexDefaultAllocator, ReallocationKeepsTheContentsWhateverThePadding) {
    DefaultAllocator allocator("ALLOC_TEST");
    struct Step {
        size_t size;
        int align;
    };
    // The sizes go up and down while the alignment changes, and the rounds repeat the sequence so
    // that the 9000-byte block is also resized back to 40 bytes.
    const Step steps[] = {{40, 64}, {5000, 64}, {20, 16}, {70000, 128}, {300, 32}, {8, 4096}, {9000, 16}};
    unsigned char* block = nullptr;
    size_t kept = 0;
    for (int round = 0; round < 20; ++round) {
        for (const Step& step : steps) {
            // The first call passes null and so acts as a plain allocation; kept is 0 then and no
            // contents are compared.
            block = static_cast<unsigned char*>(allocator.Reallocate(block, step.size, step.align));
            ASSERT_NE(block, nullptr);
            ASSERT_TRUE(IsAligned(block, static_cast<size_t>(step.align)));
            // Only the smaller of the old and new size survives. Going from 5000 to 20 bytes
            // compares 20, and going on to 70000 again compares just those 20.
            const size_t valid = kept < step.size ? kept : step.size;
            // Since 7 is odd, i * 7 takes 256 different byte values before it repeats, so contents
            // shifted by a small change of padding don't match.
            for (size_t i = 0; i < valid; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 7)) << i;
            for (size_t i = 0; i < step.size; ++i) block[i] = static_cast<unsigned char>(i * 7);
            kept = step.size;
            EXPECT_EQ(allocator.GetBlockSize(block), step.size);
            EXPECT_EQ(allocator.GetAllocatedMemorySize(), step.size);
            EXPECT_EQ(allocator.GetNumberOfAllocations(), 1);
        }
    }
    allocator.Deallocate(block);
    EXPECT_EQ(allocator.GetNumberOfAllocations(), 0);
}

TEST(OrvexDefaultAllocator, RefusedRequestsLeaveTheOldBlockValidAndCounted) {
    DefaultAllocator allocator("ALLOC_TEST");
    // One byte above the largest request. It is refused both as a new block and as a resize, and
    // the failed resize must neither free nor recount the old block, so the caller still has to
    // free it.
    const size_t tooLarge = AllocationHeader::kMaxRequestSize + 1;
    EXPECT_EQ(allocator.Allocate(tooLarge, 16), nullptr);
    void* block = allocator.Allocate(32, 16);
    std::memset(block, 0x11, 32);
    EXPECT_EQ(allocator.Reallocate(block, tooLarge, 16), nullptr);
    EXPECT_EQ(allocator.GetBlockSize(block), 32u);
    EXPECT_EQ(allocator.GetAllocatedMemorySize(), 32u);
    EXPECT_EQ(static_cast<unsigned char*>(block)[31], 0x11);
    allocator.Deallocate(block);
}

}}  // namespace ::ORVEX_FILE_ID
