/*
 * Checks the geometry of the collision shapes on their own, with no world and no stepping. Shapes
 * are built from literal points or a radius and then asked for hull, mass, point containment,
 * bounding box or ray hit, with the expected values worked out by hand. Queries that need a
 * placement get the identity transform, so local and world coordinates coincide. The helpers sit
 * in a nested namespace that the tests using them open explicitly.
 */
#include <gtest/gtest.h>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

namespace { namespace ORVEX_FILE_ID {

p2Transform Identity() {
    p2Transform xf;
    xf.SetIdentity();
    return xf;
}

// Vertices 0 and 2 are opposite corners of a counter-clockwise quad, so these two and the count
// pin down the box 2 wide and 2 high. The comparisons are exact because the corners are expected
// to be set, not computed.
bool IsDefaultBox(const p2PolygonShape& p) {
    return p.m_count == 4 && p.m_vertices[0] == p2Vec2(-1.0f, -1.0f) && p.m_vertices[2] == p2Vec2(1.0f, 1.0f) &&
           p.m_centroid == p2Vec2(0.0f, 0.0f);
}

}} // namespace

TEST(P2PolygonShape, DegenerateInputGivesTheDefaultBoxAndCollinearInputIsRefused) {
    using namespace ORVEX_FILE_ID;
    struct Case {
        const char* name;
        std::vector<p2Vec2> points;
        bool accepted;
    };
    // Fewer than three distinct points is accepted and replaced by the default box. The second
    // case gets there by welding, as its points lie 0.01 apart. The last case still has three
    // distinct points after its duplicate goes, so it is refused for having no area.
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 0}}, true},
        {"three points within the weld distance", {{0, 0}, {0.01f, 0}, {0, 0.01f}}, true},
        {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
        {"collinear with a duplicate", {{0, 0}, {1, 1}, {2, 2}, {1, 1}}, false},
    };
    for (const Case& c : cases) {
        p2PolygonShape polygon;
        EXPECT_EQ(polygon.SetFromPoints(c.points.data(), (int32_t)c.points.size()), c.accepted) << c.name;
        // Holds for refused input as well: a caller that ignores the result is left with a usable
        // box.
        EXPECT_TRUE(IsDefaultBox(polygon)) << c.name;
        p2MassData mass;
        polygon.ComputeMass(&mass, 1.0f);
        // A polygon without area would divide by zero in its centroid and inertia, so a finite
        // inertia shows that no degenerate hull was kept.
        EXPECT_TRUE(std::isfinite(mass.I)) << c.name;
    }
}

TEST(P2PolygonShape, HullDropsInnerAndCollinearPointsAndWindsCounterClockwise) {
    // Clockwise square with edge midpoints, a point inside, and two points past the eighth.
    p2Vec2 points[10] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, 0}, {-1, -1}, {-1, 0}, {5, 5}, {6, 6}};
    p2PolygonShape polygon;
    ASSERT_TRUE(polygon.SetFromPoints(points, 10));
    EXPECT_EQ(polygon.m_count, 4);
    for (int i = 0; i < polygon.m_count; ++i) {
        p2Vec2 a = polygon.m_vertices[i];
        p2Vec2 b = polygon.m_vertices[(i + 1) % polygon.m_count];
        // The origin lies inside the square, so each edge must turn left around it: from (1,-1) to
        // (1,1) the cross product is 1*1 - (-1)*1 = 2.
        EXPECT_GT(p2Cross(a, b), 0.0f); // counter-clockwise around the origin
        // Seen from an origin inside the hull, the middle of an edge points outward, which gives a
        // direction to test the normal against.
        p2Vec2 mid = 0.5f * (a + b);
        EXPECT_GT(p2Dot(polygon.m_normals[i], mid), 0.0f); // outward
        EXPECT_NEAR(polygon.m_normals[i].Length(), 1.0f, 1e-6f);
    }
    // The count alone would not show that the last two points were ignored: with (6,6) in the hull
    // and (1,1) swallowed there would still be four corners, but the centroid would leave 0.
    EXPECT_NEAR(polygon.m_centroid.x, 0.0f, 1e-6f);
}

