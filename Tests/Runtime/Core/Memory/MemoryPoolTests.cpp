/*
 * Checks a pool that carves fixed-size blocks out of larger bubbles: how blocks are chained,
 * handed out, taken back and released. The tests compare raw block addresses and bubble counts, so
 * they pin the exact hand-out order: freed blocks first, last freed first, then fresh ones in
 * address order. A bubble holds its size divided by the block size, rounded down, and the loop
 * counts below follow from that. The shutdown and address-space tests run in a child process,
 * because what they change holds for the whole process.
 */
#include "Runtime/Core/Memory/MemoryPool.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"
#include "Tests/Runtime/Core/Memory/RunInChild.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// The pointer is dereferenced at once, so the label must be one the memory manager has an
// allocator for. Its counts cover the whole label, which is why callers compare with an earlier
// count and not with zero.
BaseAllocator& AllocatorOf(MemoryLabel label) { return *GetMemoryManager().GetAllocator(label); }

// A free block keeps the link to the next free one inside itself, so it can't be smaller than a
// pointer. With 8-byte pointers the 2-byte request becomes 8 and b lies 8 bytes after a.
TEST(MemoryPool, SmallBlocksAreRaisedToHoldTheFreeListLink) {
    MemoryPool pool(false, "Test", 2, 4096, kMemPoolAlloc);
    EXPECT_EQ(pool.GetBlockSize(), static_cast<int>(sizeof(void*)));
    char* a = static_cast<char*>(pool.Allocate());
    char* b = static_cast<char*>(pool.Allocate());
    EXPECT_EQ(b - a, static_cast<ptrdiff_t>(sizeof(void*)));
}

TEST(MemoryPool, ABubbleIsChainedInAddressOrderAndANewOneAddedWhenItRunsOut) {
    // 4096 / 12 = 341 blocks, with 4 bytes left over. The block size is not rounded up to 16, so
    // only the start of the bubble is checked for that alignment.
    MemoryPool pool(false, "EventManager", 12, 4096, kMemPoolAlloc);
    EXPECT_EQ(pool.GetBlocksPerBubble(), 341);
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    std::vector<char*> blocks;
    for (int i = 0; i < 341; ++i) blocks.push_back(static_cast<char*>(pool.Allocate(12)));
    EXPECT_EQ(pool.GetBubbleCount(), 1u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[0]) % 16, 0u);
    for (int i = 1; i < 341; ++i) ASSERT_EQ(blocks[i] - blocks[i - 1], 12) << i;
    // Overwrites whole blocks, including the bytes that held their links. The next Allocate must
    // therefore take nothing from a block already handed out.
    for (char* block : blocks) std::fill(block, block + 12, 'e');
    char* overflow = static_cast<char*>(pool.Allocate());
    ASSERT_NE(overflow, nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 2u);
    EXPECT_EQ(std::set<char*>(blocks.begin(), blocks.end()).count(overflow), 0u);
}

// Frees a, then c, so the list reads c, a. The third Allocate can't give b, which is still in use,
// and freeing null in between leaves the list as it was.
TEST(MemoryPool, FreedBlocksComeBackLastFreedFirst) {
    MemoryPool pool(false, "Test", 32, 1024, kMemPoolAlloc);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    pool.Deallocate(a);
    pool.Deallocate(c);
    pool.Deallocate(nullptr);
    EXPECT_EQ(pool.Allocate(), c);
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_NE(pool.Allocate(), b);
}

// With b freed first and then a and c through the run, the list reads c, a, b: the run's blocks go
// in front of those freed before it.
TEST(MemoryPool, BlocksReturnedInARunComeBackAsIfFreedOneByOneAfterTheEarlierFreed) {
    MemoryPool pool(false, "Test", 32, 1024, kMemPoolAlloc);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    pool.Deallocate(b);
    {
        // The inner scope ends the run before the pool is asked for blocks again.
        MemoryPool::ReturnRun run(pool);
        run.Deallocate(a);
        run.Deallocate(nullptr);
        run.Deallocate(c);
    }
    EXPECT_EQ(pool.Allocate(), c);
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_EQ(pool.Allocate(), b);
    void* fresh = pool.Allocate();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh != a && fresh != b && fresh != c);
}

// A run hands out what the pool would one by one, freed blocks first, then the fresh ones in
// address order, up to the bubble's end; the pool goes on where the run stopped.
TEST(MemoryPool, BlocksHandedOutInARunComeAsIfHandedOutOneByOne) {
    MemoryPool pool(false, "Test", 32, 1024, kMemPoolAlloc);
    char* a = static_cast<char*>(pool.Allocate());
    char* b = static_cast<char*>(pool.Allocate());
    pool.Deallocate(a);
    std::vector<char*> blocks;
    {
        MemoryPool::HandOutRun run(pool);
        EXPECT_EQ(run.AllocateAtHand(), a);
        // The bubble has 1024 / 32 = 32 blocks and a and b took two, so 30 fresh ones remain.
        // After them the run answers null and adds no bubble, unlike the pool's own Allocate.
        for (int i = 0; i < 30; ++i) blocks.push_back(static_cast<char*>(run.AllocateAtHand()));
        EXPECT_EQ(run.AllocateAtHand(), nullptr);
    }
    EXPECT_EQ(pool.GetBubbleCount(), 1u);
    EXPECT_EQ(blocks[0], b + 32);
    for (size_t i = 1; i < blocks.size(); ++i) ASSERT_EQ(blocks[i] - blocks[i - 1], 32) << i;
    char* next = static_cast<char*>(pool.Allocate());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 2u);
    {
        // The second bubble's first block is already out, so the run gets the one 32 bytes on and
        // the pool the one 64 bytes on.
        MemoryPool::HandOutRun run(pool);
        EXPECT_EQ(run.AllocateAtHand(), next + 32);
    }
    EXPECT_EQ(pool.Allocate(), next + 64);
    pool.Deallocate(blocks[5]);
    EXPECT_EQ(pool.Allocate(), blocks[5]);
}

