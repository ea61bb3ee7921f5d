/*
 * Compares the vectorised matrix kernels with the plain scalar product on seeded random matrices,
 * and the transpose and copy kernels with exact values. Products are checked within a tolerance
 * scaled to the largest entry the inputs can produce. Each kernel that may write over an input is
 * run both ways, with the expected result computed before the input is lost.
 */
#include "Runtime/Core/Math/MatrixKernels.h"

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Core/Math/KernelTestData.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Inputs lie in [-2, 2]: a product of two such matrices stays below 16, of three below 128.
void ExpectKernelMatrix(const Matrix4x4f& actual, const Matrix4x4f& expected, float magnitude) {
    for (int i = 0; i < 16; ++i) ExpectKernelNear(actual[i], expected[i], magnitude);
}

TEST(MatrixKernels, ProductMatchesScalarMathsAndMayAlias) {
    KernelTestData data(1);
    for (int round = 0; round < 8; ++round) {
        const Matrix4x4f a = data.Matrix(), b = data.Matrix();
        const Matrix4x4f expected = ScalarProduct(a, b);
        Matrix4x4f out;
        MultiplyMatrices4x4NEON(&a, &b, &out);
        ExpectKernelMatrix(out, expected, 16.0f);
        // The copy takes the overwriting, so a stays whole for the right-hand check that follows.
        Matrix4x4f lhs = a;
        MultiplyMatrices4x4NEON(&lhs, &b, &lhs);
        ExpectKernelMatrix(lhs, expected, 16.0f);
        Matrix4x4f rhs = b;
        MultiplyMatrices4x4NEON(&a, &rhs, &rhs);
        ExpectKernelMatrix(rhs, expected, 16.0f);
    }
}

TEST(MatrixKernels, TransposeAndCopy) {
    Matrix4x4f m;
    // Each element holds its own index, so a misplaced one names where it came from. For r = 1 and
    // c = 2, transposed[9] must hold 6.
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    Matrix4x4f transposed;
    TransposeMatrix4x4NEON(&m, &transposed);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(transposed[r + 4 * c], static_cast<float>(c + 4 * r));
    TransposeMatrix4x4NEON(&transposed, &transposed);
    ExpectMatrixNear(transposed, m, 0.0f);
    Matrix4x4f copy;
    CopyMatrix4x4NEON(&m, &copy);
    ExpectMatrixNear(copy, m, 0.0f);
}

TEST(MatrixKernels, BatchedTripleProductMayOverwriteItsFirstArray) {
    KernelTestData data(2);
    const Matrix4x4f base = data.Matrix();
    // An odd count leaves a remainder for a kernel that works in pairs or fours.
    const int count = 5;
    std::vector<Matrix4x4f> a, b, expected;
    for (int i = 0; i < count; ++i) {
        a.push_back(data.Matrix());
        b.push_back(data.Matrix());
        // The base is the outermost factor: base * (a * b).
        expected.push_back(ScalarProduct(base, ScalarProduct(a[i], b[i])));
    }
    std::vector<Matrix4x4f> out(count);
    MultiplyMatrixArrayWithBase4x4NEON(&base, a.data(), b.data(), out.data(), count);
    // Has to follow the call above, because it replaces the contents of a.
    MultiplyMatrixArrayWithBase4x4NEON(&base, a.data(), b.data(), a.data(), count);
    for (int i = 0; i < count; ++i) {
        ExpectKernelMatrix(out[i], expected[i], 128.0f);
        ExpectKernelMatrix(a[i], expected[i], 128.0f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
