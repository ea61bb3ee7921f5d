/*
 * Checks turning triangle lists into strips and back, mostly against exact index sequences worked
 * out by hand. Where the order of the strip is not fixed by the test, the strip is expanded again
 * and both lists go through Canonical, so only the triangles and their winding count. The last two
 * tests cover the index sorter and the edge links separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Runtime/Graphics/TriangleStripper.h"
#include "Runtime/Graphics/TriangleStrips.h"

namespace { namespace ORVEX_FILE_ID {

std::vector<uint32_t> ToVector(const dynamic_array<uint32_t>& values) { return {values.begin(), values.end()}; }

std::vector<uint32_t> Joined(const std::vector<uint32_t>& triangles) {
    dynamic_array<uint32_t> strip(kMemTempAlloc);
    EXPECT_EQ(BuildSingleStrip(triangles.data(), triangles.size(), strip), 1);
    return ToVector(strip);
}

// Each triangle rotated to start at its smallest index (winding kept), then sorted.
std::vector<std::array<uint32_t, 3>> Canonical(const std::vector<uint32_t>& list) {
    // Rotation keeps the cyclic order, so {2, 1, 3} becomes {1, 3, 2} while a flipped triangle
    // stays different. Leftover indices that form no full triangle are dropped.
    std::vector<std::array<uint32_t, 3>> out;
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
        std::array<uint32_t, 3> t = {list[i], list[i + 1], list[i + 2]};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        out.push_back(t);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StripExpansion, SkipsDegenerateWindowsAndKeepsTheWinding) {
    dynamic_array<uint32_t> triangles(kMemTempAlloc);
    const uint32_t strip[4] = {0, 1, 2, 3};
    AppendTrianglesFromStrip32(strip, 4, triangles);
    EXPECT_EQ(ToVector(triangles), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    // Windows 0,1,1 and 1,1,2 are degenerate but still count for parity: 1,2,3 starts at position
    // 2, an even one, so it is not flipped. The result is appended after the six indices already
    // there.
    const uint16_t repeated[5] = {0, 1, 1, 2, 3};
    EXPECT_EQ(CountStripTriangles16(repeated, 5), 1u);
    AppendTrianglesFromStrip16(repeated, 5, triangles);
    EXPECT_EQ(ToVector(triangles), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 1, 2, 3}));
    AppendTrianglesFromStrip16(repeated, 2, triangles);
    EXPECT_EQ(triangles.size(), 9u);
    uint16_t out16[3];
    EXPECT_EQ(ExpandStrip16(repeated, 5, out16), out16 + 3);
    EXPECT_EQ(out16[0], 1);
    EXPECT_EQ(CountStripTriangles32(strip, 2), 0u);
}

TEST(SingleStrip, EmptyAndPartialLists) {
    dynamic_array<uint32_t> strip(kMemTempAlloc);
    // A stale entry shows that the output is cleared even when there is nothing to strip.
    strip.push_back(9);
    EXPECT_EQ(BuildSingleStrip(nullptr, 0, strip), 0);
    EXPECT_TRUE(strip.empty());
    // The lone fourth index makes no triangle, and the strip is a rotation of 0,1,2.
    const uint32_t four[4] = {0, 1, 2, 7};
    ASSERT_EQ(BuildSingleStrip(four, 4, strip), 1);
    EXPECT_EQ(ToVector(strip), (std::vector<uint32_t>{2, 0, 1}));
    EXPECT_EQ(strip.capacity(), 3u);
}

// Neighbours join only if they run along the shared edge in opposite directions. In the nine-index
// result, 1 and 3 are repeated to link the strips, and one more 3 makes the second strip start at
// position 6: an odd start would flip its triangle.
TEST(SingleStrip, JoinsNeighboursOfOneWindingOnly) {
    EXPECT_EQ(Joined({0, 1, 2, 2, 1, 3}), (std::vector<uint32_t>{3, 2, 1, 0}));
    // Both run 1 to 2: two strips, joined by repeated indices.
    EXPECT_EQ(Joined({0, 1, 2, 1, 2, 3}), (std::vector<uint32_t>{2, 0, 1, 1, 3, 3, 3, 1, 2}));
    const std::vector<uint32_t> quad = {0, 1, 2, 0, 2, 3};
    const std::vector<uint32_t> quadStrip = Joined(quad);
    EXPECT_EQ(quadStrip.size(), 4u);
    dynamic_array<uint32_t> back(kMemTempAlloc);
    AppendTrianglesFromStrip32(quadStrip.data(), quadStrip.size(), back);
    EXPECT_EQ(Canonical(ToVector(back)), Canonical(quad));
}

TEST(SingleStrip, AnEdgeOfThreeTrianglesCannotBeStripped) {
    // Edge 0-1 belongs to all three triangles. The failed Init must also make the following
    // Compute return 0.
    const uint32_t fan[9] = {0, 1, 2, 1, 0, 3, 0, 1, 4};
    TriangleStripper stripper;
    EXPECT_EQ(stripper.Init(3, nullptr, fan), 0);
    StripResult result;
    EXPECT_EQ(stripper.Compute(result), 0);
    dynamic_array<uint32_t> strip(kMemTempAlloc);
    EXPECT_EQ(BuildSingleStrip(fan, 9, strip), 0);
}

// A grid of quads, some cut the other way and a few triangles left out: expanding the strip gives
// back exactly the triangles with their winding.
TEST(SingleStrip, ExpandsBackToTheSameTriangles) {
    constexpr uint32_t kSide = 7;
    std::vector<uint32_t> list;
    for (uint32_t y = 0; y < kSide; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            const uint32_t a = y * (kSide + 1) + x, b = a + 1, c = a + kSide + 1, d = c + 1;
            if ((x * 3 + y) % 5 == 0) {
                list.insert(list.end(), {a, b, d});
                continue;
            }
            if ((x + y) % 2) {
                list.insert(list.end(), {a, b, d, a, d, c});
            } else {
                list.insert(list.end(), {a, b, c, c, b, d});
            }
        }
    }
    const std::vector<uint32_t> strip = Joined(list);
    EXPECT_LT(strip.size(), list.size());
    dynamic_array<uint32_t> back(kMemTempAlloc);
    AppendTrianglesFromStrip32(strip.data(), strip.size(), back);
    EXPECT_EQ(Canonical(ToVector(back)), Canonical(list));

    // The largest index is 63, so the narrowing loses nothing, and the 16-bit input must give the
    // identical strip.
    std::vector<uint16_t> list16(list.begin(), list.end());
    TriangleStripper stripper;
    ASSERT_EQ(stripper.Init(uint32_t(list16.size() / 3), list16.data(), nullptr), 1);
    StripResult result;
    ASSERT_EQ(stripper.Compute(result), 1);
    EXPECT_EQ(std::vector<uint32_t>(result.indices, result.indices + result.lengths[0]), strip);
}

TEST(RadixIndexSorter, StableSignedOrderChainedByKey) {
    // Equal keys at 2 and 4 keep their order. Read as unsigned, the two negative keys become the
    // largest and move to the end.
    const uint32_t keys[5] = {5, uint32_t(-1), 3, uint32_t(-7), 3};
    RadixIndexSorter sorter;
    const uint32_t* order = sorter.Sort(keys, 5, true).GetIndices();
    EXPECT_EQ(std::vector<uint32_t>(order, order + 5), (std::vector<uint32_t>{3, 1, 2, 4, 0}));
    order = sorter.Sort(keys, 5, false).GetIndices();
    EXPECT_EQ(std::vector<uint32_t>(order, order + 5), (std::vector<uint32_t>{2, 4, 0, 3, 1}));
    // Chained: by the second key, then the first.
    const uint32_t second[5] = {1, 0, 1, 0, 1};
    // Sorting by the second key alone would give 1, 3, 0, 2, 4; the expected order needs the first
    // pass as its starting point.
    RadixIndexSorter chained;
    order = chained.Sort(keys, 5, true).Sort(second, 5, true).GetIndices();
    EXPECT_EQ(std::vector<uint32_t>(order, order + 5), (std::vector<uint32_t>{3, 1, 2, 4, 0}));
}

TEST(TriangleAdjacency, LinksSharedEdgesWithTheirNumbers) {
    // A link holds the neighbour's index in the low bits and the neighbour's edge number in the
    // top two. Edge 0 joins a triangle's first two vertices, edge 2 its last two.
    const uint32_t triangles[6] = {0, 1, 2, 2, 1, 3};
    TriangleAdjacency adjacency;
    ASSERT_TRUE(adjacency.Build(2, nullptr, triangles));
    EXPECT_EQ(adjacency.GetTriangle(0).links[2], 1u | (0u << 30));  // edge 1-2 is the second's edge 0
    EXPECT_EQ(adjacency.GetTriangle(1).links[0], 0u | (2u << 30));
    EXPECT_EQ(adjacency.GetTriangle(0).links[0], AdjacencyTriangle::kNoNeighbour);
}

}}  // namespace ::ORVEX_FILE_ID
