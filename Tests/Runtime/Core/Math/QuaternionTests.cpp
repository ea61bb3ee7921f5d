/*
 * Pins down the conventions that the quaternion functions share: handedness, composition order,
 * Euler order and wrapping, and what happens on degenerate input. Most checks rotate a unit axis,
 * or convert to another form and back, and compare within a small tolerance. Where q and -q are
 * equally good answers the comparison is by rotation, and where the sign matters it is by
 * component.
 */
#include "Runtime/Core/Math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Four packed floats in the order x to w, with no padding or virtual table; code that reads a
// quaternion as 16 raw bytes depends on this.
static_assert(std::is_standard_layout_v<Quaternionf> && sizeof(Quaternionf) == 16);
static_assert(offsetof(Quaternionf, x) == 0 && offsetof(Quaternionf, w) == 12);

const Vector3f kX(1.0f, 0.0f, 0.0f), kY(0.0f, 1.0f, 0.0f), kZ(0.0f, 0.0f, 1.0f);

TEST(Quaternion, RotationsAreRightHandedAndComposeRightFirst) {
    const float a = 0.6f;
    const Quaternionf qz = AxisAngleToQuaternion(kZ, a);
    ExpectVectorNear(RotateVectorByQuat(qz, kX), Vector3f(std::cos(a), std::sin(a), 0.0f), 1e-6f);
    Matrix4x4f m;
    QuaternionToMatrix(qz, m);
    ExpectVectorNear(m.MultiplyVector3(kX), Vector3f(std::cos(a), std::sin(a), 0.0f), 1e-6f);
    // Rotating a direction says nothing about the translation part of the matrix, so elements
    // outside the rotation block are checked directly.
    EXPECT_EQ(m[15], 1.0f);
    EXPECT_EQ(m[12], 0.0f);

    const Quaternionf qx = AxisAngleToQuaternion(kX, 1.5707964f);
    // qx · qz applies qz first: x turns towards y, then y turns onto z.
    ExpectVectorNear(RotateVectorByQuat(qx * qz, kX), RotateVectorByQuat(qx, RotateVectorByQuat(qz, kX)), 1e-6f);
    ExpectVectorNear(RotateVectorByQuat(Inverse(qz), RotateVectorByQuat(qz, kY)), kY, 1e-6f);
}

// The product applies its rightmost factor first, so a vector is turned about z, then x, then y.
// Swapping any two factors gives a different rotation for these angles.
TEST(Quaternion, EulerAnglesMeanYThenXThenZ) {
    const Vector3f euler(0.3f, -1.1f, 0.7f);
    Quaternionf q;
    EulerToQuaternion(euler, q);
    const Quaternionf expected =
        AxisAngleToQuaternion(kY, euler.y) * AxisAngleToQuaternion(kX, euler.x) * AxisAngleToQuaternion(kZ, euler.z);
    ExpectQuaternionNear(q, expected, 1e-6f);
}

TEST(Quaternion, EulerRoundTrips) {
    struct Case {
        Vector3f in;
        Vector3f out;
        // Expected return value of QuaternionToEuler. It is false when x is a quarter turn up or
        // down, where y and z turn about the same line and only their combination can be
        // recovered.
        bool regular;
    };
    // Negative angles come back with 2π added: -1.1 becomes about 5.18319. In the locked rows 0.3
    // - 0.5 = -0.2 wraps to 6.08319, while the opposite pole gives 0.3 + 0.5 = 0.8.
    const Case cases[] = {
        {Vector3f(0.3f, -1.1f, 0.7f), Vector3f(0.3f, 5.1831856f, 0.7f), true},
        {Vector3f(0.1f, 0.2f, 0.3f), Vector3f(0.1f, 0.2f, 0.3f), true},
        {Vector3f(-0.2f, 3.0f, -3.0f), Vector3f(6.0831855f, 3.0f, 3.2831855f), true},
        {Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f), true},
        // A tilt a degree or two short of straight up or down keeps its three angles.
        {Vector3f(1.54f, 0.3f, 0.5f), Vector3f(1.54f, 0.3f, 0.5f), true},
        {Vector3f(-1.54f, 0.3f, 0.5f), Vector3f(4.7431853f, 0.3f, 0.5f), true},
        // Gimbal lock: y carries y - z (or y + z) and z is 0.
        {Vector3f(kHalfPI, 0.3f, 0.5f), Vector3f(kHalfPI, 6.0831853f, 0.0f), false},
        {Vector3f(-kHalfPI, 0.3f, 0.5f), Vector3f(4.712389f, 0.8f, 0.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << " " << c.in.y << " " << c.in.z);
        Quaternionf q;
        EulerToQuaternion(c.in, q);
        Vector3f out;
        EXPECT_EQ(QuaternionToEuler(q, out), c.regular);
        ExpectVectorNear(out, c.out, 2e-5f);
        // Whatever the angles, they describe the same rotation.
        Quaternionf back;
        EulerToQuaternion(out, back);
        ExpectSameRotation(back, q, 2e-5f);
    }
}

