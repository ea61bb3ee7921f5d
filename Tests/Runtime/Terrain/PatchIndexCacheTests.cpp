/*
 * Checks the index lists of a 17 x 17 vertex terrain patch for every edge mask, first as plain
 * triangles and then as strips. Coverage is tested geometrically: sample points inside each cell
 * must lie in exactly one triangle, which rules out both holes and overlaps. The strip test
 * expands each strip and puts it through the same coverage check.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Terrain/PatchIndexCache.h"

namespace { namespace ORVEX_FILE_ID {

struct Point2 {
    double x, z;
};

// Vertices are numbered x major, 17 to a column: vertex 20 is x = 20 / 17 = 1, z = 20 % 17 = 3.
Point2 VertexPoint(uint32_t v) { return {double(v / 17), double(v % 17)}; }

// Twice the signed area of the triangle; the sign gives the winding. For (0, 0), (0, 1), (1, 0) it
// is 0 * 0 - 1 * 1 = -1, the negative turn the lists must have.
double Turn(Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x); }

// How many of the triangles hold the point (none of them has it on an edge).
int Cover(const std::vector<uint32_t>& triangles, Point2 p) {
    int count = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Point2 a = VertexPoint(triangles[t]), b = VertexPoint(triangles[t + 1]), c = VertexPoint(triangles[t + 2]);
        const double d1 = Turn(a, b, p), d2 = Turn(b, c, p), d3 = Turn(c, a, p);
        // The point is inside when it lies on the same side of all three edges. Both signs are
        // accepted, so winding does not matter here and is checked separately.
        if ((d1 < 0 && d2 < 0 && d3 < 0) || (d1 > 0 && d2 > 0 && d3 > 0)) ++count;
    }
    return count;
}

// Every triangle edge lies on a line x, z, x + z or x - z = integer; these offsets stay off them.
void ExpectCoversThePatchOnce(const std::vector<uint32_t>& triangles, int mask) {
    const Point2 offsets[] = {{0.3, 0.55}, {0.7, 0.2}, {0.6, 0.85}, {0.15, 0.4}};
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z)
            for (const Point2& o : offsets) ASSERT_EQ(Cover(triangles, {x + o.x, z + o.z}), 1) << "mask " << mask << " at " << x << ", " << z;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(PatchIndexCache, EveryMaskCoversThePatchOnceWithEightFewerTrianglesPerStitchedEdge) {
    using namespace ORVEX_FILE_ID;
    for (int mask = 0; mask < PatchIndexCache::kMaskCount; ++mask) {
        const std::vector<uint32_t> triangles = PatchIndexCache::BuildTriangleList(mask);
        // A set bit means a full edge and a clear bit a stitched one. Mask 5 has two bits set, so
        // two edges are stitched and 512 - 16 = 496 triangles remain of the full 16 * 16 * 2.
        const int stitched = 4 - std::popcount(unsigned(mask));
        ASSERT_EQ(triangles.size(), size_t(3 * (512 - 8 * stitched))) << mask;
        for (size_t t = 0; t < triangles.size(); t += 3)
            ASSERT_LT(Turn(VertexPoint(triangles[t]), VertexPoint(triangles[t + 1]), VertexPoint(triangles[t + 2])), 0)
                << "mask " << mask << " triangle " << t / 3 << " is wound the other way";
        ExpectCoversThePatchOnce(triangles, mask);
        // A stitched edge keeps only every second vertex, those its coarser neighbour has.
        for (uint32_t v : triangles) {
            const Point2 p = VertexPoint(v);
            // Bits 1, 2, 4 and 8 stand for the edges x = 0, x = 16, z = 16 and z = 0. Mask 14
            // lacks bit 1, so vertex (0, 3) must not appear in its list.
            const bool oddX = int(p.x) % 2 == 1, oddZ = int(p.z) % 2 == 1;
            if ((mask & 1) == 0) {
                ASSERT_FALSE(p.x == 0 && oddZ) << mask;
            }
            if ((mask & 2) == 0) {
                ASSERT_FALSE(p.x == 16 && oddZ) << mask;
            }
            if ((mask & 4) == 0) {
                ASSERT_FALSE(p.z == 16 && oddX) << mask;
            }
            if ((mask & 8) == 0) {
                ASSERT_FALSE(p.z == 0 && oddX) << mask;
            }
        }
    }
    EXPECT_EQ(PatchIndexCache::BuildTriangleList(15).size(), 3u * 512);
    EXPECT_EQ(PatchIndexCache::BuildTriangleList(0).size(), 3u * 480);
}

TEST(PatchIndexCache, EachMaskIsOneStripOfTheSameTriangles) {
    using namespace ORVEX_FILE_ID;
    for (int mask = 0; mask < PatchIndexCache::kMaskCount; ++mask) {
        const std::vector<uint16_t>& strip = PatchIndexCache::GetStrip(mask);
        ASSERT_FALSE(strip.empty()) << mask;
        EXPECT_EQ(&PatchIndexCache::GetStrip(mask), &strip);  // built once
        // The output must be sized from the strip's own triangle count before expanding, as the
        // expansion writes through a bare pointer.
        std::vector<uint32_t> expanded(3 * CountStripTriangles16(strip.data(), strip.size()));
        ExpandStrip16To32(strip.data(), strip.size(), expanded.data());
        EXPECT_EQ(expanded.size(), PatchIndexCache::BuildTriangleList(mask).size()) << mask;
        ExpectCoversThePatchOnce(expanded, mask);
    }
}
