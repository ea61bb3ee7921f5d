/*
 * Checks element order, index checks, inverses, transforms, equality, hashing and text of the
 * managed Matrix4x4. Counting() builds a matrix whose values 1 to 16 follow the flat index, so a
 * wrong value shows which element was read, and ExpectElements() compares two matrices through
 * that index. Each test builds its own matrices.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// Plain layout and equal size are both needed if the bytes of a managed matrix are to match the
// engine's Matrix4x4f; neither check proves the element order.
static_assert(std::is_standard_layout_v<Matrix4x4> && std::is_trivially_copyable_v<Matrix4x4>);
static_assert(sizeof(Matrix4x4) == sizeof(Matrix4x4f));

// The flat index is row + 4 * column and the value is one more, so row 1, column 2 is index 9 and
// holds 10.
Matrix4x4 Counting() {
    Matrix4x4 m{};
    for (int32_t i = 0; i < 16; ++i) m.set_Item(i, float(i + 1));
    return m;
}

void ExpectElements(const Matrix4x4& m, const Matrix4x4& expected, float tolerance = 0) {
    for (int32_t i = 0; i < 16; ++i) EXPECT_NEAR(m.get_Item(i), expected.get_Item(i), tolerance) << i;
}

TEST(Matrices, ElementsAreColumnByColumnAndTheFlatIndexIsChecked) {
    const Matrix4x4 m = Counting();
    EXPECT_EQ(m.get_Item(4, 0), m.get_Item(4));
    EXPECT_EQ(m.get_Item(1, 2), 10.0f);
    EXPECT_EQ(m.m12, 10.0f);
    EXPECT_EQ(m.GetRow(1).y, 6.0f);
    EXPECT_EQ(m.GetColumn(3).x, 13.0f);
    Matrix4x4 copy = m;
    // Only the flat index has to lie in 0 to 15: (4, 0) above reads index 4, while these pairs
    // give 16, -1 and 19.
    for (auto [row, column] : {std::pair{0, 4}, std::pair{-1, 0}, std::pair{3, 3 + 1}}) {
        EXPECT_NE(OrvexTest::RaisedMessage([&] { copy.get_Item(row, column); }), "");
        EXPECT_NE(OrvexTest::RaisedMessage([&] { copy.set_Item(row, column, 0); }), "");
    }
    EXPECT_NE(OrvexTest::RaisedMessage([&] { copy.GetColumn(4); }), "");
    ExpectElements(copy, m);
    copy.SetRow(2, Vector4(-1, -2, -3, -4));
    EXPECT_EQ(copy.m23, -4.0f);
    copy.SetColumn(0, Vector4(7, 8, 9, 10));
    EXPECT_EQ(copy.m30, 10.0f);
}

TEST(Matrices, ASingularMatrixInvertsToZeros) {
    Matrix4x4 zeroRow = Matrix4x4::get_identity();
    zeroRow.SetRow(2, Vector4(0, 0, 0, 0));
    // A matrix without an inverse raises nothing and gives all zeros, so a caller has to look at
    // the result to notice.
    for (const Matrix4x4& singular : {zeroRow, Matrix4x4::get_zero()}) ExpectElements(Matrix4x4::Inverse(singular), Matrix4x4::get_zero());
    ExpectElements(Matrix4x4::get_identity().get_inverse(), Matrix4x4::get_identity());
    const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::AngleAxis(30, Vector3(0, 1, 0)), Vector3(2, 2, 2));
    ExpectElements(trs * trs.get_inverse(), Matrix4x4::get_identity(), 1e-5f);
    const Matrix4x4 t = Counting().get_transpose();
    EXPECT_EQ(t.get_Item(0, 1), Counting().get_Item(1, 0));
}

TEST(Matrices, TransformsOfPointsAndDirections) {
    const Matrix4x4 moved = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::get_identity(), Vector3(1, 1, 1));
    const Vector4 column = moved.GetColumn(3);
    EXPECT_EQ(column.x, 1.0f);
    EXPECT_EQ(column.z, 3.0f);
    EXPECT_EQ(column.w, 1.0f);
    EXPECT_EQ(moved.MultiplyPoint3x4(Vector3(0, 0, 0)).y, 2.0f);
    const Matrix4x4 scaled = Matrix4x4::TRS(Vector3(5, 5, 5), Quaternion::get_identity(), Vector3(2, 2, 2));
    // Directions leave out the translation of 5, so y stays 0 while x is scaled to 2.
    const Vector3 direction = scaled.MultiplyVector(Vector3(1, 0, 0));
    EXPECT_EQ(direction.x, 2.0f);
    EXPECT_EQ(direction.y, 0.0f);
    Matrix4x4 projective = Matrix4x4::get_identity();
    projective.SetRow(3, Vector4(0, 0, 1, 0));
    // The last row makes w equal to z, here 2, and MultiplyPoint divides by it: (2, 4, 2) becomes
    // (1, 2, 1).
    const Vector3 p = projective.MultiplyPoint(Vector3(2, 4, 2));
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 1.0f);
    const Vector4 v = Counting() * Vector4(1, 0, 0, 1);
    EXPECT_EQ(v.x, 1.0f + 13.0f);
    EXPECT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).m22, 4.0f);
    EXPECT_EQ(Matrix4x4::Scale(Vector3(2, 3, 4)).m33, 1.0f);
    // The rotation is not normalised, so a doubled quaternion scales.
    const Matrix4x4 doubled = Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion(0, 0, 0, 2), Vector3(1, 1, 1));
    EXPECT_EQ(doubled.m00, 1.0f);
    // The unit-length formula is used on the raw values: m11 = 1 - 2 * (1 + 0) = -1 and m21 = 2 *
    // (0 + 1) = 2. Normalised first, they would be 0 and 1.
    const Matrix4x4 skewed = Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion(1, 0, 0, 1), Vector3(1, 1, 1));
    EXPECT_EQ(skewed.m11, -1.0f);
    EXPECT_EQ(skewed.m21, 2.0f);
}

TEST(Matrices, EqualityAndHashByColumns) {
    Matrix4x4 a = Matrix4x4::get_identity(), b = a;
    b.m20 = -0.0f;
    EXPECT_TRUE(a.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Matrix4x4>(), &b)));
    // Equality compares numbers, so -0 equals 0, but the hash tells them apart: equal matrices can
    // have different hashes.
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
    b.m33 = 2;
    EXPECT_FALSE(a.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Matrix4x4>(), &b)));
    const Vector4 column = a.GetColumn(0);
    EXPECT_FALSE(a.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector4>(), &column)));
    const int32_t c0 = a.GetColumn(0).GetHashCode(), c1 = a.GetColumn(1).GetHashCode(), c2 = a.GetColumn(2).GetHashCode(),
                  c3 = a.GetColumn(3).GetHashCode();
    // The left shift is done unsigned because a signed one could overflow; the right shifts stay
    // signed and keep the sign.
    EXPECT_EQ(a.GetHashCode(), c0 ^ int32_t(uint32_t(c1) << 2) ^ (c2 >> 2) ^ (c3 >> 1));
}

TEST(Matrices, ProductsAndTextInRowOrder) {
    const Matrix4x4 m = Counting();
    ExpectElements(m * Matrix4x4::get_identity(), m);
    EXPECT_EQ((m * m).get_Item(0, 0), 1 * 1 + 5 * 2 + 9 * 3 + 13 * 4.0f);
    EXPECT_EQ(ToUtf8(Matrix4x4::get_identity().ToString()).substr(0, 36), "1.00000\t0.00000\t0.00000\t0.00000\n0.00");
    EXPECT_EQ(ToUtf8(m.ToString()).substr(0, 8), "1.00000\t");
    EXPECT_EQ(ToUtf8(m.ToString()).substr(8, 8), "5.00000\t");
}

}}  // namespace ::ORVEX_FILE_ID
