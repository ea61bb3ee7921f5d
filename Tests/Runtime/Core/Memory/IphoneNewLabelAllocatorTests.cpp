/*
 * Checks the allocator behind operator new: it recognises its own blocks and knows their requested
 * sizes, yet reports no memory in use. Reallocation has to keep the contents while size or
 * alignment changes.
 */
#include "Runtime/Core/Memory/IphoneNewLabelAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

TEST(IphoneNewLabelAllocator, KnowsItsBlocksAndTheirSizesWithoutCounting) {
    IphoneNewLabelAllocator allocator;
    IphoneNewLabelAllocator other;
    EXPECT_STREQ(allocator.GetName(), "IOS new_delete");
    void* block = allocator.Allocate(123, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    EXPECT_TRUE(allocator.Contains(block));
    // Ownership belongs to the instance, so a second allocator of the same type must not claim the
    // block.
    EXPECT_FALSE(other.Contains(block));
    // The block size is exactly the requested 123 bytes, while the system's figure may be larger.
    EXPECT_EQ(allocator.GetBlockSize(block), 123u);
    EXPECT_GE(allocator.GetSystemBlockSize(block), 123u);
    // The totals stay at zero even though the block is still live.
    EXPECT_EQ(allocator.GetAllocatedMemorySize(), 0u);
    EXPECT_EQ(allocator.GetReservedMemorySize(), 0u);
    allocator.Deallocate(block);
}

TEST(IphoneNewLabelAllocator, ReallocationKeepsContentsAndTheNewSize) {
    IphoneNewLabelAllocator allocator;
    char* block = static_cast<char*>(allocator.Allocate(10, 16));
    std::memcpy(block, "0123456789", 10);
    block = static_cast<char*>(allocator.Reallocate(block, 100000, 16));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "0123456789", 10), 0);
    EXPECT_EQ(allocator.GetBlockSize(block), 100000u);
    EXPECT_TRUE(allocator.Contains(block));
    allocator.Deallocate(block);
}

TEST(IphoneNewLabelAllocator, AlignmentsAboveSixteenAreHonoured) {
    IphoneNewLabelAllocator allocator;
    char* block = static_cast<char*>(allocator.Allocate(50, 64));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    std::memset(block, 'a', 50);
    // From 64 the alignment drops to 16, rises to 256 and drops to 32, so the block passes through
    // both ordinary and over-aligned requests. Byte 49 is the last one written at the original
    // size.
    for (int align : {16, 256, 32}) {
        block = static_cast<char*>(allocator.Reallocate(block, 60, align));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % static_cast<uintptr_t>(align), 0u);
        EXPECT_EQ(block[49], 'a');
        EXPECT_TRUE(allocator.Contains(block));
    }
    allocator.Deallocate(block);
}

}}  // namespace ::ORVEX_FILE_ID
