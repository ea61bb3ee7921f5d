/*
 * Checks that standard containers draw their memory from the labelled allocator, and that requests
 * it can't serve end in the exceptions the containers expect.
 */
#include "Runtime/Core/Memory/STLAllocator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <new>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(STLAllocator, ContainersAllocateUnderTheirLabel) {
    BaseAllocator& gfx = *GetMemoryManager().GetAllocator(kMemTexture);
    const int before = gfx.GetNumberOfAllocations();
    {
        std::vector<int, stl_allocator<int, kMemTexture, 64>> values(100, 7);
        std::map<int, int, std::less<int>, stl_allocator<std::pair<const int, int>, kMemTexture>> table;
        table[1] = 2;
        // One buffer for the vector and one node for the map's single entry.
        EXPECT_EQ(gfx.GetNumberOfAllocations(), before + 2);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(values.data()) % 64, 0u);
        EXPECT_EQ(values[99], 7);
    }
    EXPECT_EQ(gfx.GetNumberOfAllocations(), before);
}

TEST(STLAllocator, RequestsThatCannotBeServedThrow) {
    stl_allocator<uint64_t, kMemDefault> allocator;
    // SIZE_MAX / 4 elements of 8 bytes overflow size_t, so the byte count itself is refused.
    EXPECT_THROW(allocator.allocate(SIZE_MAX / 4), std::bad_array_new_length);
    OrvexTest::LogCapture quiet;  // the manager's out-of-memory report
    // 2^37 elements of 8 bytes are 2^40 bytes: a valid count, but more than the manager can
    // supply.
    EXPECT_THROW(allocator.allocate(size_t(1) << 37), std::bad_alloc);
}

}}  // namespace ::ORVEX_FILE_ID
