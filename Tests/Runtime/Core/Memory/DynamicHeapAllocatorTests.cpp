/*
 * Checks a heap that serves small requests from TLSF pools and large ones as separate allocations.
 * Pools are created on demand and given back when their last block goes, so the reserved size
 * shows which route a request took and whether everything was returned. The tests also cover
 * reallocation, block histograms, foreign pointers, a pool size that TLSF refuses and use from
 * several threads.
 */
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "Runtime/Core/Memory/AllocationHeader.h"
#include "Runtime/Core/Memory/LowLevelAllocator.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Heap = DynamicHeapAllocator<LowLevelAllocator>;
constexpr size_t kPoolSize = 1024 * 1024;

TEST(DynamicHeapAllocator, PooledRequestsAreRoundedToTheirListGranule) {
    struct Case {
        size_t needed;
        size_t rounded;
    };
    // These cases fit a granule of 1/32 of the power of two at or below the size. For 1000 that is
    // 512 / 32 = 16, giving 1008; for 70000 it is 65536 / 32 = 2048, giving 35 * 2048 = 71680.
    const Case cases[] = {{12, 12}, {32, 32}, {33, 33}, {40, 40}, {65, 66}, {1000, 1008}, {70000, 71680}};
    for (const Case& c : cases) EXPECT_EQ(Heap::RoundRequestSize(c.needed), c.rounded) << c.needed;
}

// A request first tries the front pool; only without one that serves does its size decide.
TEST(DynamicHeapAllocator, RequestsOfAQuarterPoolOrMoreBecomeLargeAllocations) {
    Heap heap(kPoolSize, 0, true, "ALLOC_TEST");
    // A quarter of the pool is 262144 bytes, so 300000 goes the large way and 100000 the pooled
    // way. The large request must come first: once a pool with enough room exists, it would be
    // served from there.
    void* large = heap.Allocate(300000, 16);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(heap.GetReservedMemorySize(), 300000u);
    void* pooled = heap.Allocate(100000, 16);
    ASSERT_NE(pooled, nullptr);
    // A pool counts with its full size as soon as it exists, a large allocation only with its
    // requested bytes.
    EXPECT_EQ(heap.GetReservedMemorySize(), kPoolSize + 300000);
    EXPECT_EQ(heap.GetAllocatedMemorySize(), 400000u);
    // This total adds the bookkeeping overhead once for each of the two live allocations, on
    // either route.
    EXPECT_EQ(heap.GetAllocatorSizeTotalUsed(), 400000u + 2 * AllocationHeader::kHeapOverhead);
    EXPECT_TRUE(heap.Contains(pooled));
    EXPECT_TRUE(heap.Contains(large));
    EXPECT_EQ(heap.GetBlockSize(large), 300000u);

    heap.Deallocate(pooled);  // the pool's last block: the pool goes back at once
    EXPECT_EQ(heap.GetReservedMemorySize(), 300000u);
    heap.Deallocate(large);
    EXPECT_EQ(heap.GetReservedMemorySize(), 0u);
    EXPECT_EQ(heap.GetAllocatedMemorySize(), 0u);
    EXPECT_EQ(heap.GetNumberOfAllocations(), 0);
}

TEST(DynamicHeapAllocator, BlocksAreAlignedAndSpreadOverNewPoolsWhenOneIsFull) {
    // A quarter of this pool is 16384 bytes, so requests of 3000 are pooled. Forty of them need
    // 120000 bytes, more than one pool of 65536 can hold.
    Heap heap(64 * 1024, 0, true, "ALLOC_TEST");
    std::vector<void*> blocks;
    for (int i = 0; i < 40; ++i) {
        // Cycles through alignments of 16, 32, 64 and 128.
        const int align = 16 << (i % 4);
        void* block = heap.Allocate(3000, align);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % static_cast<uintptr_t>(align), 0u);
        std::memset(block, i, 3000);
        blocks.push_back(block);
    }
    EXPECT_GT(heap.GetReservedMemorySize(), 64u * 1024);  // more than one pool
    EXPECT_TRUE(heap.CheckIntegrity());
    for (size_t i = 0; i < blocks.size(); ++i) {
        // Each block was filled with its own index, so an overlap with a later block would show in
        // its last byte.
        EXPECT_EQ(static_cast<unsigned char*>(blocks[i])[2999], static_cast<unsigned char>(i));
        heap.Deallocate(blocks[i]);
    }
    EXPECT_EQ(heap.GetReservedMemorySize(), 0u);
}

