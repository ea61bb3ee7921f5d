/*
 * Checks the 4x4 matrix: its storage order, the transform and projection builders, the affine and
 * full inverses, the determinant, scale classification and the array transforms. Two small helpers
 * supply transforms with a general rotation, and results are compared with ScalarProduct, with
 * hand-worked values or with a second route to the same answer. Several functions are also run
 * with the output on top of an input, since callers may rely on that. Singular input must give
 * false and an all-zero matrix.
 */
#include "Runtime/Core/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Tests/Runtime/Core/Math/MathTestUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Sixteen floats with no padding are 64 bytes, nine are 36. Code that copies or indexes matrices
// as plain float arrays depends on these sizes.
static_assert(std::is_standard_layout_v<Matrix4x4f> && sizeof(Matrix4x4f) == 64);
static_assert(std::is_standard_layout_v<Matrix3x3f> && sizeof(Matrix3x3f) == 36);

// Scale acts first, then rotation, then translation. Returning the matrix by value lets the tests
// declare it const.
Matrix4x4f MakeTRS(const Vector3f& t, const Quaternionf& q, const Vector3f& s) {
    Matrix4x4f m;
    m.SetTRS(t, q, s);
    return m;
}

// The squares sum to 0.04 + 0.16 + 0.09 + 0.64 = 0.93, so the normalisation is needed. Four
// different non-zero components make a mixed-up component visible.
Quaternionf SomeRotation() { return Normalize(Quaternionf(0.2f, -0.4f, 0.3f, 0.8f)); }

