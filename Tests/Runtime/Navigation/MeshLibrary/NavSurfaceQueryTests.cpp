/*
 * Runs the surface queries of NavTileQuery on small flat layouts and checks the returned status
 * together with the geometry: sliding moves, rays with and without cost, neighbourhoods and wall
 * segments. Start points are turned into polygon references with polyAt, and the queries spread
 * from that polygon to its neighbours. Some calls pass a result buffer that is too small on
 * purpose; they still succeed, with kNavResultTruncated added to the status. The last test feeds
 * in infinite, huge and not-a-number points and asks only for an end, bounded counts and finite
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Tests/Runtime/Navigation/MeshLibrary/NavTestMeshes.h"

using namespace NavTestMeshes;

namespace { namespace ORVEX_FILE_ID {

TEST(NavSurfaceQueries, MoveAlongSurfaceStopsAtTheWall) {
    MeshFixture f(wallGapLayout());
    const Vector3f start(2.5f, 0, 7.5f);
    const NavPolyRef ref = f.polyAt(start);
    Vector3f result;
    NavPolyRef visited[16];
    int count = 0;
    // The target lies 3 m beyond the wall at z = 10. The move ends at the nearest reachable point,
    // so x is kept, z is cut to 10 and no second polygon is visited.
    ASSERT_EQ(f.query->moveAlongSurface(ref, start, Vector3f(2.5f, 0, 13), f.filter, &result, visited, &count, 16), kNavSucceeded);
    EXPECT_NEAR(result.x, 2.5f, 1e-4f);
    EXPECT_NEAR(result.z, 10.0f, 1e-4f);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(visited[0], ref);

    ASSERT_EQ(f.query->moveAlongSurface(ref, start, Vector3f(3, 0, 8), f.filter, &result, visited, &count, 16), kNavSucceeded);
    EXPECT_EQ(result, Vector3f(3, 0, 8));
    EXPECT_EQ(count, 1);

    // Across two polygons into the next tile.
    ASSERT_EQ(f.query->moveAlongSurface(ref, start, Vector3f(12, 0, 7.5f), f.filter, &result, visited, &count, 2), kNavSucceeded | kNavResultTruncated);
    // x from 2.5 to 12 passes three squares, 0..5, 5..10 and 10..15, but visited has room for two.
    // Only the list is cut short; the position is still the full target.
    EXPECT_EQ(result, Vector3f(12, 0, 7.5f));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(f.query->moveAlongSurface(0, start, start, f.filter, &result, visited, &count, 2), kNavFailed | kNavBadParameter);
}

TEST(NavSurfaceQueries, RaycastReportsCrossedPolygonsAndWalls) {
    MeshFixture f(wallGapLayout());
    const Vector3f start(2.5f, 0, 2.5f);
    const NavPolyRef ref = f.polyAt(start);
    float t = 0;
    Vector3f hit, normal;
    NavPolyRef path[8];
    int count = 0;
    ASSERT_EQ(f.query->raycast(ref, start, Vector3f(3, 0, 3), f.filter, &t, &hit, &normal, path, &count, 8), kNavSucceeded);
    // kNavFloatMax in t means that the ray reached its end without meeting a wall.
    EXPECT_EQ(t, kNavFloatMax);
    EXPECT_EQ(count, 1);

    ASSERT_EQ(f.query->raycast(ref, start, Vector3f(2.5f, 0, 12.5f), f.filter, &t, &hit, &normal, path, &count, 8), kNavSucceeded);
    // The wall at z = 10 is 7.5 m along a 10 m ray, so t = 0.75. The squares z 0..5 and 5..10 make
    // the two path entries, and the normal points back towards the start.
    EXPECT_NEAR(t, 0.75f, 1e-5f);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.z, 10.0f, 1e-4f);

    // Through the gap column the ray crosses into the next tile row.
    ASSERT_EQ(f.query->raycast(f.polyAt(Vector3f(12.5f, 0, 2.5f)), Vector3f(12.5f, 0, 2.5f), Vector3f(12.5f, 0, 12.5f), f.filter, &t, &hit, &normal, path, &count, 8), kNavSucceeded);
    EXPECT_EQ(t, kNavFloatMax);
    // The squares crossed are z 0..5, 5..10 and 10..15, the last one in tile (1, 1), whose lower
    // row is not inset and therefore links.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(f.query->raycast(ref, start, Vector3f(2.5f, 0, 12.5f), f.filter, &t, &hit, &normal, path, &count, 1), kNavSucceeded | kNavResultTruncated);
}

TEST(NavSurfaceQueries, RaycastWithCostSumsAreaCosts) {
    NavAuthoredTileSet set;
    NavAuthoredTile tile = gridTile(set, 0, 0, 2);
    tile.polygons[1].area = 4;
    set.tiles.push_back(tile);
    MeshFixture f(set);
    // The filter is a copy, so the changes to cost and mask leave f.filter as it was for the last
    // ray of the test.
    NavQueryFilter filter = f.filter;
    filter.areaCost[4] = 3.0f;
    const Vector3f start(1, 0, 2.5f);
    float t = 0, cost = 0, height = -1;
    uint32_t flags = 0;
    Vector3f normal;
    ASSERT_EQ(f.query->raycastWithCost(f.polyAt(start), start, Vector3f(9, 0, 2.5f), filter, &t, &normal, &flags, &cost, &height), kNavSucceeded);
    // An unobstructed ray gives t = 1 here, where raycast gives kNavFloatMax.
    EXPECT_FLOAT_EQ(t, 1.0f);
    // The last polygon is costed up to where its exit edge meets the ray's line (x = 10).
    EXPECT_NEAR(cost, 4.0f + 5.0f * 3.0f, 1e-4f);
    // Only the bit of area 4, where the ray ends, is set; the first polygon, of another area, adds
    // none.
    EXPECT_EQ(flags, 1u << 4);
    EXPECT_EQ(normal, Vector3f(0, 0, 0));
    EXPECT_FLOAT_EQ(height, 0.0f);

    filter.includeMask &= ~(1u << 4);
    ASSERT_EQ(f.query->raycastWithCost(f.polyAt(start), start, Vector3f(9, 0, 2.5f), filter, &t, &normal, &flags, &cost, nullptr), kNavSucceeded);
    // With area 4 masked out, the edge at x = 5 acts as a wall: t = (5 - 1) / (9 - 1) = 0.5. A
    // blocked ray reports kNavFloatMax instead of the cost summed so far.
    EXPECT_EQ(cost, kNavFloatMax);
    EXPECT_NEAR(t, 0.5f, 1e-5f);
    // Into the wall at x = 10.
    ASSERT_EQ(f.query->raycastWithCost(f.polyAt(start), start, Vector3f(1, 0, 14), f.filter, &t, &normal, &flags, &cost, nullptr), kNavSucceeded);
    // The tile ends at z = 10, which is 7.5 m along a ray of 14 - 2.5 = 11.5 m.
    EXPECT_NEAR(t, 7.5f / 11.5f, 1e-4f);
    EXPECT_NEAR(normal.z, -1.0f, 1e-5f);
}

TEST(NavSurfaceQueries, LocalNeighbourhoodStaysInsideTheRadius) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 4));
    MeshFixture f(set);
    const Vector3f centre(1, 0, 1);
    NavPolyRef refs[16], parents[16];
    int count = 0;
    // The squares are 2.5 m wide, so the portals at x = 2.5 and z = 2.5 are 1.5 m from the centre.
    // The diagonal square is entered no nearer than the corner (2.5, 2.5), about 2.12 m away and
    // outside the radius.
    ASSERT_EQ(f.query->findLocalNeighbourhood(f.polyAt(centre), centre, 2.0f, f.filter, refs, parents, &count, 16), kNavSucceeded);
    EXPECT_EQ(count, 3);  // the centre's cell and the two whose portals lie within 2 m; the diagonal's do not
    EXPECT_EQ(refs[0], f.polyAt(centre));
    EXPECT_EQ(parents[0], 0u);
    ASSERT_EQ(f.query->findLocalNeighbourhood(f.polyAt(centre), centre, 2.0f, f.filter, refs, parents, &count, 2), kNavSucceeded | kNavResultTruncated);
    EXPECT_EQ(count, 2);
    // A capacity of zero and a null parents array are both accepted; even the start polygon is
    // then left out.
    ASSERT_EQ(f.query->findLocalNeighbourhood(f.polyAt(centre), centre, 2.0f, f.filter, refs, nullptr, &count, 0), kNavSucceeded | kNavResultTruncated);
    EXPECT_EQ(count, 0);
}

TEST(NavSurfaceQueries, WallSegmentsOfAHalfSharedBorderEdge) {
    NavAuthoredTileSet set;
    set.tiles.push_back(gridTile(set, 0, 0, 1));
    NavAuthoredTile half;
    half.tileX = 1;
    half.vertices = {Vector3f(10, 0, 0), Vector3f(10, 0, 5), Vector3f(20, 0, 5), Vector3f(20, 0, 0)};
    half.polygons.push_back(NavAuthoredPolygon{{0, 1, 2, 3}, 0});
    set.tiles.push_back(half);
    MeshFixture f(set);
    const NavPolyRef ref = f.polyAt(Vector3f(5, 0, 5));
    // A segment takes six floats, the start point and then the end point, so x and z of the ends
    // are at 0, 2 and 3, 5. A non-zero entry in segmentRefs marks a portal, zero a wall.
    float segments[16 * 6];
    NavPolyRef segmentRefs[16];
    int count = 0;
    ASSERT_EQ(f.query->getPolyWallSegments(ref, f.filter, segments, segmentRefs, &count, 16), kNavSucceeded);
    // Three whole border walls, and on the shared edge one portal and one wall.
    ASSERT_EQ(count, 5);
    int portals = 0, walls = 0;
    float portalLength = 0, wallOnShared = 0;
    for (int i = 0; i < count; ++i) {
        const float* s = &segments[i * 6];
        const float length = std::sqrt((s[3] - s[0]) * (s[3] - s[0]) + (s[5] - s[2]) * (s[5] - s[2]));
        if (segmentRefs[i] != 0) {
            ++portals;
            portalLength = length;
        } else {
            ++walls;
            // Both ends at x = 10 single out the wall that remains on the shared edge, from z = 5
            // to 10.
            if (s[0] == 10.0f && s[3] == 10.0f) wallOnShared = length;
        }
    }
    EXPECT_EQ(portals, 1);
    EXPECT_EQ(walls, 4);
    // Portal ends are stored as bytes, so the middle of the edge falls on 127 of 255, or 4.98 m,
    // and 5 m is only met within the tolerance.
    EXPECT_NEAR(portalLength, 5.0f, 0.03f);
    EXPECT_NEAR(wallOnShared, 5.0f, 0.03f);
    // Without references the portal is left out.
    ASSERT_EQ(f.query->getPolyWallSegments(ref, f.filter, segments, nullptr, &count, 16), kNavSucceeded);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(f.query->getPolyWallSegments(ref, f.filter, segments, nullptr, &count, 2), kNavSucceeded | kNavResultTruncated);
    EXPECT_EQ(count, 2);
}

}}  // namespace ::ORVEX_FILE_ID

// Scripts hand these queries any point: each one ends, and what it reports as found is a number.
TEST(NavSurfaceQueries, PointsThatAreNoNumberOrHugeEndEveryQuery) {
    MeshFixture f(wallGapLayout());
    const Vector3f start(2.5f, 0, 2.5f);
    const NavPolyRef ref = f.polyAt(start);
    auto finite = [](const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // 1e30 is finite, but its square overflows a float to infinity, so it tests the distance
    // arithmetic, while the others are already infinite or no number on entry.
    for (const float bad : {NAN, INFINITY, -INFINITY, 1e30f, -1e30f}) {
        SCOPED_TRACE(bad);
        const Vector3f far(bad, 0, bad);
        NavPolyRef found = 0;
        Vector3f point;
        f.query->findNearestPoly(far, Vector3f(bad, bad, bad), f.filter, &found, &point);
        // A search that finds nothing is acceptable; the point is only checked when a polygon is
        // reported with it.
        if (found != 0) {
            EXPECT_TRUE(finite(point));
        }
        NavPolyRef visited[16];
        int count = 0;
        if (NavStatusSucceeded(f.query->moveAlongSurface(ref, start, far, f.filter, &point, visited, &count, 16))) {
            EXPECT_TRUE(finite(point));
        }
        float t = 0;
        Vector3f hit, normal;
        NavPolyRef path[64];
        f.query->raycast(ref, start, far, f.filter, &t, &hit, &normal, path, &count, 64);
        EXPECT_LE(count, 64);
        NavPolyRef parents[64];
        // fabs keeps the radius from being negative; the infinite, huge and not-a-number cases
        // still get through.
        f.query->findLocalNeighbourhood(ref, start, std::fabs(bad), f.filter, path, parents, &count, 64);
        EXPECT_LE(count, 64);
        if (NavStatusSucceeded(f.query->beginPathSearch(ref, ref, start, far, &f.filter))) {
            int iterations = 0;
            // The cap of 100 steps keeps a search that never leaves kNavInProgress from hanging
            // the test run.
            for (int step = 0; step < 100 && (f.query->stepPathSearch(64, &iterations) & kNavInProgress) != 0; ++step) {}
            f.query->endPathSearch(path, &count, 64);
        }
        Vector3f corners[8];
        uint8_t flags[8];
        NavPolyRef cornerRefs[8];
        if (NavStatusSucceeded(f.query->findStraightPath(start, far, &ref, 1, corners, flags, cornerRefs, &count, 8))) {
            for (int i = 0; i < count; ++i) EXPECT_TRUE(finite(corners[i])) << i;
        }
    }
}
