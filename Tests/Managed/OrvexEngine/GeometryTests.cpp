/*
 * Checks the geometry value types and the frustum functions against numbers worked out by hand.
 * Rays, planes and rectangles are tested on their own for normalising, infinite distances, signs
 * and edges. The frustum tests pass a matrix through CalculateFrustumPlanes and hand the planes to
 * TestPlanesAABB, so both must agree on one convention: a point is inside when normal · point +
 * distance is 0 or more. Arrays of the wrong length or element type must raise an error. The tests
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <type_traits>

#include "Managed/OrvexEngine/GeometryUtility.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Math/Plane.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Bounds;
using OrvexEngine::GeometryUtility;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Plane;
using OrvexEngine::Ray;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// The script's Plane must match the engine's ::Plane in size, with the distance right after the
// three floats of the normal, 3 * 4 = 12 bytes in.
static_assert(std::is_standard_layout_v<Plane> && sizeof(Plane) == sizeof(::Plane) && offsetof(Plane, m_Distance) == 12);
static_assert(std::is_standard_layout_v<Ray> && std::is_standard_layout_v<Rect>);

TEST(Rays, TheDirectionIsNormalisedOrZero) {
    const Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 5));
    EXPECT_EQ(ray.get_direction().z, 1.0f);
    // z = 3 + 2 * 1 = 5. With the direction left at length 5 it would be 13.
    EXPECT_EQ(ray.GetPoint(2).z, 5.0f);
    Ray still(Vector3(1, 2, 3), Vector3(0, 0, 0));
    // A zero direction cannot be normalised and stays zero, so the point remains at the origin of
    // the ray for a finite distance.
    EXPECT_TRUE(still.GetPoint(100) == Vector3(1, 2, 3));
    still.set_direction(Vector3(0, 3, 0));
    EXPECT_EQ(still.get_direction().y, 1.0f);
}

TEST(Rays, APointWithoutEndKeepsTheComponentsTheRayDoesNotMoveAlong) {
    // A ray parallel to a plane meets it at an infinite distance, as a script's own division finds.
    const float endless = std::numeric_limits<float>::infinity();
    const Ray still(Vector3(1, 2, 3), Vector3(0, 0, 0));
    for (const float distance : {endless, -endless}) {
        // Multiplying out would give 0 * infinity, which is NaN, so a component with zero
        // direction has to keep the origin's value.
        const Vector3 p = still.GetPoint(distance);
        EXPECT_EQ(p.x, 1.0f);
        EXPECT_EQ(p.y, 2.0f);
        EXPECT_EQ(p.z, 3.0f);
    }
    const Vector3 far = Ray(Vector3(1, 2, 3), Vector3(0, 4, 0)).GetPoint(endless);
    EXPECT_EQ(far.x, 1.0f);
    EXPECT_EQ(far.y, endless);
    EXPECT_EQ(far.z, 3.0f);
}

TEST(Planes, TheDistanceUsesTheNormalAsGiven) {
    // The normal is stored at length 1, but the distance comes from the normal as passed in: -(2 *
    // 5) = -10, where the normalised one would give -5.
    const Plane plane(Vector3(0, 2, 0), Vector3(0, 5, 0));
    EXPECT_EQ(plane.get_normal().y, 1.0f);
    EXPECT_EQ(plane.get_distance(), -10.0f);
    // The ray starts 5 above the ground. Downwards it hits at 5; sideways it is parallel and gives
    // 0; upwards the plane lies behind it, so there is no hit but the distance is still -5.
    struct Case { Vector3 direction; bool hit; float enter; } cases[] = {
        {{0, -1, 0}, true, 5}, {{1, 0, 0}, false, 0}, {{0, 1, 0}, false, -5},
    };
    Plane ground;
    ground.set_normal(Vector3(0, 1, 0));
    ground.set_distance(0);
    for (const Case& c : cases) {
        // None of the cases gives 99, so the check shows that enter is written on a miss as well.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(Vector3(0, 5, 0), c.direction), enter), c.hit);
        EXPECT_EQ(enter, c.enter);
    }
}

TEST(Rects, EdgesSettersAndEquality) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(9.99f, 5)));
    // The minimum edges belong to the rectangle and the maximum edges do not, so rectangles side
    // by side never share a point.
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector3(5, 10, -3)));
    // Moving the left edge keeps the right one at 10, so the width shrinks to 10 - 4 = 6. Setting
    // xMax below keeps the left edge instead.
    r.set_xMin(4);
    EXPECT_TRUE(r == Rect(4, 0, 6, 10));
    Rect s(0, 0, 10, 10);
    s.set_xMax(4);
    EXPECT_TRUE(s == Rect(0, 0, 4, 10));
    const Rect fromCorners = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_TRUE(fromCorners == Rect(1, 2, 3, 4));
    EXPECT_EQ(fromCorners.GetHashCode(), Rect(1, 2, 3, 4).GetHashCode());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Rect(nan, 0, 1, 1) == Rect(nan, 0, 1, 1));
    EXPECT_TRUE(Rect(nan, 0, 1, 1) != Rect(nan, 0, 1, 1));
    const Rect withNaN(nan, 0, 1, 1);
    // Equals differs from == here: it takes NaN as equal to NaN, as the runtime's own float Equals
    // does.
    EXPECT_TRUE(withNaN.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Rect>(), &withNaN)));
}

Matrix4x4 Orthographic() {
    // x, y and z in -1..1 map onto themselves.
    return Matrix4x4::get_identity();
}

TEST(FrustumPlanes, AreExtractedInOrderAndPointInward) {
    auto planes = GeometryUtility::CalculateFrustumPlanes(Orthographic());
    ASSERT_EQ(planes->GetLength(), 6);
    // Left, right, bottom, top, near, far. With the identity matrix the first plane is x + 1 >= 0
    // and the second -x + 1 >= 0, so every distance is 1.
    const float expectedNormals[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int32_t i = 0; i < 6; ++i) {
        const Plane& p = (*planes)[i];
        EXPECT_EQ(p.m_Normal.x, expectedNormals[i][0]) << i;
        EXPECT_EQ(p.m_Normal.y, expectedNormals[i][1]) << i;
        EXPECT_EQ(p.m_Normal.z, expectedNormals[i][2]) << i;
        EXPECT_EQ(p.m_Distance, 1.0f) << i;
    }
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f))));
    // Bounds takes a centre and a full size: this box spans x 2.5 to 3.5, past the right plane at
    // 1. The next one spans 1 to 3 and just touches it.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(3, 0, 0), Vector3(1, 1, 1))));
    // Touching counts as inside.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
}

// A matrix left at zero, or one whose rows give a plane no normal, yields planes of numbers; such a
// plane holds all of space when its distance is 0 or more and none of it otherwise.
TEST(FrustumPlanes, RowsOfNoNormalGivePlanesOfNumbers) {
    const Bounds box(Vector3(0, 0, 0), Vector3(1, 1, 1));
    Matrix4x4 behind = Matrix4x4::get_zero();
    // Each plane combines the last row with another one, so this single -1 reaches all six as
    // their distance while the normals stay zero.
    behind.set_Item(3, 3, -1.0f);
    const struct { Matrix4x4 matrix; float distance; bool inside; } cases[] = {
        {Matrix4x4::get_zero(), 0.0f, true},
        {behind, -1.0f, false},
    };
    for (const auto& c : cases) {
        auto planes = GeometryUtility::CalculateFrustumPlanes(c.matrix);
        for (int32_t i = 0; i < 6; ++i) {
            const Plane& p = (*planes)[i];
            EXPECT_TRUE(p.m_Normal == Vector3(0, 0, 0)) << i;
            EXPECT_EQ(p.m_Distance, c.distance) << i;
        }
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, box), c.inside);
    }
}

TEST(FrustumPlanes, BadArraysAreRefusedAndEveryPlaneIsTested) {
    // One short of the six planes that extraction writes.
    auto five = ScriptArrayOf<Plane>::Create(5);
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GeometryUtility::Internal_ExtractPlanes(five, Orthographic()); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GeometryUtility::Internal_ExtractPlanes(nullptr, Orthographic()); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GeometryUtility::TestPlanesAABB(nullptr, Bounds()); }), "");
    // 24 floats take 96 bytes, as much as six planes of 16, so only the element type shows that
    // this array is wrong.
    auto floats = ScriptArrayOf<float>::Create(24);
    auto notPlanes = ScriptRef<ScriptArrayOf<Plane>>::FromObject(floats.Object());
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GeometryUtility::Internal_ExtractPlanes(notPlanes, Orthographic()); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GeometryUtility::TestPlanesAABB(notPlanes, Bounds()); }), "");
    // With no planes nothing can exclude the box, so it counts as inside.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(ScriptArrayOf<Plane>::Create(0), Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1))));
    // A box 2 behind a plane with an extent of 2 along its normal still touches it.
    auto one = ScriptArrayOf<Plane>::Create(1);
    (*one)[0] = Plane(Vector3(1, 0, 0), Vector3(0, 0, 0));
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(one, Bounds(Vector3(-2, 0, 0), Vector3(4, 4, 4))));
    // More planes than a 32-bit mask has bits, with the only one that excludes the box at index
    // 35. The others hold everything above y = -100, while that one needs x of 10 or more and the
    // box ends at 0.5.
    auto many = ScriptArrayOf<Plane>::Create(40);
    for (int32_t i = 0; i < 40; ++i) (*many)[i] = Plane(Vector3(0, 1, 0), Vector3(0, -100, 0));
    (*many)[35] = Plane(Vector3(1, 0, 0), Vector3(10, 0, 0));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(many, Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1))));
}

}}  // namespace ::ORVEX_FILE_ID
