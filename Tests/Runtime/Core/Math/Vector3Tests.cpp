/*
 * Covers the Vector3f helpers for normalising, building perpendicular vectors and moving or
 * turning one vector towards another, and fixes the memory layout of the vector types and AABB.
 * Besides ordinary input, the cases concentrate on zero, tiny, huge, parallel and opposite
 * vectors, where a direct formula would divide by zero, overflow or lose its direction.
 */
#include "Runtime/Core/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <type_traits>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// These sizes and offsets rule out padding, so arrays of these types are plain runs of floats.
static_assert(std::is_standard_layout_v<Vector3f> && sizeof(Vector3f) == 12);
static_assert(offsetof(Vector3f, x) == 0 && offsetof(Vector3f, y) == 4 && offsetof(Vector3f, z) == 8);
static_assert(std::is_standard_layout_v<Vector2f> && sizeof(Vector2f) == 8);
static_assert(std::is_standard_layout_v<Vector4f> && sizeof(Vector4f) == 16 && offsetof(Vector4f, w) == 12);
static_assert(std::is_standard_layout_v<AABB> && sizeof(AABB) == 24 && offsetof(AABB, m_Extent) == 12);

TEST(Vector3, NormalizeScaled) {
    struct Case {
        Vector3f in;
        Vector3f unit;
        float inverseLength;
    };
    // For (-5, 1, 1) the length is √27, the inverse is 0.19245 and x becomes -5 · 0.19245 =
    // -0.96225. The second row is too short to normalise: it yields the positive y axis, despite
    // its negative input, and an inverse length of 0 that marks the fallback.
    const Case cases[] = {
        {Vector3f(-5.0f, 1.0f, 1.0f), Vector3f(-0.96225f, 0.19245f, 0.19245f), 0.19245f},
        {Vector3f(0.0f, -0.000002f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f), 0.0f},
        {Vector3f(0.0f, 0.0f, -4.0f), Vector3f(0.0f, 0.0f, -1.0f), 0.25f},
        {Vector3f(3.0f, -3.0f, 0.000009f), Vector3f(0.70710677f, -0.70710677f, 0.0f), 0.23570226f},
        // Squaring these directly would overflow.
        {Vector3f(1e30f, -1e30f, 0.0f), Vector3f(0.70710677f, -0.70710677f, 0.0f), 7.0710677e-31f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        float inverseLength = -1.0f;
        ExpectVectorNear(NormalizeScaled(c.in, inverseLength), c.unit, 1e-5f);
        // The tolerance scales with the expected value. A fixed one would accept almost anything
        // for 7e-31, and for the fallback row it shrinks to 0, demanding an exact zero.
        EXPECT_NEAR(inverseLength, c.inverseLength, c.inverseLength * 1e-5f);
    }
    float k = -1.0f, largest = -1.0f;
    NormalizeScaled(Vector3f(), k, largest);
    EXPECT_EQ(k, 0.0f);
    EXPECT_EQ(largest, 1.0f);
    // This overload divides by the largest component first and reports the two factors separately.
    // Here (2, -2, 1) / 2 = (1, -1, 0.5) has length 1.5, so k is 1 / 1.5 and the true inverse
    // length is k / largest = 1/3.
    NormalizeScaled(Vector3f(2.0f, -2.0f, 1.0f), k, largest);  // ties go to x
    EXPECT_EQ(largest, 2.0f);
    EXPECT_NEAR(k, 1.0f / 1.5f, 1e-6f);
}

TEST(Vector3, PerpendicularUnitVectorAndOrthoNormalize) {
    for (const Vector3f& n : {Vector3f(0.0f, 0.0f, 1.0f), Normalize(Vector3f(1.0f, 2.0f, 3.0f)),
                              Vector3f(1.0f, 0.0f, 0.0f), Normalize(Vector3f(0.0f, -1.0f, 0.2f))}) {
        const Vector3f p = PerpendicularUnitVector(n);
        EXPECT_NEAR(Dot(p, n), 0.0f, 1e-6f);
        EXPECT_NEAR(Magnitude(p), 1.0f, 1e-6f);
    }

    // The normal is made unit length first, then the tangent loses its part along it: (2, 5, 0) -
    // 5 · (0, 1, 0) = (2, 0, 0), which normalises to the x axis.
    Vector3f normal(0.0f, 3.0f, 0.0f), tangent(2.0f, 5.0f, 0.0f);
    OrthoNormalize(normal, tangent);
    ExpectVectorNear(normal, Vector3f(0.0f, 1.0f, 0.0f), 0.0f);
    ExpectVectorNear(tangent, Vector3f(1.0f, 0.0f, 0.0f), 1e-6f);

    // A zero normal becomes the x axis. The tangent then has nothing left after the subtraction,
    // so a perpendicular vector is made up for it.
    normal = Vector3f();
    tangent = Vector3f(4.0f, 0.0f, 0.0f);  // parallel to the fallback normal
    OrthoNormalize(normal, tangent);
    ExpectVectorNear(normal, Vector3f(1.0f, 0.0f, 0.0f), 0.0f);
    ExpectVectorNear(tangent, PerpendicularUnitVector(normal), 0.0f);
}

// Tangents almost along the normal: the subtraction cancels nearly all of the tangent, and
// what is left must still come out perpendicular.
TEST(Vector3, OrthoNormalizeOfATangentAlmostAlongTheNormal) {
    struct Case {
        Vector3f normal, tangent;
    };
    const Case cases[] = {
        {Vector3f(1.0f, 2.0f, 3.0f), Vector3f(1000.0f, 2000.0f, 3000.0f)},
        {Vector3f(-0.886234403f, 0.965097785f, 0.95124507f), Vector3f(-658.663086f, 717.275574f, 706.980042f)},
        {Vector3f(1.0f, 2.0f, 3.0f), Vector3f(1.0f, 2.0f, 3.00002f)},
        {Vector3f(0.3f, -0.5f, 0.8f), Vector3f(3.0f, -5.0f, 8.0001f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tangent.x << " " << c.tangent.y << " " << c.tangent.z);
        Vector3f normal = c.normal, tangent = c.tangent;
        OrthoNormalize(normal, tangent);
        EXPECT_NEAR(Dot(normal, tangent), 0.0f, 1e-6f);
        EXPECT_NEAR(Magnitude(tangent), 1.0f, 1e-6f);
        // The normal depends on its own input only; correcting the tangent must not disturb it.
        ExpectVectorNear(normal, Normalize(c.normal), 1e-7f);
    }
}

TEST(Vector3, MoveTowards) {
    // The points are 5 apart, so a step of 2.5 lands halfway. A step of 5 or more returns the
    // target exactly, without overshooting.
    const Vector3f from(1.0f, 1.0f, 1.0f), to(4.0f, 5.0f, 1.0f);
    ExpectVectorNear(MoveTowards(from, to, 2.5f), Vector3f(2.5f, 3.0f, 1.0f), 1e-6f);
    ExpectVectorNear(MoveTowards(from, to, 5.0f), to, 0.0f);
    ExpectVectorNear(MoveTowards(from, to, 50.0f), to, 0.0f);
}

TEST(Vector3, RotateTowards) {
    const Vector3f x(2.0f, 0.0f, 0.0f), y(0.0f, 3.0f, 0.0f);
    // Angle and length have separate limits: the direction turns 0.5 radians towards y while the
    // length grows from 2 to 2.25, short of 3.
    const Vector3f partway = RotateTowards(x, y, 0.5f, 0.25f);
    EXPECT_NEAR(Magnitude(partway), 2.25f, 1e-6f);
    EXPECT_NEAR(std::atan2(partway.y, partway.x), 0.5f, 1e-6f);
    const Vector3f reached = RotateTowards(x, y, 10.0f, 10.0f);
    ExpectVectorNear(reached, y, 1e-6f);

    // Opposite vectors turn by the whole delta, even past π.
    const Vector3f turned = RotateTowards(x, -x, 4.0f, 0.0f);
    // Both vectors have length 2, so dividing by 4 leaves the cosine. Opposite vectors define no
    // unique turning plane, which is why only the angle is checked.
    EXPECT_NEAR(Dot(turned, x) / 4.0f, std::cos(4.0f), 1e-6f);
    EXPECT_NEAR(Magnitude(turned), 2.0f, 1e-6f);

    // Degenerate lengths fall back to moving the point.
    ExpectVectorNear(RotateTowards(Vector3f(), y, 1.0f, 1.0f), Vector3f(0.0f, 1.0f, 0.0f), 1e-6f);
}

TEST(Vector3, Slerp) {
    const Vector3f a(1.0f, 0.0f, 0.0f), b(0.0f, 2.0f, 0.0f);
    // Direction and length are interpolated separately: halfway between lengths 1 and 2 is 1.5, at
    // 45 degrees.
    const Vector3f mid = Slerp(a, b, 0.5f);
    EXPECT_NEAR(Magnitude(mid), 1.5f, 1e-6f);
    EXPECT_NEAR(std::atan2(mid.y, mid.x), kPI / 4.0f, 1e-6f);
    ExpectVectorNear(Slerp(a, b, 0.0f), a, 1e-6f);
    ExpectVectorNear(Slerp(a, b, 1.0f), b, 1e-6f);
    ExpectVectorNear(Slerp(a, a * 3.0f, 0.5f), a * 2.0f, 1e-6f);       // parallel: linear
    ExpectVectorNear(Slerp(Vector3f(), b, 0.25f), b * 0.25f, 1e-6f);   // zero: linear
    // Any perpendicular direction is acceptable here, but the length must not collapse to 0 as it
    // would in a straight blend.
    const Vector3f opposite = Slerp(a, -a, 0.5f);
    EXPECT_NEAR(Dot(opposite, a), 0.0f, 1e-6f);
    EXPECT_NEAR(Magnitude(opposite), 1.0f, 1e-6f);
}

}}  // namespace ::ORVEX_FILE_ID
