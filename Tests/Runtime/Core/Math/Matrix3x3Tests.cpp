/*
 * Checks the 3x3 matrix through what it does to vectors: axis-angle and scale builders, inversion,
 * products, and the rotations built from a pair of directions or from a view and an up. Expected
 * results are worked out by hand or follow from identities, such as a rotation's inverse being its
 * transpose. Tolerances of 0 mark results that must match exactly, the others leave room for float
 * rounding. The cases that cannot be solved also fix what the output holds after a failure.
 */
#include "Runtime/Core/Math/Matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Quaternion.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A positive angle about z turns x towards y, and about x turns y towards z. A left-handed
// convention would flip the sign of the sine terms.
TEST(Matrix3x3, AxisAngleIsRightHanded) {
    const float a = 0.7f;
    Matrix3x3f m;
    m.SetAxisAngle(Vector3f(0.0f, 0.0f, 1.0f), a);
    ExpectVectorNear(m.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f)), Vector3f(std::cos(a), std::sin(a), 0.0f), 1e-7f);
    m.SetAxisAngle(Vector3f(1.0f, 0.0f, 0.0f), a);
    ExpectVectorNear(m.MultiplyVector3(Vector3f(0.0f, 1.0f, 0.0f)), Vector3f(0.0f, std::cos(a), std::sin(a)), 1e-7f);
}

TEST(Matrix3x3, InvertAndTranspose) {
    Matrix3x3f rotation, scale;
    rotation.SetAxisAngle(Normalize(Vector3f(1.0f, 2.0f, -1.0f)), 0.9f);
    scale.SetScale(Vector3f(2.0f, 0.5f, 4.0f));
    // The uneven scale makes the inverse differ from the transpose, so returning one for the other
    // would be noticed. The determinant is 2 * 0.5 * 4 = 4, far from singular.
    const Matrix3x3f m = rotation * scale;
    Matrix3x3f inverse = m;
    ASSERT_TRUE(inverse.Invert());
    ExpectMatrixNear(inverse * m, Matrix3x3f(), 1e-6f);
    Matrix3x3f inverseTransposed = m;
    ASSERT_TRUE(inverseTransposed.InvertAndTranspose());
    // Zero tolerance: the combined call must give the same values as inverting and then
    // transposing, not merely close ones.
    ExpectMatrixNear(inverseTransposed, Matrix3x3f(inverse).Transpose(), 0.0f);

    Matrix3x3f singular;
    // The second row is twice the first, so the determinant is 0: 1 * (4 - 6) - 2 * (2 - 0) + 3 *
    // (2 - 0) = -2 - 4 + 6. These small integers are exact in float, so no rounding hides the
    // singularity. A failed inversion has to clear the matrix.
    singular.SetRows(Vector3f(1.0f, 2.0f, 3.0f), Vector3f(2.0f, 4.0f, 6.0f), Vector3f(0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(singular.Invert());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(singular[i], 0.0f);
    singular.SetScale(Vector3f(1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(singular.InvertAndTranspose());
    for (int i = 0; i < 9; ++i) EXPECT_EQ(singular[i], 0.0f);
}

TEST(Matrix3x3, ProductAppliesRightOperandFirstAndMayAlias) {
    Matrix3x3f rotate, scale;
    rotate.SetAxisAngle(Vector3f(0.0f, 0.0f, 1.0f), 1.5707964f);
    scale.SetScale(Vector3f(2.0f, 1.0f, 1.0f));
    // Scaling first takes (1, 0, 0) to (2, 0, 0), and the quarter turn then takes that to (0, 2,
    // 0). The other order would give (0, 1, 0).
    ExpectVectorNear((rotate * scale).MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f)), Vector3f(0.0f, 2.0f, 0.0f), 1e-6f);
    Matrix3x3f m = rotate;
    m *= m;  // a quarter turn squared is a half turn
    ExpectVectorNear(m.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f)), Vector3f(-1.0f, 0.0f, 0.0f), 1e-6f);
}