TEST(Matrix4x4, StorageIsColumnMajorWithTranslationInColumnThree) {
    Matrix4x4f m;
    m.SetTranslate(Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(m[12], 1.0f);
    EXPECT_EQ(m[13], 2.0f);
    EXPECT_EQ(m[14], 3.0f);
    // Element (row, column) sits at row + 4 * column, so (1, 3) is 1 + 12 = 13. Comparing
    // addresses also shows that Get returns a reference into the storage, not a copy.
    EXPECT_EQ(&m.Get(1, 3), &m[13]);
    ExpectVectorNear(m.MultiplyPoint3(Vector3f(1.0f, 1.0f, 1.0f)), Vector3f(2.0f, 3.0f, 4.0f), 0.0f);
    // Directions ignore the translation column, where the point above moved by it.
    ExpectVectorNear(m.MultiplyVector3(Vector3f(1.0f, 1.0f, 1.0f)), Vector3f(1.0f, 1.0f, 1.0f), 0.0f);
}

TEST(Matrix4x4, ProductAppliesRightOperandFirst) {
    Matrix4x4f translate, scale;
    translate.SetTranslate(Vector3f(1.0f, 0.0f, 0.0f));
    scale.SetScale(Vector3f(2.0f, 2.0f, 2.0f));
    const Vector3f p(1.0f, 1.0f, 1.0f);
    // Scaling first gives (2, 2, 2), then the translation gives (3, 2, 2). The other order would
    // give (4, 2, 2).
    ExpectVectorNear((translate * scale).MultiplyPoint3(p), Vector3f(3.0f, 2.0f, 2.0f), 0.0f);
    Matrix4x4f m = translate;
    m *= scale;
    ExpectMatrixNear(m, translate * scale, 0.0f);
    m *= m;  // may alias
    // The left side was squared in place. The entries are small whole numbers, so the product is
    // exact and zero tolerance holds.
    ExpectMatrixNear(m, ScalarProduct(translate * scale, translate * scale), 0.0f);
}

TEST(Matrix4x4, TranslateAndScaleMultiplyOnTheRight) {
    const Matrix4x4f base = MakeTRS(Vector3f(1.0f, -2.0f, 3.0f), SomeRotation(), Vector3f(1.5f, 2.0f, 0.5f));
    Matrix4x4f t, s;
    t.SetTranslate(Vector3f(0.5f, 4.0f, -1.0f));
    s.SetScale(Vector3f(3.0f, -1.0f, 2.0f));
    Matrix4x4f translated = base;
    // Translate must equal base * t, so the offset is measured along the base's own rotated and
    // scaled axes, not the outer ones.
    translated.Translate(Vector3f(0.5f, 4.0f, -1.0f));
    ExpectMatrixNear(translated, ScalarProduct(base, t), 1e-5f);
    Matrix4x4f scaled = base;
    // Scale likewise works on the right and so scales the three basis columns, leaving the
    // translation alone. The negative y factor covers mirroring.
    scaled.Scale(Vector3f(3.0f, -1.0f, 2.0f));
    ExpectMatrixNear(scaled, ScalarProduct(base, s), 1e-6f);
}

TEST(Matrix4x4, TrsBuildersMatchTheirProducts) {
    const Vector3f position(4.0f, -5.0f, 6.0f);
    const Quaternionf rotation = SomeRotation();
    const Vector3f scale(2.0f, 3.0f, 0.5f);
    Matrix4x4f t, r, s;
    t.SetTranslate(position);
    QuaternionToMatrix(rotation, r);
    s.SetScale(scale);
    // Building in one step must agree with the explicit product t * r * s, which fixes the order
    // of the three parts.
    ExpectMatrixNear(MakeTRS(position, rotation, scale), ScalarProduct(ScalarProduct(t, r), s), 1e-5f);

    Matrix4x4f tr, inverseTr;
    tr.SetTR(position, rotation);
    // Takes the same position and rotation as SetTR and does the inverting itself, so callers must
    // not pass values already inverted.
    inverseTr.SetInverseTR(position, rotation);
    // Multiplying in both orders checks it as a left and a right inverse.
    ExpectMatrixNear(inverseTr * tr, Matrix4x4f(), 1e-5f);
    ExpectMatrixNear(tr * inverseTr, Matrix4x4f(), 1e-5f);
}

TEST(Matrix4x4, BasisBuilders) {
    // The axes are the basis of a quarter turn about z: x goes to y, and y goes to -x.
    const Vector3f x(0.0f, 1.0f, 0.0f), y(-1.0f, 0.0f, 0.0f), z(0.0f, 0.0f, 1.0f), p(7.0f, 8.0f, 9.0f);
    Matrix4x4f columns;
    columns.SetBasisAndPosition(p, x, y, z);
    // The point (1, 0, 0) picks the first column and adds the position: (0, 1, 0) + (7, 8, 9) =
    // (7, 9, 9).
    ExpectVectorNear(columns.MultiplyPoint3(Vector3f(1.0f, 0.0f, 0.0f)), x + p, 0.0f);
    EXPECT_EQ(columns.Get(3, 3), 1.0f);
    Matrix4x4f rows, atOrigin;
    rows.SetBasisRows(x, y, z);
    atOrigin.SetBasisAndPosition(Vector3f(), x, y, z);
    // With the axes as rows the matrix is the transpose of the column form. For an orthonormal
    // basis that is also its inverse, so it takes x back to (1, 0, 0).
    ExpectMatrixNear(rows, atOrigin.Transpose(), 0.0f);
    ExpectVectorNear(rows.MultiplyVector3(x), Vector3f(1.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(rows[12], 0.0f);
}

TEST(Matrix4x4, ThreeByThreeConversionKeepsIdentityBorders) {
    Matrix3x3f m3;
    m3.SetAxisAngle(Vector3f(0.0f, 0.0f, 1.0f), 0.5f);
    Matrix4x4f m4(m3);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m4.Get(r, c), r < 3 && c < 3 ? m3.Get(r, c) : (r == c ? 1.0f : 0.0f));
    // Converting back simply drops the added row and column, so the round trip is exact.
    ExpectMatrixNear(Matrix3x3f(m4), m3, 0.0f);
}

TEST(Matrix4x4, PerspectiveFromFieldOfViewInDegrees) {
    Matrix4x4f m;
    m.SetPerspective(60.0f, 1.5f, 0.3f, 1000.0f);
    // This is the cotangent of half the field of view, cot(30 degrees) = 1.7320508. The horizontal
    // term divides it by the aspect ratio.
    EXPECT_NEAR(m[5], 1.7320508f, 1e-6f);
    EXPECT_FLOAT_EQ(m[0], m[5] / 1.5f);
    EXPECT_FLOAT_EQ(m[10], (0.3f + 1000.0f) / (0.3f - 1000.0f));
    EXPECT_FLOAT_EQ(m[14], 2.0f * 0.3f * 1000.0f / (0.3f - 1000.0f));
    // With -1 here and 0 at element 15, w becomes -z: the view looks down the negative z axis and
    // the divide uses the distance in front of it.
    EXPECT_EQ(m[11], -1.0f);
    EXPECT_EQ(m[15], 0.0f);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9, 12, 13}) EXPECT_EQ(m[i], 0.0f) << i;

    Matrix4x4f fromCotangent;
    fromCotangent.SetPerspectiveFromCotangent(m[5], 0.3f, 1000.0f);
    // This builder takes no aspect ratio, so the horizontal term is the cotangent itself. The
    // depth terms must be identical to those above.
    EXPECT_EQ(fromCotangent[0], m[5]);
    EXPECT_EQ(fromCotangent[10], m[10]);
    EXPECT_EQ(fromCotangent[14], m[14]);
}