TEST(DynamicHeapAllocator, ReallocationKeepsContentsInPoolsAndMovesLargeAllocations) {
    Heap heap(kPoolSize, 0, true, "ALLOC_TEST");
    char* large = static_cast<char*>(heap.Allocate(300000, 16));
    std::memset(large, 'l', 300000);
    char* moved = static_cast<char*>(heap.Reallocate(large, 400000, 16));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, large);
    EXPECT_EQ(moved[0], 'l');
    EXPECT_EQ(moved[299999], 'l');
    // The old block is freed after the copy: 400000 bytes are reserved, not 700000.
    EXPECT_EQ(heap.GetReservedMemorySize(), 400000u);
    EXPECT_EQ(heap.GetAllocatedMemorySize(), 400000u);
    std::memset(moved, 'm', 400000);

    // A refused reallocation leaves the old block valid and counted.
    EXPECT_EQ(heap.Reallocate(moved, AllocationHeader::kMaxRequestSize + 1, 16), nullptr);
    EXPECT_EQ(heap.GetBlockSize(moved), 400000u);
    EXPECT_EQ(heap.GetAllocatedMemorySize(), 400000u);
    EXPECT_EQ(moved[399999], 'm');

    char* pooled = static_cast<char*>(heap.Allocate(100, 16));
    std::memset(pooled, 'p', 100);
    // 20000 bytes are still below a quarter pool, so the block stays pooled while its size and its
    // alignment both grow.
    pooled = static_cast<char*>(heap.Reallocate(pooled, 20000, 64));
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pooled) % 64, 0u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(pooled[i], 'p');
    EXPECT_EQ(heap.GetBlockSize(pooled), 20000u);
    EXPECT_EQ(heap.GetReservedMemorySize(), kPoolSize + 400000);

    heap.Deallocate(moved);
    heap.Deallocate(pooled);
    EXPECT_EQ(heap.GetReservedMemorySize(), 0u);
}

