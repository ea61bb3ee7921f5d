/*
 * Checks a two-level segregated fit allocator that manages a buffer supplied by the caller. The
 * fixture builds a fresh 64 KB pool for each of its tests, and the tests look at the heap from
 * outside: tlsf_check returns 0 when its structure is consistent, and a heap walk lists the blocks
 * in it. A walk that ends with a single block shows that the freed neighbours were merged again.
 */
#include "Runtime/Core/Memory/Tlsf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

struct WalkedBlock {
    size_t size;
    bool used;
};

// Called by the heap walk for each block; user is the vector that Walk passes in, and the block's
// address is ignored.
void CollectBlock(void*, size_t size, int used, void* user) {
    static_cast<std::vector<WalkedBlock>*>(user)->push_back({size, used != 0});
}

class TlsfTest : public testing::Test {
protected:
    static constexpr size_t kPoolBytes = 64 * 1024;

    void SetUp() override {
        // Held as 64-bit words so that the buffer is aligned for the allocator. m_Tlsf points into
        // it, so the vector must not be resized afterwards.
        m_Memory.resize(kPoolBytes / sizeof(uint64_t));
        m_Tlsf = tlsf_create(m_Memory.data(), kPoolBytes);
        ASSERT_NE(m_Tlsf, nullptr);
    }

    std::vector<WalkedBlock> Walk() const {
        std::vector<WalkedBlock> blocks;
        tlsf_walk_heap(m_Tlsf, CollectBlock, &blocks);
        return blocks;
    }

    std::vector<uint64_t> m_Memory;
    tlsf_t m_Tlsf = nullptr;
};

TEST(Tlsf, PoolSizesOutsideTheAcceptedRangeAreRefusedWithTheBounds) {
    const size_t minimum = tlsf_pool_size_min();
    std::vector<uint64_t> memory(minimum / sizeof(uint64_t) + 1);
    // One size below the minimum by 8 and one above the maximum by 8, besides 0 and 100. The last
    // is far larger than the buffer, so the size must be refused before any memory is touched.
    for (size_t bytes : {size_t(0), size_t(100), minimum - 8, tlsf_pool_size_max() + 8}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(tlsf_create(memory.data(), bytes), nullptr) << bytes;
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "tlsf_create: Pool size must be between " + std::to_string(minimum) + " and " +
                      std::to_string(tlsf_pool_size_max()) + " bytes.\n");
    }
    EXPECT_NE(tlsf_create(memory.data(), minimum), nullptr);
}

TEST_F(TlsfTest, RequestsOfZeroOrOfTheLargestBlockFindNothing) {
    EXPECT_EQ(tlsf_malloc(m_Tlsf, 0), nullptr);
    EXPECT_EQ(tlsf_malloc(m_Tlsf, size_t(1) << 30), nullptr);
    // The allocator's own records take part of the buffer, so no free block can be as large as the
    // whole of it.
    EXPECT_EQ(tlsf_malloc(m_Tlsf, kPoolBytes), nullptr);
    EXPECT_EQ(tlsf_check(m_Tlsf), 0);
}

TEST_F(TlsfTest, FreedBlocksMergeBackIntoOnePoolBlock) {
    const std::vector<WalkedBlock> fresh = Walk();
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_FALSE(fresh[0].used);

    void* a = tlsf_malloc(m_Tlsf, 100);
    void* b = tlsf_malloc(m_Tlsf, 200);
    void* c = tlsf_malloc(m_Tlsf, 300);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % sizeof(void*), 0u);
    EXPECT_EQ(Walk().size(), 4u);  // three used, the rest free
    // Both neighbours are in use, so b becomes a free block of its own and merges only when they
    // are freed.
    tlsf_free(m_Tlsf, b);
    EXPECT_EQ(tlsf_check(m_Tlsf), 0);
    tlsf_free(m_Tlsf, a);  // merges with b
    tlsf_free(m_Tlsf, c);  // merges with both neighbours
    EXPECT_EQ(tlsf_check(m_Tlsf), 0);
    const std::vector<WalkedBlock> merged = Walk();
    ASSERT_EQ(merged.size(), 1u);
    // The same size as at the start: the space of the headers between the blocks came back as
    // well.
    EXPECT_EQ(merged[0].size, fresh[0].size);
}