// Clip-space point divided by w.
Vector3f Project(const Matrix4x4f& m, const Vector3f& p) {
    // MultiplyPoint3 leaves out the perspective divide, so w is formed here from the bottom row,
    // elements 3, 7, 11 and 15. The caller must pick a point whose w is not 0. For the frustum
    // below, z = -0.5 gives w = 0.5.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return m.MultiplyPoint3(p) / w;
}

TEST(Matrix4x4, OrthoAndFrustumMapTheirBoxesOntoTheUnitCube) {
    const float left = -2.0f, right = 4.0f, bottom = -1.0f, top = 3.0f, zNear = 0.5f, zFar = 20.0f;
    Matrix4x4f ortho;
    ortho.SetOrtho(left, right, bottom, top, zNear, zFar);
    EXPECT_EQ(ortho[15], 1.0f);
    EXPECT_EQ(ortho[11], 0.0f);
    // Near and far are positive distances, so the points use -zNear and -zFar. Near lands on depth
    // -1 and far on +1.
    ExpectVectorNear(Project(ortho, Vector3f(left, bottom, -zNear)), Vector3f(-1.0f, -1.0f, -1.0f), 1e-6f);
    ExpectVectorNear(Project(ortho, Vector3f(right, top, -zFar)), Vector3f(1.0f, 1.0f, 1.0f), 1e-6f);

    // The frustum takes top before bottom.
    Matrix4x4f frustum;
    frustum.SetFrustum(left, right, top, bottom, zNear, zFar);
    EXPECT_EQ(frustum[11], -1.0f);
    EXPECT_EQ(frustum[15], 0.0f);
    ExpectVectorNear(Project(frustum, Vector3f(left, bottom, -zNear)), Vector3f(-1.0f, -1.0f, -1.0f), 1e-5f);
    ExpectVectorNear(Project(frustum, Vector3f(right, top, -zNear)), Vector3f(1.0f, 1.0f, -1.0f), 1e-5f);
    // The side planes are given at the near plane and widen with distance. Here s = 20 / 0.5 = 40,
    // so the far corner is (160, 120, -20).
    const float s = zFar / zNear;
    ExpectVectorNear(Project(frustum, Vector3f(right * s, top * s, -zFar)), Vector3f(1.0f, 1.0f, 1.0f), 1e-5f);
}