TEST(Quaternion, EulerWrapLeavesAngleJustBelowZero) {
    // The wrap has a small dead zone below zero: -0.00005 is returned as it is, while -0.0002
    // gains a full turn. Callers must therefore accept slightly negative angles.
    const struct {
        float angle, wrapped;
    } cases[] = {{-0.00005f, -0.00005f}, {-0.0002f, kTwoPI - 0.0002f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        Matrix3x3f m;
        m.SetAxisAngle(kZ, c.angle);
        Vector3f out;
        ASSERT_TRUE(MatrixToEuler(m, out));
        EXPECT_NEAR(out.z, c.wrapped, 1e-6f) << c.angle;
    }
}

TEST(Quaternion, MatrixConversionRoundTripsInEveryBranch) {
    // A rotation matrix has trace 4w² - 1, so a small w makes it negative and the largest of x, y
    // and z has to lead instead. The second entry has w² near 0.003 and a trace near -0.99. The
    // last is an exact half turn with w = 0, where dividing by w would fail.
    const Quaternionf rotations[] = {
        Normalize(Quaternionf(0.1f, 0.2f, 0.3f, 0.9f)),   // positive trace
        Normalize(Quaternionf(0.9f, 0.1f, 0.2f, 0.05f)),  // x dominant
        Normalize(Quaternionf(0.1f, 0.9f, 0.2f, 0.05f)),  // y dominant
        Normalize(Quaternionf(0.1f, 0.2f, 0.9f, 0.05f)),  // z dominant
        Quaternionf(0.0f, 0.0f, 1.0f, 0.0f),
    };
    for (const Quaternionf& q : rotations) {
        Matrix3x3f m;
        QuaternionToMatrix(q, m);
        Quaternionf back;
        MatrixToQuaternion(m, back);
        EXPECT_NEAR(Magnitude(back), 1.0f, 1e-6f);
        ExpectSameRotation(back, q, 1e-6f);
    }
}

TEST(Quaternion, FromToRotation) {
    // Starts away from identity, so the next check proves that a too short input writes identity
    // rather than leaving q alone.
    Quaternionf q(0.5f, 0.5f, 0.5f, 0.5f);
    FromToRotation(Vector3f(0.000001f, 0.0f, 0.0f), kY, q);
    EXPECT_EQ(q, Quaternionf());
    // Lengths 3 and 0.5 show that the inputs need not be unit vectors.
    FromToRotation(Vector3f(3.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.5f), q);
    ExpectVectorNear(RotateVectorByQuat(q, kX), kZ, 1e-6f);
}

TEST(Quaternion, LookRotation) {
    const Quaternionf untouched(0.1f, 0.2f, 0.3f, 0.927f);
    Quaternionf q = untouched;
    // Forward parallel to up leaves the roll undefined. The call reports failure and keeps the
    // caller's old value, as it does for NaN.
    EXPECT_FALSE(LookRotation(kY, kY, q));
    EXPECT_EQ(q, untouched);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(LookRotation(Vector3f(nan, 0.0f, 1.0f), kY, q));
    EXPECT_EQ(q, untouched);
    ASSERT_TRUE(LookRotation(kZ, kY, q));
    ExpectQuaternionNear(q, Quaternionf(), 0.0f);
    ASSERT_TRUE(LookRotation(Vector3f(1.0f, 0.0f, 0.0f), kY, q));
    ExpectVectorNear(RotateVectorByQuat(q, kZ), kX, 1e-6f);
}

TEST(Quaternion, SlerpTakesTheShortWay) {
    const Quaternionf a;
    const float w = -0.265f;
    // With a as identity, the dot product is simply b's w. Being negative, it makes Slerp head for
    // -b, the same rotation by the shorter arc, so t = 1 yields -b and not b.
    const Quaternionf b(std::sqrt(1.0f - w * w), 0.0f, 0.0f, w);
    ASSERT_NEAR(Dot(a, b), -0.265f, 1e-7f);
    const Quaternionf half = Slerp(a, b, 0.25f);
    EXPECT_NEAR(Magnitude(half), 1.0f, 1e-6f);
    EXPECT_NEAR(Angle(a, half), 0.25f * Angle(a, b), 1e-5f);
    EXPECT_GT(half.w, 0.0f);  // towards -b, not through the long arc

    ExpectQuaternionNear(Slerp(a, b, 0.0f), a, 1e-6f);
    ExpectQuaternionNear(Slerp(a, b, 1.0f), -b, 1e-6f);
    // Nearly parallel rotations interpolate linearly and renormalise.
    const Quaternionf c = AxisAngleToQuaternion(kY, 0.2f);
    const Quaternionf mid = Slerp(a, c, 0.5f);
    EXPECT_NEAR(Magnitude(mid), 1.0f, 1e-6f);
    ExpectSameRotation(mid, AxisAngleToQuaternion(kY, 0.1f), 1e-4f);
    // t is not clamped.
    ExpectSameRotation(Slerp(a, AxisAngleToQuaternion(kY, 1.0f), 2.0f), AxisAngleToQuaternion(kY, 2.0f), 1e-5f);
}

TEST(Quaternion, AngleAndNormalizeSafe) {
    EXPECT_NEAR(Angle(Quaternionf(), AxisAngleToQuaternion(kX, 1.2f)), 1.2f, 1e-5f);
    EXPECT_NEAR(Angle(Quaternionf(), -AxisAngleToQuaternion(kX, 1.2f)), 1.2f, 1e-5f);
    // A dot product just above 1 from rounding would make acos return NaN; the result must be
    // exactly 0.
    EXPECT_EQ(Angle(Quaternionf(), Quaternionf(0.0f, 0.0f, 0.0f, 1.0000001f)), 0.0f);
    EXPECT_EQ(NormalizeSafe(Quaternionf(0.0f, 0.0f, 0.000001f, 0.0f)), Quaternionf());
    ExpectQuaternionNear(NormalizeSafe(Quaternionf(0.0f, 0.0f, 2.0f, 0.0f)), Quaternionf(0.0f, 0.0f, 1.0f, 0.0f), 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
