/*
 * Checks the box, plane, frustum, clipping and hull helpers against small cases whose answers can
 * be worked out by hand. Boxes are given as centre and extent (half size), or as minimum and
 * maximum for MinMaxAABB. A plane is a normal and an offset d, and a point is in front when
 * dot(normal, point) + d is positive. Exact comparisons are used where the numbers allow it, and
 * tolerances where rotations or roots round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Graphics/GeometryHelpers.h"

namespace { namespace ORVEX_FILE_ID {

void ExpectNear(const Vector3f& a, const Vector3f& b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BoxTests, TouchingBoxesIntersectOnlyInclusively) {
    const AABB a(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    // The first box spans x from -1 to 1 and this one from 1 to 3, so they share just the face at
    // x = 1.
    const AABB b(Vector3f(2, 0, 0), Vector3f(1, 1, 1));
    EXPECT_FALSE(IntersectAABBAABB(a, b));
    EXPECT_TRUE(IntersectAABBAABBInclusive(a, b));
    EXPECT_TRUE(IntersectAABBAABB(a, AABB(Vector3f(1.9f, 0.5f, 0), Vector3f(1, 1, 1))));
    // The sphere's centre is 1.5 from the face at x = 1. Radius 1.6 reaches inside, while 1.5 only
    // touches and does not count.
    EXPECT_TRUE(IntersectSphereAABB(a, Vector3f(2.5f, 0, 0), 1.6f));
    EXPECT_FALSE(IntersectSphereAABB(a, Vector3f(2.5f, 0, 0), 1.5f));
}

TEST(BoxTests, PlaneTestsCountAtMost32Planes) {
    const AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    std::vector<Plane> planes(40, Plane(Vector3f(1, 0, 0), 5));  // every one in front
    EXPECT_TRUE(TestPlanesAABB(planes.data(), 6, box));
    // Distances from this plane run from -3 to -1 over the box. The plane sits at index 5, so a
    // test of six planes rejects the box and a test of five does not see it.
    planes[5] = Plane(Vector3f(1, 0, 0), -2);  // wholly behind
    EXPECT_FALSE(TestPlanesAABB(planes.data(), 6, box));
    EXPECT_FALSE(IntersectAABBFrustum(box, planes.data()));
    EXPECT_TRUE(TestPlanesAABB(planes.data(), 5, box));
    planes[5] = Plane(Vector3f(1, 0, 0), 5);
    planes[35] = Plane(Vector3f(1, 0, 0), -2);  // past the 32nd: not tested
    EXPECT_TRUE(TestPlanesAABB(planes.data(), 40, box));
    // Index 31 is the 32nd plane, the last one tested.
    planes[31] = Plane(Vector3f(1, 0, 0), -2);
    EXPECT_FALSE(TestPlanesAABB(planes.data(), 40, box));
    // The mask leaves bit 31 clear, so the plane that just rejected the box is skipped.
    EXPECT_TRUE(IntersectAABBPlaneBoundsMasked(box, planes.data(), 0x7FFFFFFFu));
    // A plane through the box keeps it.
    const Plane across(Vector3f(0, 1, 0), -0.5f);
    EXPECT_TRUE(IntersectAABBPlaneBounds(box, &across, 1));
}

TEST(BoxRoutines, CombineAndGrow) {
    MinMaxAABB out;
    // A default MinMaxAABB is empty, with its minimum at +infinity and its maximum at -infinity.
    // Combining it with a valid box therefore returns that box unchanged.
    CombineMinMaxAABB(out, MinMaxAABB(), MinMaxAABB());
    EXPECT_EQ(out.m_Min.x, std::numeric_limits<float>::infinity());
    EXPECT_EQ(out.m_Max.z, -std::numeric_limits<float>::infinity());
    const MinMaxAABB valid(Vector3f(-1, 0, 2), Vector3f(1, 3, 4));
    CombineMinMaxAABB(out, MinMaxAABB(), valid);
    EXPECT_EQ(out.m_Min, valid.m_Min);
    EXPECT_EQ(out.m_Max, valid.m_Max);
    CombineMinMaxAABB(out, valid, MinMaxAABB(Vector3f(0, -5, 0), Vector3f(9, 0, 0)));
    EXPECT_EQ(out.m_Min, Vector3f(-1, -5, 0));
    EXPECT_EQ(out.m_Max, Vector3f(9, 3, 4));

    AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    // Along x the box grows from -1..1 to -1..3, which moves the centre to 1 and makes the extent
    // 2. The other axes stay as they were.
    EncapsulatePoint(box, Vector3f(3, 0, 0));
    EXPECT_EQ(box.m_Center, Vector3f(1, 0, 0));
    EXPECT_EQ(box.m_Extent, Vector3f(2, 1, 1));
    EXPECT_EQ(kZeroAABB.m_Extent, Vector3f());
}

TEST(BoxRoutines, ClosestPointsAndDistances) {
    const AABB box(Vector3f(1, 1, 1), Vector3f(1, 1, 1));
    Vector3f closest;
    float distance = -1;
    ClosestPointToAABB(Vector3f(1.5f, 0.5f, 1), box, closest, distance);
    EXPECT_EQ(closest, Vector3f(1.5f, 0.5f, 1));
    EXPECT_EQ(distance, 0.0f);
    // The box spans 0 to 2 on each axis, so the point clamps to (2, 1, 0). The distance is
    // squared: 2 * 2 + 1 * 1 = 5.
    ClosestPointToAABB(Vector3f(4, 1, -1), box, closest, distance);
    EXPECT_EQ(closest, Vector3f(2, 1, 0));
    EXPECT_EQ(distance, 5.0f);
    EXPECT_EQ(SqrDistancePointAABB(Vector3f(1, 5, 1), box), 9.0f);
}

TEST(BoxRoutines, TransformsAndCorners) {
    Matrix4x4f rotate;  // 90 degrees about z, then moved by (5, 0, 0)
    // This maps (x, y, z) to (5 - y, x, z). The centre (1, 0, 0) goes to (5, 1, 0), and the x and
    // y extents swap.
    rotate.Get(0, 0) = 0, rotate.Get(0, 1) = -1, rotate.Get(1, 0) = 1, rotate.Get(1, 1) = 0;
    rotate.Get(0, 3) = 5;
    const AABB box(Vector3f(1, 0, 0), Vector3f(2, 1, 3));
    AABB out;
    TransformAABB(box, rotate, out);
    ExpectNear(out.m_Center, Vector3f(5, 1, 0));
    ExpectNear(out.m_Extent, Vector3f(1, 2, 3));
    TransformAABBSlow(box, rotate, out);
    ExpectNear(out.m_Center, Vector3f(5, 1, 0));
    ExpectNear(out.m_Extent, Vector3f(1, 2, 3));

    const Quaternionf quarterZ(0, 0, std::sqrt(0.5f), std::sqrt(0.5f));
    // Rotation is applied before translation: (1, 0, 0) turns to (0, 1, 0) and then moves to (5,
    // 1, 0). The other order would give (0, 6, 0).
    TransformAABBByRotation(box, Vector3f(5, 0, 0), quarterZ, out);
    ExpectNear(out.m_Center, Vector3f(5, 1, 0));
    ExpectNear(out.m_Extent, Vector3f(1, 2, 3));
    // The same box is input and output, so the routine must cope with aliased arguments.
    InverseTransformAABB(out, Vector3f(5, 0, 0), quarterZ, out);
    ExpectNear(out.m_Center, box.m_Center);
    ExpectNear(out.m_Extent, box.m_Extent);

    Vector3f corners[8];
    GetAABBCorners(AABB(Vector3f(), Vector3f(1, 2, 3)), corners);
    EXPECT_EQ(corners[0], Vector3f(-1, -2, -3));
    EXPECT_EQ(corners[1], Vector3f(1, -2, -3));
    // Here the index bits choose the sides, with bit 0 for x, bit 1 for y and bit 2 for z: 6 is
    // low x, high y, high z. GetMinMaxAABBCorners walks around each z face instead and has that
    // corner at index 7, so the two orders cannot be interchanged.
    EXPECT_EQ(corners[6], Vector3f(-1, 2, 3));
    GetMinMaxAABBCorners(MinMaxAABB(Vector3f(0, 0, 0), Vector3f(1, 2, 3)), corners);
    EXPECT_EQ(corners[2], Vector3f(1, 2, 0));
    EXPECT_EQ(corners[7], Vector3f(0, 2, 3));
}

TEST(PlaneRoutines, RaysSegmentsAndDistances) {
    const Plane ground(Vector3f(0, 1, 0), 0);
    float t = 0;
    EXPECT_TRUE(IntersectRayPlane(Vector3f(0, 2, 0), Vector3f(0, -1, 0), ground, t));
    EXPECT_EQ(t, 2.0f);
    // Pointing away, the ray would meet the plane at t = -2, which is refused. The next ray runs
    // parallel to the plane.
    EXPECT_FALSE(IntersectRayPlane(Vector3f(0, 2, 0), Vector3f(0, 1, 0), ground, t));
    EXPECT_FALSE(IntersectRayPlane(Vector3f(0, 2, 0), Vector3f(1, 0, 0), ground, t));
    Vector3f point;
    EXPECT_TRUE(IntersectSegmentPlane(Vector3f(0, 1, 0), Vector3f(2, -1, 0), ground, point));
    EXPECT_EQ(point, Vector3f(1, 0, 0));
    EXPECT_FALSE(IntersectSegmentPlane(Vector3f(0, 1, 0), Vector3f(0, 3, 0), ground, point));
    EXPECT_EQ(TriangleArea(Vector3f(0, 0, 0), Vector3f(2, 0, 0), Vector3f(0, 3, 0)), 3.0f);
    const Plane planes[3] = {ground, Plane(Vector3f(1, 0, 0), 0), Plane(Vector3f(0, 0, 1), 10)};
    // The signed distances are -1, -3 and 10. Of the planes the point is behind, the nearest gives
    // 1. The result is 0 when the point is behind none, or when there are no planes.
    EXPECT_EQ(SmallestBehindPlaneDistance(Vector3f(-3, -1, 0), planes, 3), 1.0f);
    EXPECT_EQ(SmallestBehindPlaneDistance(Vector3f(3, 1, 0), planes, 3), 0.0f);
    EXPECT_EQ(SmallestBehindPlaneDistance(Vector3f(-3, -1, 0), planes, 0), 0.0f);
}

TEST(FrustumRoutines, CornersSlicesPyramidsAndSpheres) {
    Vector3f corners[8];
    GetFrustumCorners(Matrix4x4f(), corners);
    EXPECT_EQ(corners[0], Vector3f(-1, -1, -1));
    EXPECT_EQ(corners[2], Vector3f(1, 1, -1));
    EXPECT_EQ(corners[7], Vector3f(-1, 1, 1));
    Vector3f slice[8];
    // The fractions run from the near to the far corners: -1 + 0.25 * 2 = -0.5 for the near side
    // of the slice and -1 + 0.5 * 2 = 0 for the far side.
    GetFrustumSliceCorners(corners, 0.25f, 0.5f, slice);
    EXPECT_EQ(slice[0], Vector3f(-1, -1, -0.5f));
    EXPECT_EQ(slice[4], Vector3f(-1, -1, 0));

    Matrix4x4f placed;
    placed.Get(0, 3) = 1;
    Vector3f pyramid[5];
    GetPyramidPoints(2, 4, placed, pyramid);
    // Index 0 is the apex, moved by the matrix. The base corners follow at z = 2, half a unit to
    // each side of the apex in x and y.
    EXPECT_EQ(pyramid[0], Vector3f(1, 0, 0));
    EXPECT_EQ(pyramid[1], Vector3f(0.5f, -0.5f, 2));
    EXPECT_EQ(pyramid[3], Vector3f(1.5f, 0.5f, 2));

    Vector3f center;
    float radius = 0;
    BoundingSphereOf4Points(corners, center, radius);  // four corners of the cube: its own sphere
    ExpectNear(center, Vector3f(0, 0, 0), 1e-4f);
    EXPECT_NEAR(radius, std::sqrt(3.0f), 1e-4f);
    // Corners 5 and 7 as a diameter hold corners 0 and 3.
    Vector3f flat[8] = {{0, 0.1f, 0}, {}, {}, {0.1f, 0, 0}, {}, {-1, 0, 0}, {}, {1, 0, 0}};
    BoundingSphereOf4Points(flat, center, radius);
    EXPECT_EQ(center, Vector3f(0, 0, 0));
    EXPECT_EQ(radius, 1.0f);
    // Four points no pair of which spans the others: the sphere through all four.
    Vector3f tetra[8] = {{1, 0, 0}, {}, {}, {0, 1, 0}, {}, {0, 0, 1}, {}, {-1, 0, 0}};
    BoundingSphereOf4Points(tetra, center, radius);
    ExpectNear(center, Vector3f(0, 0, 0), 1e-4f);
    EXPECT_NEAR(radius, 1.0f, 1e-4f);
}

TEST(PolygonClipping, KeepsTheInnerPartAndListsCrossings) {
    const Vector3f square[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    std::vector<Vector3f> out, crossings;
    // Keeps the half with x >= 0. The bottom and top edges each cross the plane, which gives two
    // crossings.
    ASSERT_TRUE(ClipPolygonByPlane(square, 4, Plane(Vector3f(1, 0, 0), 0), out, crossings));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], Vector3f(0, -1, 0));
    EXPECT_EQ(out[1], Vector3f(1, -1, 0));
    EXPECT_EQ(crossings.size(), 2u);
    EXPECT_FALSE(ClipPolygonByPlane(square, 4, Plane(Vector3f(1, 0, 0), -5), out, crossings));
    // Two points make no polygon, so this fails even though both lie in front of the plane.
    EXPECT_FALSE(ClipPolygonByPlane(square, 2, Plane(Vector3f(1, 0, 0), 5), out, crossings));

    float tMin = 0, tMax = 10;
    // Narrows the interval to the t where third * t <= fourth, so 2t <= 8 lowers tMax to 4. The
    // negative factor in the next call turns -t <= -1 into t >= 1 and raises tMin.
    EXPECT_TRUE(ClipSlabInterval(tMin, tMax, 2, 8));
    EXPECT_EQ(tMax, 4.0f);
    EXPECT_TRUE(ClipSlabInterval(tMin, tMax, -1, -1));
    EXPECT_EQ(tMin, 1.0f);
    EXPECT_FALSE(ClipSlabInterval(tMin, tMax, 1, 0.5f));
    // With a zero factor t has no influence: 0 <= 0 holds, and 0 <= -1 fails.
    EXPECT_TRUE(ClipSlabInterval(tMin, tMax, 0, 0));
    EXPECT_FALSE(ClipSlabInterval(tMin, tMax, 0, -1));
}

TEST(Hulls, ProjectedRectAndExtrudedHull) {
    const Vector3f square[4] = {{-3, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-3, 0.5f, 0}};
    const int counts[1] = {4};
    MinMaxAABB rect;
    // The plane cuts away y < 0, and x = -3 is clamped to the edge of the view at -1.
    CalculateProjectedHullRect(square, counts, 1, Plane(Vector3f(0, 1, 0), 0), Matrix4x4f(), rect);
    EXPECT_EQ(rect.m_Min, Vector3f(-1, 0, 0));
    EXPECT_EQ(rect.m_Max, Vector3f(0.5f, 0.5f, 0));

    // A unit cube inside larger bounds, lit straight down: every corner, and the eight pushed
    // against the light to the floor or the ceiling of the bounds.
    Vector3f corners[8];
    Matrix4x4f half;
    half.Get(0, 0) = half.Get(1, 1) = half.Get(2, 2) = 0.5f;
    GetFrustumCorners(half, corners);
    std::vector<Vector3f> hull;
    CalculateLightExtrudedHull(corners, Vector3f(0, -1, 0), MinMaxAABB(Vector3f(-2, -2, -2), Vector3f(2, 2, 2)), hull);
    ASSERT_EQ(hull.size(), 48u);
    // The 48 points come in pairs, a point followed by its pushed partner. The light points down,
    // so partners are pushed up to the ceiling at y = 2.
    for (size_t i = 0; i < hull.size(); i += 2) EXPECT_EQ(hull[i + 1].y, 2.0f) << i;
    // These bounds do not touch the cube, and the points left from the previous call must be gone
    // as well.
    CalculateLightExtrudedHull(corners, Vector3f(0, -1, 0), MinMaxAABB(Vector3f(5, 5, 5), Vector3f(6, 6, 6)), hull);
    EXPECT_TRUE(hull.empty());
}

}}  // namespace ::ORVEX_FILE_ID