TEST(Matrix4x4, AffineInverseThreshold) {
    struct Case {
        Vector3f scale;
        bool invertible;
    };
    // Rotation keeps the determinant equal to the product of the scales, so the first two cases
    // bracket the cut-off between 1e-13 and 1e-12. The last has determinant -3, which shows that
    // the test is on size and that mirrored transforms stay invertible.
    const Case cases[] = {
        {Vector3f(0.0001f, 0.0001f, 0.0001f), true},     // det 1e-12
        {Vector3f(0.0001f, 0.0001f, 0.00001f), false},   // det 1e-13
        {Vector3f(1.0f, 0.0f, 1.0f), false},
        {Vector3f(2.0f, -3.0f, 0.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.x << " " << c.scale.y << " " << c.scale.z);
        const Matrix4x4f m = MakeTRS(Vector3f(), SomeRotation(), c.scale);
        Matrix4x4f inverse;
        ASSERT_EQ(Matrix4x4f::Invert3x4(m, inverse), c.invertible);
        if (!c.invertible) {
            // A default matrix is the identity, so zeros here prove that the failed call wrote its
            // output.
            ExpectAllZero(inverse);
            continue;
        }
        const Vector3f p(0.3f, -0.7f, 1.1f);
        // Checks the inverse by sending a point out and back instead of comparing elements.
        ExpectVectorNear(inverse.MultiplyPoint3(m.MultiplyPoint3(p)), p, 1e-4f);
        EXPECT_EQ(inverse.Get(3, 0), 0.0f);
        EXPECT_EQ(inverse.Get(3, 3), 1.0f);
    }
}

TEST(Matrix4x4, AffineInverseIgnoresBottomRowAndMayAlias) {
    Matrix4x4f m = MakeTRS(Vector3f(1.0f, 2.0f, 3.0f), SomeRotation(), Vector3f(2.0f, 2.0f, 2.0f));
    Matrix4x4f expected;
    ASSERT_TRUE(Matrix4x4f::Invert3x4(m, expected));
    // The expected inverse was taken before these writes. Spoiling the bottom row afterwards must
    // change nothing, because an affine inverse takes it as 0, 0, 0, 1.
    m.Get(3, 0) = 5.0f;
    m.Get(3, 3) = 9.0f;
    ASSERT_TRUE(Matrix4x4f::Invert3x4(m, m));
    ExpectMatrixNear(m, expected, 0.0f);
}

TEST(Matrix4x4, FullInverseOfWellConditionedMatrices) {
    // Each row lists elements in storage order, column after column.
    const float values[][16] = {
        {2.0f, 0.5f, -1.0f, 0.2f, 0.3f, 3.0f, 0.7f, -0.4f, -0.6f, 0.1f, 1.5f, 0.9f, 1.0f, -2.0f, 0.4f, 2.5f},
        // Zero leading entries force every pivot swap.
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f, 4.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 2.0f, 3.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f, 1.0f, 0.0f, 1.0f, 3.0f, 2.0f, 1.0f, 0.0f},
    };
    for (const auto& v : values) {
        const Matrix4x4f m(v);
        Matrix4x4f inverse;
        ASSERT_TRUE(InvertMatrix4x4_Full(m, inverse));
        // The product goes through the scalar reference, so an error in the matrix operator cannot
        // hide one in the inverse.
        ExpectMatrixNear(ScalarProduct(m, inverse), Matrix4x4f(), 5e-7f);
        Matrix4x4f aliased = m;
        // Input and output are one object, so an element written too early would spoil later
        // steps. The result must equal the separate one exactly.
        ASSERT_TRUE(InvertMatrix4x4_Full(aliased, aliased));
        ExpectMatrixNear(aliased, inverse, 0.0f);
    }
    const Matrix4x4f affine = MakeTRS(Vector3f(1.0f, 2.0f, 3.0f), SomeRotation(), Vector3f(2.0f, 1.0f, 0.5f));
    Matrix4x4f full, fast;
    ASSERT_TRUE(InvertMatrix4x4_Full(affine, full));
    ASSERT_TRUE(Matrix4x4f::Invert3x4(affine, fast));
    // On an affine matrix the general and the affine inverse must agree, though rounding may
    // differ.
    ExpectMatrixNear(full, fast, 1e-5f);
}

