/*
 * Checks the navigation geometry helpers against shapes small enough to work out by hand. No state
 * passes between the tests; they share only a constant unit square. Most work in the x-z plane
 * with y as height, and some inputs carry odd heights to show that the flat measures ignore them.
 * Cases tend to sit on both sides of a limit, such as an edge or a tolerance.
 */
#include <gtest/gtest.h>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"

namespace { namespace ORVEX_FILE_ID {

// In x and z the corners run (0, 0), (0, 1), (1, 1), (1, 0), and edge i goes from corner i to the
// next. Edge 0 is thus the side x = 0 and edge 2 the side x = 1; the edge numbers expected below
// rest on this order.
const Vector3f kSquare[4] = {Vector3f(0, 0, 0), Vector3f(0, 0, 1), Vector3f(1, 0, 1), Vector3f(1, 0, 0)};

TEST(NavGeometry, HeightOnTriangleHasASmallToleranceOutsideItsEdges) {
    const Vector3f a(0, 0, 0), b(0, 2, 1), c(1, 1, 0);
    float height = 0.0f;
    EXPECT_TRUE(heightOnTriangle(Vector3f(0.25f, 0, 0.25f), a, b, c, height));
    // On this plane the height is x + 2z, so 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(height, 0.75f, 1e-5f);
    EXPECT_TRUE(heightOnTriangle(Vector3f(-0.00005f, 0, 0.5f), a, b, c, height));
    EXPECT_FALSE(heightOnTriangle(Vector3f(-0.001f, 0, 0.5f), a, b, c, height));
}

TEST(NavGeometry, PointSegmentDistanceClampsAndHandlesAZeroLengthSegment) {
    // The distance is squared. The last segment differs only in y, so its flat length is zero: t
    // must be 0 and the distance 3 * 3 + 4 * 4 = 25.
    struct Case { Vector3f point, p, q; float distance, t; };
    const Case cases[] = {
        {Vector3f(0.5f, 9, 1), Vector3f(0, 0, 0), Vector3f(1, 0, 0), 1.0f, 0.5f},
        {Vector3f(-2, 0, 0), Vector3f(0, 0, 0), Vector3f(1, 0, 0), 4.0f, 0.0f},
        {Vector3f(3, 0, 0), Vector3f(0, 0, 0), Vector3f(1, 0, 0), 4.0f, 1.0f},
        {Vector3f(3, 0, 4), Vector3f(0, 5, 0), Vector3f(0, 7, 0), 25.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting outside the range 0 to 1 makes a call that leaves t unwritten fail.
        float t = -1.0f;
        EXPECT_FLOAT_EQ(distancePointSegmentSquared2D(c.point, c.p, c.q, t), c.distance);
        EXPECT_FLOAT_EQ(t, c.t);
    }
}

TEST(NavGeometry, InsideTestsAgreeOnASquare) {
    float distances[4], ts[4];
    EXPECT_TRUE(pointInConvexPolygon2D(Vector3f(0.5f, 0, 0.5f), kSquare, 4));
    EXPECT_TRUE(distanceToPolygonEdges2D(Vector3f(0.5f, 0, 0.5f), kSquare, 4, distances, ts));
    EXPECT_FALSE(pointInConvexPolygon2D(Vector3f(1.5f, 0, 0.5f), kSquare, 4));
    EXPECT_FALSE(distanceToPolygonEdges2D(Vector3f(1.5f, 0, 0.5f), kSquare, 4, distances, ts));
    // Edge 2 runs from (1, 1) to (1, 0).
    EXPECT_FLOAT_EQ(distances[2], 0.25f);
    EXPECT_FLOAT_EQ(ts[2], 0.5f);
}

TEST(NavGeometry, SegmentPolygonIntersection) {
    float tmin, tmax;
    int entry, exit;
    ASSERT_TRUE(intersectSegmentPolygon2D(Vector3f(-1, 0, 0.5f), Vector3f(2, 0, 0.5f), kSquare, 4, tmin, tmax, entry, exit));
    // The segment spans x from -1 to 2, a length of 3, so it meets x = 0 after 1/3 and x = 1 after
    // 2/3.
    EXPECT_NEAR(tmin, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(tmax, 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(entry, 0);
    EXPECT_EQ(exit, 2);
    // Parallel to the bottom edge and outside it: rejected at once.
    EXPECT_FALSE(intersectSegmentPolygon2D(Vector3f(-1, 0, -0.5f), Vector3f(2, 0, -0.5f), kSquare, 4, tmin, tmax, entry, exit));
    // Ending inside: no exit edge.
    ASSERT_TRUE(intersectSegmentPolygon2D(Vector3f(0.2f, 0, 0.5f), Vector3f(0.8f, 0, 0.5f), kSquare, 4, tmin, tmax, entry, exit));
    EXPECT_EQ(exit, -1);
}

TEST(NavGeometry, PolygonOverlapNeedsMoreThanTouching) {
    const Vector3f shifted[4] = {Vector3f(0.5f, 0, 0), Vector3f(0.5f, 0, 1), Vector3f(1.5f, 0, 1), Vector3f(1.5f, 0, 0)};
    // Shares only the side x = 1 with the square, so the common area is zero.
    const Vector3f touching[4] = {Vector3f(1, 0, 0), Vector3f(1, 0, 1), Vector3f(2, 0, 1), Vector3f(2, 0, 0)};
    EXPECT_TRUE(overlapPolygons2D(kSquare, 4, shifted, 4));
    EXPECT_FALSE(overlapPolygons2D(kSquare, 4, touching, 4));
}

TEST(NavGeometry, SideOfBounds) {
    const Vector3f lo(0, 0, 0), hi(10, 5, 10);
    struct Case { Vector3f point; uint8_t side; };
    // Sides count in eighths of a turn from +x towards +z. The last two cases fix the border: x =
    // 0 is still inside, x = 10 already outside.
    const Case cases[] = {
        {Vector3f(11, 0, 5), 0}, {Vector3f(11, 0, 11), 1}, {Vector3f(5, 0, 11), 2}, {Vector3f(-1, 0, 11), 3},
        {Vector3f(-1, 0, 5), 4}, {Vector3f(-1, 0, -1), 5}, {Vector3f(5, 0, -1), 6}, {Vector3f(11, 0, -1), 7},
        {Vector3f(5, 0, 5), 0xFF}, {Vector3f(0, 0, 5), 0xFF}, {Vector3f(10, 0, 5), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(sideOfBounds(c.point, lo, hi), c.side) << c.point.x << "," << c.point.z;
}

TEST(NavGeometry, ClosestPointOnTriangleByRegion) {
    const Vector3f a(0, 0, 0), b(2, 0, 0), c(0, 0, 2);
    struct Case { Vector3f p, expected; };
    const Case cases[] = {
        {Vector3f(-1, 0, -1), a}, {Vector3f(3, 0, -1), b}, {Vector3f(-1, 0, 3), c},
        {Vector3f(1, 0, -1), Vector3f(1, 0, 0)}, {Vector3f(2, 0, 2), Vector3f(1, 0, 1)}, {Vector3f(0.5f, 3, 0.5f), Vector3f(0.5f, 0, 0.5f)},
    };
    for (const Case& k : cases) {
        const Vector3f r = closestPointOnTriangle(k.p, a, b, c);
        EXPECT_NEAR(r.x, k.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, k.expected.y, 1e-5f);
        EXPECT_NEAR(r.z, k.expected.z, 1e-5f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