TEST(DynamicHeapAllocator, UsedHistogramAddsToTheCountersAndFreeHistogramClearsThem) {
    Heap heap(kPoolSize, 0, true, "ALLOC_TEST");
    void* a = heap.Allocate(20, 16);    // a 48-byte TLSF block
    void* b = heap.Allocate(5000, 16);  // counted in the last bucket
    uint32_t used[8] = {};
    heap.GetUsedBlockHistogram(used, 8);
    const std::vector<uint32_t> once(used, used + 8);
    // Buckets go by powers of two: 48 lies in 32 to 63 and counts in bucket 5. The 5000-byte block
    // would belong in bucket 12 and is clamped to the last one, 7.
    EXPECT_EQ(once, (std::vector<uint32_t>{0, 0, 0, 0, 0, 1, 0, 1}));
    heap.GetUsedBlockHistogram(used, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(used[i], 2 * once[i]);

    uint32_t freeBlocks[32] = {};
    heap.GetFreeBlockHistogram(freeBlocks, 32);
    const std::vector<uint32_t> freeOnce(freeBlocks, freeBlocks + 32);
    // Slightly under 1 MB is left in one piece, and that falls in the range from 512 KB up to 1
    // MB, which is bucket 19.
    EXPECT_EQ(freeOnce[19], 1u);  // what is left of the 1 MB pool
    heap.GetFreeBlockHistogram(freeBlocks, 32);
    EXPECT_EQ(std::vector<uint32_t>(freeBlocks, freeBlocks + 32), freeOnce);
    heap.Deallocate(a);
    heap.Deallocate(b);
}

TEST(DynamicHeapAllocator, FreeingAForeignBlockLogsAndChangesNothing) {
    Heap heap(kPoolSize, 0, true, "ALLOC_TEST");
    Heap other(kPoolSize, 0, true, "ALLOC_OTHER");
    void* mine = heap.Allocate(64, 16);
    void* foreign = other.Allocate(64, 16);
    OrvexTest::LogCapture log;
    heap.Deallocate(foreign);
    EXPECT_EQ(heap.Reallocate(foreign, 128, 16), nullptr);
    // One entry comes from the refused free and one from the refused reallocation; neither changes
    // the counters of this heap or the foreign block.
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Could not find reallocpointer in LargeAllocationlist");
    EXPECT_EQ(log.Get()[0].mode, 1);
    EXPECT_EQ(heap.GetAllocatedMemorySize(), 64u);
    EXPECT_EQ(heap.GetNumberOfAllocations(), 1);
    EXPECT_EQ(other.GetBlockSize(foreign), 64u);
    other.Deallocate(foreign);
    heap.Deallocate(mine);
    EXPECT_EQ(log.Get().size(), 2u);
}

// A pool size TLSF refuses is reported, and the request is still served as a large allocation.
TEST(DynamicHeapAllocator, APoolTooSmallForTlsfFallsBackToLargeAllocations) {
    Heap heap(4096, 0, true, "ALLOC_TEST");
    // TLSF prints its complaint to standard output rather than to the log, so stdout is captured
    // around the first request, which is when the pool is created.
    testing::internal::CaptureStdout();
    void* block = heap.Allocate(16, 16);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(block, nullptr);
    // Finding the text at position 0 checks only the start of the message and leaves the printed
    // limits open.
    EXPECT_EQ(printed.rfind("tlsf_create: Pool size must be between ", 0), 0u) << printed;
    EXPECT_EQ(heap.GetReservedMemorySize(), 16u);
    heap.Deallocate(block);
    EXPECT_EQ(heap.GetReservedMemorySize(), 0u);
}

TEST(DynamicHeapAllocator, ThreadsShareALockingHeap) {
    Heap heap(256 * 1024, 0, true, "ALLOC_TEST");
    // A fatal assertion returns from the enclosing function, so this lambda must return void, and
    // a failure ends only its own thread's work.
    auto work = [&heap](int id) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 2000; ++i) {
            // Sizes run from 16 to 3015 bytes, in an order that differs from thread to thread.
            const size_t size = 16 + static_cast<size_t>((i * 37 + id * 11) % 3000);
            auto* block = static_cast<unsigned char*>(heap.Allocate(size, 16));
            ASSERT_NE(block, nullptr);
            std::memset(block, id, size);
            blocks.push_back(block);
            // Every third round frees the block in the middle of the list, so frees mix with
            // allocations out of order. Its first byte must still hold this thread's id, or
            // another thread was given the same memory.
            if (i % 3 == 2) {
                unsigned char* old = blocks[blocks.size() / 2];
                ASSERT_EQ(old[0], static_cast<unsigned char>(id));
                heap.Deallocate(old);
                blocks.erase(blocks.begin() + static_cast<ptrdiff_t>(blocks.size() / 2));
            }
        }
        for (unsigned char* block : blocks) heap.Deallocate(block);
    };
    std::vector<std::thread> threads;
    // Ids start at 1, so zeroed memory cannot pass for a block that a thread has filled.
    for (int id = 1; id <= 4; ++id) threads.emplace_back(work, id);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(heap.GetNumberOfAllocations(), 0);
    EXPECT_EQ(heap.GetReservedMemorySize(), 0u);
}

}}  // namespace ::ORVEX_FILE_ID