TEST(Matrix4x4, FullInverseOfSingularMatricesIsAllZero) {
    // Elements 4 to 7 are twice elements 0 to 3, so the second column depends on the first.
    const float proportionalColumns[16] = {1.0f, 2.0f, 3.0f, 4.0f, 2.0f, 4.0f, 6.0f, 8.0f,
                                           0.5f, 1.0f, 0.0f, 2.0f, 7.0f, 1.0f, 3.0f, 1.0f};
    // Elements 1, 5, 9 and 13 are the second row in this storage order, and all are zero.
    const float zeroRow[16] = {1.0f, 0.0f, 3.0f, 4.0f, 2.0f, 0.0f, 6.0f, 8.0f,
                               0.5f, 0.0f, 0.0f, 2.0f, 7.0f, 0.0f, 3.0f, 1.0f};
    const float zero[16] = {};
    for (const float* v : {proportionalColumns, zeroRow, zero}) {
        Matrix4x4f out;
        EXPECT_FALSE(InvertMatrix4x4_Full(Matrix4x4f(v), out));
        ExpectAllZero(out);
    }
}

TEST(Matrix4x4, DeterminantInDoublePrecision) {
    Matrix4x4f scale;
    scale.SetScale(Vector3f(2.0f, 3.0f, 4.0f));
    EXPECT_DOUBLE_EQ(scale.Determinant(), 24.0);
    const Matrix4x4f trs = MakeTRS(Vector3f(5.0f, 6.0f, 7.0f), SomeRotation(), Vector3f(2.0f, 3.0f, 4.0f));
    // Rotation and translation leave the determinant alone, so it stays 2 * 3 * 4 = 24. The looser
    // tolerance covers the rounding of the float elements.
    EXPECT_NEAR(trs.Determinant(), 24.0, 1e-4);
    // Element (r, c) is |r - c|, so the diagonal is zero and a determinant that divided by leading
    // entries would break down.
    const float v[16] = {0.0f, 1.0f, 2.0f, 3.0f, 1.0f, 0.0f, 1.0f, 2.0f, 2.0f, 1.0f, 0.0f, 1.0f, 3.0f, 2.0f, 1.0f, 0.0f};
    EXPECT_DOUBLE_EQ(Matrix4x4f(v).Determinant(), -12.0);
}

TEST(Matrix4x4, MultiplyAffineMatchesTheFullProduct) {
    const Matrix4x4f a = MakeTRS(Vector3f(1.0f, 2.0f, 3.0f), SomeRotation(), Vector3f(2.0f, 1.0f, 0.5f));
    const Matrix4x4f b = MakeTRS(Vector3f(-3.0f, 0.5f, 1.0f), Normalize(Quaternionf(0.5f, 0.1f, -0.2f, 0.7f)),
                                 Vector3f(1.0f, 3.0f, 1.0f));
    Matrix4x4f out;
    MultiplyAffine(a, b, out);
    ExpectMatrixNear(out, ScalarProduct(a, b), 1e-5f);
    // The bottom row of an affine product is exactly 0, 0, 0, 1, with no rounding.
    EXPECT_EQ(out.Get(3, 3), 1.0f);
    Matrix4x4f aliased = a;
    // Only the left operand is tried as the output here.
    MultiplyAffine(aliased, b, aliased);
    ExpectMatrixNear(aliased, out, 0.0f);
}

TEST(Matrix4x4, NearlyEqualIsStrict) {
    const Matrix4x4f a;
    Matrix4x4f b;
    b[7] = 0.001f;
    // The difference equals the tolerance and must be refused: the comparison is less than, not
    // less than or equal.
    EXPECT_FALSE(MatricesNearlyEqual(a, b, 0.001f));
    b[7] = 0.0009f;
    EXPECT_TRUE(MatricesNearlyEqual(a, b, 0.001f));
}

