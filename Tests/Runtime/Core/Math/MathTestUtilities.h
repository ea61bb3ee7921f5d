// Comparisons of maths values for the tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"

namespace OrvexTest {

// EXPECT_NEAR accepts a difference equal to the tolerance, so a tolerance of 0 asks for equal
// values, with 0 and -0 counting as equal. A NaN fails whatever the tolerance.
inline void ExpectVectorNear(const Vector3f& actual, const Vector3f& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectQuaternionNear(const Quaternionf& actual, const Quaternionf& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

// The same rotation: q and -q both qualify.
inline void ExpectSameRotation(const Quaternionf& actual, const Quaternionf& expected, float tolerance) {
    // A negative dot product means the two lie in opposite halves of quaternion space, so the sign
    // is flipped before comparing. With expected (0, 0, 0, 1) and actual (0, 0, 0, -1) the dot is
    // -1 and the flipped value matches exactly.
    ExpectQuaternionNear(Dot(actual, expected) < 0.0f ? -actual : actual, expected, tolerance);
}

inline void ExpectMatrixNear(const Matrix4x4f& actual, const Matrix4x4f& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

inline void ExpectMatrixNear(const Matrix3x3f& actual, const Matrix3x3f& expected, float tolerance) {
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

inline void ExpectAllZero(const Matrix4x4f& m) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], 0.0f) << "element " << i;
}

// Plain triple-loop product, the reference for the vectorised kernels.
inline Matrix4x4f ScalarProduct(const Matrix4x4f& a, const Matrix4x4f& b) {
    // The result is built in a local, so both arguments may be the same matrix. Element (r, c) is
    // row r of a times column c of b, which makes b the transform applied first.
    Matrix4x4f out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.Get(r, k) * b.Get(k, c);
            out.Get(r, c) = sum;
        }
    return out;
}

// The tolerance the kernels promise: 1e-6 relative to the largest magnitude involved.
inline void ExpectKernelNear(float actual, float expected, float magnitude) {
    // The floor of 1 keeps the tolerance from shrinking to nothing for small values. A magnitude
    // of 16 allows 1.6e-5, while 0.01 still allows 1e-6.
    EXPECT_NEAR(actual, expected, 1e-6f * std::max(1.0f, magnitude));
}

inline void ExpectKernelVectorNear(const Vector3f& actual, const Vector3f& expected, float magnitude) {
    ExpectKernelNear(actual.x, expected.x, magnitude);
    ExpectKernelNear(actual.y, expected.y, magnitude);
    ExpectKernelNear(actual.z, expected.z, magnitude);
}

}  // namespace OrvexTest