TEST_F(TlsfTest, ReallocationGrowsInPlaceShrinksInPlaceAndOtherwiseMoves) {
    char* a = static_cast<char*>(tlsf_malloc(m_Tlsf, 100));
    std::memset(a, 0x5A, 100);
    EXPECT_EQ(tlsf_realloc(m_Tlsf, a, 400), a);  // the next block is free
    char* b = static_cast<char*>(tlsf_malloc(m_Tlsf, 64));
    // b was taken right behind a, so a can't be extended and its contents are copied elsewhere.
    char* moved = static_cast<char*>(tlsf_realloc(m_Tlsf, a, 2000));  // b is in the way
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, a);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(moved[i], 0x5A);
    EXPECT_EQ(tlsf_realloc(m_Tlsf, moved, 40), moved);
    // A failed resize leaves the old block valid, which is why moved is still freed below.
    EXPECT_EQ(tlsf_realloc(m_Tlsf, moved, size_t(1) << 30), nullptr);
    EXPECT_EQ(tlsf_check(m_Tlsf), 0);
    EXPECT_EQ(tlsf_realloc(m_Tlsf, b, 0), nullptr);  // frees
    tlsf_free(m_Tlsf, moved);
    EXPECT_EQ(Walk().size(), 1u);
}

// Many mixed operations, each block filled with its own byte: any overlap or broken list shows.
TEST_F(TlsfTest, MixedOperationsKeepContentsAndListsSound) {
    struct Live {
        unsigned char* ptr;
        size_t size;
        unsigned char fill;
    };
    std::vector<Live> live;
    uint32_t seed = 12345;
    // A fixed seed makes each run the same. The unsigned arithmetic wraps around, and the lowest 8
    // bits are dropped because they repeat soonest in such a generator.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int step = 0; step < 4000; ++step) {
        const uint32_t choice = next() % 3;
        // Choice 0 allocates, 1 frees and 2 resizes. With nothing live, an allocation is the only
        // step possible.
        if (choice == 0 || live.empty()) {
            const size_t size = 1 + next() % 700;
            auto* ptr = static_cast<unsigned char*>(tlsf_malloc(m_Tlsf, size));
            if (ptr == nullptr) continue;
            // The step number modulo 256: step 300 fills with 44.
            const auto fill = static_cast<unsigned char>(step);
            std::memset(ptr, fill, size);
            live.push_back({ptr, size, fill});
            continue;
        }
        const size_t index = next() % live.size();
        Live& block = live[index];
        // Checked before the block is freed or resized, so a write by any other operation since
        // its last fill is noticed here.
        for (size_t i = 0; i < block.size; ++i) ASSERT_EQ(block.ptr[i], block.fill) << "step " << step;
        if (choice == 1) {
            tlsf_free(m_Tlsf, block.ptr);
            live.erase(live.begin() + static_cast<ptrdiff_t>(index));
        } else {
            const size_t size = 1 + next() % 900;
            auto* ptr = static_cast<unsigned char*>(tlsf_realloc(m_Tlsf, block.ptr, size));
            if (ptr == nullptr) continue;  // the old block stays
            std::memset(ptr, block.fill, size);
            block.ptr = ptr;
            block.size = size;
        }
        // Reached only after a free or a successful resize, as the other paths continue the loop
        // earlier.
        if (step % 97 == 0) {
            ASSERT_EQ(tlsf_check(m_Tlsf), 0) << "step " << step;
        }
    }
    for (const Live& block : live) tlsf_free(m_Tlsf, block.ptr);
    EXPECT_EQ(tlsf_check(m_Tlsf), 0);
    EXPECT_EQ(Walk().size(), 1u);
}

TEST_F(TlsfTest, DefaultWalkerPrintsEveryBlock) {
    void* a = tlsf_malloc(m_Tlsf, 96);
    testing::internal::CaptureStdout();
    tlsf_walk_heap(m_Tlsf, nullptr, nullptr);
    const std::string printed = testing::internal::GetCapturedStdout();
    void* block = nullptr;
    void* header = nullptr;
    unsigned size = 0;
    char state[5] = {};
    int consumed = 0;
    // Four fields are converted; %n isn't counted but stores how far the first line reached, so
    // that the rest can be parsed separately. state has room for four letters and the closing
    // zero.
    ASSERT_EQ(std::sscanf(printed.c_str(), "\t%p %4s size: %x (%p)\n%n", &block, state, &size, &header, &consumed), 4)
        << printed;
    EXPECT_EQ(block, a);
    EXPECT_STREQ(state, "used");
    // 96 bytes, printed in hexadecimal as 60.
    EXPECT_EQ(size, 0x60u);
    EXPECT_LT(header, block);
    const std::string rest = printed.substr(static_cast<size_t>(consumed));
    ASSERT_EQ(std::sscanf(rest.c_str(), "\t%p %4s size: %x (%p)", &block, state, &size, &header), 4) << printed;
    EXPECT_STREQ(state, "free");
    EXPECT_EQ(rest.back(), '\n');
    // One line for the block in use and one for the free remainder of the pool.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 2);
    tlsf_free(m_Tlsf, a);
}

}}  // namespace ::ORVEX_FILE_ID