TEST(Matrix4x4, ClassifyTransformScale) {
    struct Case {
        Vector3f scale;
        int expected;
        float expectedScale;
    };
    // The result is 0 for no scale, 1 for uniform and 2 for the rest. The reported scale is the
    // common factor for 1 and stays 1 otherwise. (-2, 2, 2) counts as uniform 2, so the sign of a
    // mirrored axis is not seen, and an all-zero scale falls under 2.
    const Case cases[] = {
        {Vector3f(1.0f, 1.0f, 1.0f), 0, 1.0f},
        {Vector3f(1.00001f, 1.0f, 1.0f), 0, 1.0f},
        {Vector3f(2.0f, 2.0f, 2.0f), 1, 2.0f},
        {Vector3f(-2.0f, 2.0f, 2.0f), 1, 2.0f},
        {Vector3f(2.0f, 2.0f, 2.5f), 2, 1.0f},
        {Vector3f(0.0f, 0.0f, 0.0f), 2, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.x << " " << c.scale.y << " " << c.scale.z);
        // A value that no case expects shows whether the call writes its output.
        float scale = -1.0f;
        EXPECT_EQ(ClassifyTransformScale(MakeTRS(Vector3f(1.0f, 2.0f, 3.0f), SomeRotation(), c.scale), scale, 0.0001f),
                  c.expected);
        EXPECT_NEAR(scale, c.expectedScale, 1e-5f);
    }
}

TEST(Matrix4x4, ArrayTransformsWorkInPlaceAndWithStrides) {
    const Matrix4x4f m = MakeTRS(Vector3f(1.0f, 2.0f, 3.0f), SomeRotation(), Vector3f(2.0f, 1.0f, 0.5f));
    const std::vector<Vector3f> input = {{1.0f, 0.0f, 0.0f}, {0.5f, -2.0f, 3.0f}, {-1.0f, 4.0f, 0.25f}};
    const int count = static_cast<int>(input.size());

    std::vector<Vector3f> points = input, directions = input;
    // Source and destination are the same array, so each vector must be read in full before it is
    // written.
    TransformPointArray(m, points.data(), points.data(), count);
    TransformDirectionArray(m, directions.data(), directions.data(), count);
    for (int i = 0; i < count; ++i) {
        ExpectVectorNear(points[i], m.MultiplyPoint3(input[i]), 0.0f);
        ExpectVectorNear(directions[i], m.MultiplyVector3(input[i]), 0.0f);
    }

    // Odd strides leave the records unaligned; the bytes between records stay untouched.
    const int inStride = 13, outStride = 17;
    std::vector<unsigned char> in(inStride * count, 0xAB), out(outStride * count, 0xCD);
    // Records start at 0, 13 and 26, where a float pointer would be misaligned, so the bytes are
    // copied.
    for (int i = 0; i < count; ++i) std::memcpy(&in[i * inStride], &input[i], sizeof(Vector3f));
    for (bool point : {true, false}) {
        if (point)
            TransformPointArrayStrided(m, in.data(), inStride, out.data(), outStride, count);
        else
            TransformDirectionArrayStrided(m, in.data(), inStride, out.data(), outStride, count);
        for (int i = 0; i < count; ++i) {
            Vector3f v;
            std::memcpy(&v, &out[i * outStride], sizeof(v));
            ExpectVectorNear(v, point ? m.MultiplyPoint3(input[i]) : m.MultiplyVector3(input[i]), 0.0f);
            // A record takes 12 of the 17 bytes, which leaves bytes 12 to 16 to hold their filler
            // through both passes.
            for (int b = sizeof(Vector3f); b < outStride; ++b) EXPECT_EQ(out[i * outStride + b], 0xCD);
        }
    }

    std::vector<Vector3f> untouched = input;
    TransformPointArray(m, untouched.data(), untouched.data(), 0);
    // A count of zero or below must do nothing. Strides are in bytes, so 12 means tightly packed.
    TransformDirectionArrayStrided(m, untouched.data(), 12, untouched.data(), 12, -1);
    EXPECT_EQ(untouched, input);
}

}}  // namespace ::ORVEX_FILE_ID
