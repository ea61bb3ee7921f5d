/*
 * Checks an allocator that forwards each call to a stack allocator bound to the calling thread. A
 * thread has to call ThreadInitialize before it can allocate and ThreadCleanup when it is done;
 * outside that span the allocator is unusable and reports no memory.
 */
#include "Runtime/Core/Memory/TLSAllocator.h"

#include <gtest/gtest.h>

#include <thread>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using TempAllocator = TLSAllocator<StackAllocator>;

// The memory manager holds the one intended instance; a test instance shares its per-thread
// binding, so it only touches threads of its own.
TEST(TLSAllocator, ASecondInstanceIsLoggedOnceAndStillWorks) {
    // Set up before the constructor runs, because the message is logged there.
    OrvexTest::LogCapture log;
    TempAllocator second("ALLOC_TEST_TLS");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Only one instance of the TLS allocator is allowed because of TLS implementation");
    EXPECT_EQ(log.Get()[0].mode, 1);

    std::thread([&second] {
        // A new thread has no stack bound yet: allocation gives null, and an address that belongs
        // to no stack is turned down without being touched.
        EXPECT_FALSE(second.IsUsable());
        EXPECT_EQ(second.Allocate(16, 16), nullptr);
        EXPECT_FALSE(second.TryDeallocate(&second));
        EXPECT_FALSE(second.Contains(&second));

        second.ThreadInitialize(ORVEX_NEW(StackAllocator, kMemManager)(4096, "ALLOC_TEMP_THREAD"));
        EXPECT_TRUE(second.IsUsable());
        EXPECT_EQ(second.GetReservedMemorySize(), 4096u);
        void* block = second.Allocate(100, 16);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(second.Contains(block));
        EXPECT_EQ(second.GetBlockSize(block), 100u);
        EXPECT_EQ(second.GetAllocatedMemorySize(), 100u);
        block = second.Reallocate(block, 200, 16);
        EXPECT_EQ(second.GetAllocatedMemorySize(), 200u);
        EXPECT_TRUE(second.TryDeallocate(block));
        EXPECT_EQ(second.GetAllocatedMemorySize(), 0u);

        // 10,000 bytes exceed the 4,096-byte stack, but the block can still be recognised and
        // freed through the same instance.
        void* overflow = second.Allocate(10000, 16);  // larger than the stack
        EXPECT_TRUE(second.Contains(overflow));
        EXPECT_TRUE(second.TryDeallocate(overflow));
        second.ThreadCleanup();
        EXPECT_FALSE(second.IsUsable());
        EXPECT_EQ(second.GetReservedMemorySize(), 0u);
    }).join();
    // Read after the join, so the worker has finished. Neither the calls without a stack nor the
    // overflow added a message.
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
