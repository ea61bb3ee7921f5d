/*
 * Checks the allocators and the self-relative pointers that animation trees are built on. The
 * chained allocator is followed through its block count and current capacity, the in-place one
 * through its used count, so the tests fix when a block opens and where an allocation lands. The
 * final test joins both halves: records built in one buffer are linked by offsets and then copied
 * with memcpy, which works only because a link holds a distance and not an address.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/MemoryAllocators.h"

using namespace kinemar;

TEST(ChainedAllocator, BlocksOpenAtTheBlockSizeOrTheAllocationsSizeAndResetFreesThemAll) {
    memory::ChainedAllocator allocator(4096);
    EXPECT_EQ(allocator.GetBlockCount(), 0u);
    void* first = allocator.Allocate(100, 16);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 16, 0u);
    EXPECT_EQ(allocator.GetCurrentCapacity(), 4096u);
    // Above the block size: a block of its own size.
    void* large = allocator.Allocate(10000, 16);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(allocator.GetBlockCount(), 2u);
    EXPECT_EQ(allocator.GetCurrentCapacity(), 10000u);
    std::memset(large, 0xAB, 10000);
    // The next small one no longer fits there: a fresh block of the block size.
    allocator.Allocate(8, 4);
    EXPECT_EQ(allocator.GetBlockCount(), 3u);
    EXPECT_EQ(allocator.GetCurrentCapacity(), 4096u);
    allocator.Reset();
    EXPECT_EQ(allocator.GetBlockCount(), 0u);
    allocator.Allocate(8, 4);
    EXPECT_EQ(allocator.GetBlockCount(), 1u);
}

TEST(ChainedAllocator, ReservingAppendsOneBlockOfExactlyThatSizeAndZeroDoesNothing) {
    memory::ChainedAllocator allocator(4096);
    allocator.Reserve(0);
    EXPECT_EQ(allocator.GetBlockCount(), 0u);
    allocator.Allocate(16, 16);
    allocator.Reserve(300);
    EXPECT_EQ(allocator.GetBlockCount(), 2u);
    EXPECT_EQ(allocator.GetCurrentCapacity(), 300u);
    // 296 bytes fit in the reserved 300 with 4 to spare, so this must be served from that block
    // and the count stays at 2.
    auto* served = static_cast<uint8_t*>(allocator.Allocate(296, 4));
    EXPECT_EQ(allocator.GetBlockCount(), 2u);
    std::memset(served, 1, 296);
}

TEST(InPlaceAllocator, AnAllocationOneBytePastTheEndFailsAndLeavesThePosition) {
    alignas(16) uint8_t buffer[64];
    memory::InPlaceAllocator allocator(buffer, sizeof(buffer));
    EXPECT_EQ(allocator.Allocate(10, 4), buffer);
    EXPECT_EQ(allocator.GetUsed(), 10u);
    // Aligned to 16, 49 bytes end one past the buffer.
    EXPECT_EQ(allocator.Allocate(49, 16), nullptr);
    EXPECT_EQ(allocator.GetUsed(), 10u);
    // The 10 used bytes round up to 16 for the alignment. From there 16 + 49 = 65 is past the 64
    // bytes, while 16 + 48 = 64 fills the buffer exactly.
    EXPECT_EQ(allocator.Allocate(48, 16), buffer + 16);
    EXPECT_EQ(allocator.GetUsed(), 64u);
}

TEST(KinemarAllocator, AllocatesAlignedUnderItsLabel) {
    memory::KinemarAllocator allocator(kMemAnimation);
    void* memory = allocator.Allocate(64, 16);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % 16, 0u);
    allocator.Deallocate(memory);
}

// Records reached through offsets stay valid when the tree is copied byte for byte, and an
// offset reaches across any distance the machine's addresses span.
TEST(OffsetPtr, ATreeCopiedByteForByteStaysValidAndOffsetsSpanBlocksFarApart) {
    struct Record {
        uint32_t value = 0;
        OffsetPtr<uint32_t> next;
        BlobArray<uint32_t> list;
    };
    alignas(16) uint8_t source[128] = {}, copy[128] = {};
    memory::InPlaceAllocator allocator(source, sizeof(source));
    auto* record = memory::Construct<Record>(allocator);
    auto* target = memory::Construct<uint32_t>(allocator);
    *target = 7;
    record->next.Set(target);
    uint32_t* elements = memory::ConstructArray<uint32_t>(allocator, 3);
    elements[2] = 9;
    record->list.Set(elements, 3);
    std::memcpy(copy, source, sizeof(source));
    auto* copied = reinterpret_cast<Record*>(copy);
    // The copied offset is taken from the copy's own address, so it lands on the 7 inside copy. A
    // stored address would lead back into source, which the inequality below rules out.
    EXPECT_EQ(*copied->next, 7u);
    EXPECT_EQ(copied->list[2], 9u);
    EXPECT_NE(copied->next.Get(), target);

    OffsetPtr<uint8_t> far;
    // 5 << 32 is 21,474,836,480 bytes, more than a 32-bit offset can hold. The address is only
    // compared and must not be dereferenced, as nothing is allocated there.
    uint8_t* distant = reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(&far) + (uint64_t(5) << 32));
    far.Set(distant);
    EXPECT_EQ(far.Get(), distant);
    far.Set(nullptr);
    EXPECT_TRUE(far.IsNull());
}