TEST(P2PolygonShape, UnitSquareMassIsAboutTheOrigin) {
    p2Vec2 points[4] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    p2PolygonShape polygon;
    ASSERT_TRUE(polygon.SetFromPoints(points, 4));
    p2MassData mass;
    polygon.ComputeMass(&mass, 1.0f);
    EXPECT_NEAR(mass.mass, 1.0f, 1e-5f);
    EXPECT_NEAR(mass.center.x, 1.5f, 1e-5f);
    EXPECT_NEAR(mass.center.y, 1.5f, 1e-5f);
    // A unit square of mass 1 has inertia 1/6 about its centre. Moving the axis to the origin adds
    // mass times squared distance, 1.5² + 1.5² = 4.5.
    EXPECT_NEAR(mass.I, 1.0f / 6.0f + 4.5f, 1e-4f);
}

TEST(P2Shapes, PointTestsAndBoxes) {
    using namespace ORVEX_FILE_ID;
    p2Transform xf = Identity();
    p2CircleShape circle;
    circle.m_radius = 1.0f;
    // The rim itself counts as inside; the next point, 0.001 further out, does not.
    EXPECT_TRUE(circle.TestPoint(xf, p2Vec2(1.0f, 0.0f)));
    EXPECT_FALSE(circle.TestPoint(xf, p2Vec2(1.001f, 0.0f)));

    p2Vec2 square[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    p2PolygonShape polygon;
    polygon.SetFromPoints(square, 4);
    EXPECT_TRUE(polygon.TestPoint(xf, p2Vec2(1.0f, 0.5f)));
    EXPECT_FALSE(polygon.TestPoint(xf, p2Vec2(1.005f, 0.5f))); // the skin does not count

    p2Vec2 line[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    p2ChainShape chain;
    chain.CreateChain(line, 5);
    // The vertex before the chain's start belongs to no edge of the chain; it just tells the first
    // edge what its neighbour would be.
    chain.m_prevVertex.Set(-1, 1);
    chain.m_hasPrevVertex = true;
    EXPECT_EQ(chain.GetChildCount(), 4);
    p2EdgeShape edge;
    // Child 0 takes its vertex 0 from the previous vertex set above. Child 3 is the last edge: it
    // has no following vertex, and its vertex 0 is the chain's own point (2,0).
    chain.GetChildEdge(&edge, 0);
    EXPECT_TRUE(edge.m_hasVertex0);
    EXPECT_EQ(edge.m_vertex0, p2Vec2(-1, 1));
    EXPECT_TRUE(edge.m_hasVertex3);
    chain.GetChildEdge(&edge, 3);
    EXPECT_FALSE(edge.m_hasVertex3);
    EXPECT_EQ(edge.m_vertex0, p2Vec2(2, 0));

    // The same segment from (1,0) to (2,0) is boxed both ways: a chain child gets a box of no
    // height, while an edge shape adds its skin of 0.01 above and below.
    p2AABB chainBox, edgeBox;
    chain.ComputeAABB(&chainBox, xf, 1);
    EXPECT_EQ(chainBox.upperBound.y - chainBox.lowerBound.y, 0.0f);
    edge.Set(p2Vec2(1, 0), p2Vec2(2, 0));
    edge.ComputeAABB(&edgeBox, xf, 0);
    EXPECT_NEAR(edgeBox.upperBound.y - edgeBox.lowerBound.y, 0.02f, 1e-6f);

    p2BlockAllocator allocator;
    p2Shape* copy = chain.Clone(&allocator);
    EXPECT_EQ(copy->GetChildCount(), 4);
    // The clone lives in allocator memory, so it is destroyed by hand and then given back, in that
    // order. Free needs the size of the derived class, which the base pointer cannot supply.
    copy->~p2Shape();
    allocator.Free(copy, sizeof(p2ChainShape));
}

TEST(P2Shapes, RayCasts) {
    using namespace ORVEX_FILE_ID;
    p2Transform xf = Identity();
    p2EdgeShape edge;
    edge.Set(p2Vec2(-1, 0), p2Vec2(1, 0));
    p2RayCastOutput out;
    p2RayCastInput down = {p2Vec2(0, 2), p2Vec2(0, -2), 1.0f};
    ASSERT_TRUE(edge.RayCast(&out, down, xf, 0));
    // The ray runs from y = 2 to y = -2 and meets the edge after 2 of 4 units. Edges are hit from
    // both sides, and the normal faces the side the ray came from.
    EXPECT_NEAR(out.fraction, 0.5f, 1e-6f);
    EXPECT_NEAR(out.normal.y, 1.0f, 1e-6f);
    p2RayCastInput up = {p2Vec2(0, -2), p2Vec2(0, 2), 1.0f};
    ASSERT_TRUE(edge.RayCast(&out, up, xf, 0));
    EXPECT_NEAR(out.normal.y, -1.0f, 1e-6f);
    // A ray lying in the edge's own line is parallel to it and reports no hit, although the two
    // overlap.
    p2RayCastInput along = {p2Vec2(-2, 0), p2Vec2(2, 0), 1.0f};
    EXPECT_FALSE(edge.RayCast(&out, along, xf, 0));

    p2CircleShape circle;
    circle.m_radius = 1.0f;
    p2RayCastInput toCircle = {p2Vec2(-3, 0), p2Vec2(3, 0), 1.0f};
    ASSERT_TRUE(circle.RayCast(&out, toCircle, xf, 0));
    // The ray is 6 long and meets the rim at x = -1, after 2 units.
    EXPECT_NEAR(out.fraction, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(out.normal.x, -1.0f, 1e-5f);
    // Starting inside a solid shape is a miss, for the circle here and the polygon below.
    p2RayCastInput fromInside = {p2Vec2(0, 0), p2Vec2(3, 0), 1.0f};
    EXPECT_FALSE(circle.RayCast(&out, fromInside, xf, 0));

    p2Vec2 square[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    p2PolygonShape polygon;
    polygon.SetFromPoints(square, 4);
    ASSERT_TRUE(polygon.RayCast(&out, toCircle, xf, 0));
    // The core is hit, not the skin: a face 0.01 further out would give 1.99 / 6, about 0.3317,
    // well outside the tolerance.
    EXPECT_NEAR(out.fraction, 1.0f / 3.0f, 1e-5f);
    EXPECT_FALSE(polygon.RayCast(&out, fromInside, xf, 0));
}

// In float the squares of a ray some ten thousand million long are infinite, and such a ray missed
// every circle while boxes on it were hit.
TEST(P2Shapes, AVeryLongRayStillHitsACircle) {
    using namespace ORVEX_FILE_ID;
    p2CircleShape circle;
    circle.m_radius = 1.0f;
    p2RayCastOutput out;
    // At 1e10 a square is 1e20 and fits a float, but the product of two squares, 1e40, does not.
    // At 1e30 the squares themselves overflow.
    for (float far : {1e10f, 1e30f}) {
        SCOPED_TRACE(far);
        const p2RayCastInput across = {p2Vec2(-far, 0), p2Vec2(far, 0), 1.0f};
        ASSERT_TRUE(circle.RayCast(&out, across, Identity(), 0));
        EXPECT_NEAR(out.fraction, 0.5f, 1e-6f);
        EXPECT_NEAR(out.normal.x, -1.0f, 1e-5f);
        // The circle sits at the middle of the ray, so a maximum fraction of 0.49 ends it short of
        // the hit at about 0.5.
        const p2RayCastInput shortOfIt = {p2Vec2(-far, 0), p2Vec2(far, 0), 0.49f};
        EXPECT_FALSE(circle.RayCast(&out, shortOfIt, Identity(), 0));
        const p2RayCastInput past = {p2Vec2(-far, 2), p2Vec2(far, 2), 1.0f};
        EXPECT_FALSE(circle.RayCast(&out, past, Identity(), 0));
    }
}