// The limit is inclusive: 25 bytes are refused and logged, 24 are served, so a refusal leaves the
// pool usable.
TEST(MemoryPool, RequestsLargerThanTheBlockAreLoggedAndRefused) {
    MemoryPool pool(false, "Test", 24, 1024, kMemPoolAlloc);
    OrvexTest::LogCapture log;
    EXPECT_EQ(pool.Allocate(25), nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "requested larger amount than block size! requested: 25, blocksize: 24");
    EXPECT_EQ(log.Get()[0].mode, 1);
    EXPECT_NE(pool.Allocate(24), nullptr);
}

// 4096 / 5000 gives no block at all. The refusal is logged once, on construction, and Allocate
// then answers null without fetching a bubble.
TEST(MemoryPool, ABlockLargerThanABubbleIsRefusedAndThePoolHandsOutNothing) {
    OrvexTest::LogCapture log;
    MemoryPool pool(false, "Test", 5000, 4096, kMemPoolAlloc);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, 1);
    EXPECT_EQ(pool.GetBlocksPerBubble(), 0);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    MemoryPool negative(false, "Test", 16, -1, kMemPoolAlloc);
    EXPECT_EQ(negative.Allocate(), nullptr);
}

TEST(MemoryPool, DeallocateAllReturnsEveryBubbleToTheLabel) {
    BaseAllocator& owner = AllocatorOf(kMemDynamicGeometry);
    const int before = owner.GetNumberOfAllocations();
    {
        MemoryPool pool(false, "Test", 64, 1024, kMemDynamicGeometry);
        // 1024 / 64 = 16 blocks a bubble: three bubbles hold 48, so 50 blocks need a fourth.
        for (int i = 0; i < 50; ++i) pool.Allocate();
        EXPECT_EQ(pool.GetBubbleCount(), 4u);
        EXPECT_EQ(owner.GetNumberOfAllocations(), before + 5);  // four bubbles and the bubble array
        pool.DeallocateAll();
        EXPECT_EQ(pool.GetBubbleCount(), 0u);
        EXPECT_EQ(owner.GetNumberOfAllocations(), before);
        EXPECT_NE(pool.Allocate(), nullptr);  // still usable
    }
    EXPECT_EQ(owner.GetNumberOfAllocations(), before);
}

// The pool's bubbles live under a label nothing else in the test uses, so their release shows.
bool ShutdownDestroysRegisteredPools() {
    BaseAllocator& bubbles = AllocatorOf(kMemProfiler);
    RunStaticInitializers();
    // Counted after the initializers and before the pool exists, so that the difference is the
    // pool's alone.
    const int before = bubbles.GetNumberOfAllocations();
    MemoryPool* pool = ORVEX_NEW(MemoryPool, kMemPoolAlloc)(false, "mempoolalloc", 16, 32768, kMemProfiler);
    MemoryPool::RegisterPool(pool);
    pool->Allocate();
    const bool grew = bubbles.GetNumberOfAllocations() == before + 2;  // the bubble and the bubble array
    RunStaticCleanup();
    return grew && bubbles.GetNumberOfAllocations() == before;
}

TEST(MemoryPoolDeathTest, ShutdownDestroysTheRegisteredPools) { EXPECT_IN_CHILD(ShutdownDestroysRegisteredPools); }

#if !defined(ORVEX_SANITIZED)  // the sanitizers reserve more address space than any limit allows
// Under an address-space limit the bubble cannot be had: the failure is logged and the pool
// stays empty and usable.
bool FailedBubbleLeavesThePoolEmpty() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    // Leaves 512 MiB above the address space in use now, far less than the bubble of nearly 2 GiB
    // asked for below. Small allocations, such as the log's, still fit.
    const rlim_t room = static_cast<rlim_t>(pages) * 4096 + (rlim_t(512) << 20);
    const rlimit limit = {room, room};
    MemoryPool pool(false, "Test", 64, 0x7FFFFFFF, kMemDefault);
    OrvexTest::LogCapture log;
    // Zero pages means the size could not be read. The limit is then not set and the check fails
    // instead of testing nothing.
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return false;
    const bool refused = pool.Allocate() == nullptr && pool.GetBubbleCount() == 0;
    bool logged = false;
    for (const OrvexTest::LoggedMessage& message : log.Get()) logged = logged || message.message == "out of memory!";
    return refused && logged && pool.Allocate() == nullptr;
}

TEST(MemoryPoolDeathTest, ABubbleThatCannotBeHadIsLoggedAndNothingIsChained) {
    EXPECT_IN_CHILD(FailedBubbleLeavesThePoolEmpty);
}
#endif

}}  // namespace ::ORVEX_FILE_ID