TEST(Matrix3x3, FromToRotation) {
    struct Case {
        Vector3f from, to;
    };
    // The directions all have unit length. Opposite pairs need their own cases because their cross
    // product is zero and gives no rotation axis.
    const Case cases[] = {
        {Vector3f(1.0f, 0.0f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f)},
        {Normalize(Vector3f(1.0f, 2.0f, 3.0f)), Normalize(Vector3f(-2.0f, 0.5f, 1.0f))},
        {Vector3f(0.0f, 0.0f, 1.0f), Vector3f(0.0f, 0.0f, -1.0f)},  // opposite, axis from x
        {Vector3f(1.0f, 0.0f, 0.0f), Vector3f(-1.0f, 0.0f, 0.0f)},  // opposite, axis from y
        {Vector3f(0.0f, 1.0f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        Matrix3x3f m;
        FromToRotation(c.from, c.to, m);
        ExpectVectorNear(m.MultiplyVector3(c.from), c.to, 1e-6f);
        Matrix3x3f inverse = m;
        ASSERT_TRUE(inverse.Invert());
        ExpectMatrixNear(inverse, Matrix3x3f(m).Transpose(), 1e-6f);  // a rotation
    }
    Matrix3x3f halfTurn;
    FromToRotation(Vector3f(1.0f, 0.0f, 0.0f), Vector3f(-1.0f, 0.0f, 0.0f), halfTurn);
    Matrix3x3f expected;
    // A half turn about any axis perpendicular to x would carry x to -x. This diagonal is the half
    // turn about y, so the comparison fixes which axis is picked.
    expected.SetScale(Vector3f(-1.0f, 1.0f, -1.0f));
    ExpectMatrixNear(halfTurn, expected, 0.0f);
}

TEST(Matrix3x3, LookRotationToMatrix) {
    Matrix3x3f m;
    // The view has length 5 and the result is still the identity, so the view need not be
    // normalised by the caller.
    ASSERT_TRUE(LookRotationToMatrix(Vector3f(0.0f, 0.0f, 5.0f), Vector3f(0.0f, 1.0f, 0.0f), m));
    ExpectMatrixNear(m, Matrix3x3f(), 0.0f);

    // The length is sqrt(1 + 4 + 4) = 3, hence the division by 3 below.
    const Vector3f view(1.0f, 2.0f, -2.0f);
    ASSERT_TRUE(LookRotationToMatrix(view, Vector3f(0.0f, 1.0f, 0.0f), m));
    ExpectVectorNear(m.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f)), view / 3.0f, 1e-6f);
    EXPECT_NEAR(m.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f)).y, 0.0f, 1e-6f);  // right stays level

    struct Failure {
        Vector3f view, up;
    };
    // The three ways to fail: a zero view, a view parallel to up, and a zero up.
    const Failure failures[] = {
        {Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f)},
        {Vector3f(0.0f, 3.0f, 0.0f), Vector3f(0.0f, 1.0f, 0.0f)},
        {Vector3f(0.0f, 1.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f)},
    };
    for (const Failure& f : failures) {
        // Start from something other than the identity, so that a failure which left the output
        // untouched would show.
        m.SetScale(Vector3f(2.0f, 2.0f, 2.0f));
        EXPECT_FALSE(LookRotationToMatrix(f.view, f.up, m));
        ExpectMatrixNear(m, Matrix3x3f(), 0.0f);
    }
}

// An up a ten-thousandth off the view: right is the cross product of two nearly parallel vectors,
// and its rounding must not tilt the forward column off the view.
TEST(Matrix3x3, LookRotationWithUpAlmostAlongTheView) {
    struct Case {
        Vector3f view, up;
    };
    // For the first case the cross product has length of about 1.15e-4, while the products that
    // cancel in it are near 0.8, so few significant digits are left.
    const Case cases[] = {
        {Vector3f(0.82f, 0.99f, 0.8f), Vector3f(0.82f, 0.9901f, 0.8f)},
        {Vector3f(-0.92f, -0.97f, 0.88f), Vector3f(-0.92f, -0.9699f, 0.88f)},
        {Vector3f(-0.74f, 0.95f, -0.72f), Vector3f(-0.74f, 0.9501f, -0.72f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.x << " " << c.view.y << " " << c.view.z);
        Matrix3x3f m;
        ASSERT_TRUE(LookRotationToMatrix(c.view, c.up, m));
        // Multiplying by the unit axes reads out the three columns of the matrix.
        const Vector3f right = m.MultiplyVector3(Vector3f(1.0f, 0.0f, 0.0f));
        const Vector3f up = m.MultiplyVector3(Vector3f(0.0f, 1.0f, 0.0f));
        const Vector3f forward = m.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f));
        EXPECT_NEAR(Dot(right, forward), 0.0f, 1e-6f);
        EXPECT_NEAR(Dot(up, forward), 0.0f, 1e-6f);
        EXPECT_NEAR(Dot(right, up), 0.0f, 1e-6f);
        EXPECT_NEAR(Magnitude(right), 1.0f, 1e-6f);

        Quaternionf q;
        // The quaternion version has to meet the same accuracy, checked by turning the z axis onto
        // the normalised view.
        ASSERT_TRUE(LookRotation(c.view, c.up, q));
        ExpectVectorNear(RotateVectorByQuat(q, Vector3f(0.0f, 0.0f, 1.0f)), Normalize(c.view), 1e-6f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
