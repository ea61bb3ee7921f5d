/*
 * Checks the matrix helpers, which change a Matrix4x4 passed to them in place, by transforming
 * points or comparing entries with a known matrix. Rotations, translations and scales are applied
 * after what the matrix already holds, so the order of calls decides the result. The remaining
 * cases cover building a matrix from arrays, rows, a view direction, or a translation with a
 * rotation.
 */
#include <gtest/gtest.h>

#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformMatrix;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;

void ExpectMatrix(const Matrix4x4& actual, const Matrix4x4& expected) {
    // The index printed on failure is flat and column-major: 13 means row 1, column 3.
    for (int32_t k = 0; k < 16; ++k) EXPECT_NEAR(actual.get_Item(k), expected.get_Item(k), 1e-6f) << k;
}

TEST(MeshDeformMatrixOps, SingleAxisRotationsTurnAgainstTheRightHandedSense) {
    Matrix4x4 m = Matrix4x4::get_identity();
    // The angles are radians, here a quarter turn. A right-handed turn about z would take +x to
    // +y, whereas this one gives -y.
    MeshDeformMatrix::RotateZ(m, 1.5707964f);
    ExpectNear(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(0, -1, 0));
    Matrix4x4 x = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateX(x, 1.5707964f);
    ExpectNear(x.MultiplyPoint(Vector3(0, 1, 0)), Vector3(0, 0, -1));
    Matrix4x4 y = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateY(y, 1.5707964f);
    ExpectNear(y.MultiplyPoint(Vector3(0, 0, 1)), Vector3(-1, 0, 0));
    // Rotate is X, then Y, then Z: Rz * Ry * Rx.
    Matrix4x4 all = Matrix4x4::get_identity();
    // Three different angles are used because rotations do not commute, so a changed order shows
    // up as a different matrix.
    MeshDeformMatrix::Rotate(all, 0.3f, 0.5f, 0.7f);
    Matrix4x4 steps = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateX(steps, 0.3f);
    MeshDeformMatrix::RotateY(steps, 0.5f);
    MeshDeformMatrix::RotateZ(steps, 0.7f);
    ExpectMatrix(all, steps);
}

TEST(MeshDeformMatrixOps, TranslationsAndScalesActAfterTheMatrix) {
    Matrix4x4 m = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateY(m, 0.8f);
    MeshDeformMatrix::Translate(m, Vector3(1, 2, 3));
    // The origin lands on the offset exactly as given. Had the translation acted before the
    // rotation, the offset would have been turned by 0.8 radians.
    ExpectNear(m.MultiplyPoint(Vector3(0, 0, 0)), Vector3(1, 2, 3));
    ExpectNear(MeshDeformMatrix::GetTranslation(m), Vector3(1, 2, 3));

    for (const bool again : {true, false}) {
        Matrix4x4 s = Matrix4x4::get_identity();
        MeshDeformMatrix::SetTranslation(s, 1, 0, 0);
        // The last argument decides whether the translation is scaled a second time: 1 becomes 1 *
        // 2 * 2 = 4 with it and 1 * 2 = 2 without.
        MeshDeformMatrix::Scale(s, 2, 2, 2, again);
        ExpectNear(MeshDeformMatrix::GetTranslation(s), Vector3(again ? 4.0f : 2.0f, 0, 0));
    }
    MeshDeformMatrix::ClearTranslation(m);
    ExpectNear(MeshDeformMatrix::GetTranslation(m), Vector3(0, 0, 0));
}

TEST(MeshDeformMatrixOps, FromArrayNeedsSixteenEntries) {
    Matrix4x4 m = Matrix4x4::get_identity();
    ScriptRef<ScriptArrayOf<float>> short15 = ScriptArrayOf<float>::Create(15);
    // Values start at 7 so that even a partial copy would differ from the identity; too short an
    // array must leave the matrix untouched.
    for (int32_t k = 0; k < 15; ++k) (*short15)[k] = float(k + 7);
    MeshDeformMatrix::FromArray(m, short15);
    ExpectMatrix(m, Matrix4x4::get_identity());
    // A longer array is accepted, and its seventeenth entry is ignored.
    ScriptRef<ScriptArrayOf<float>> full = ScriptArrayOf<float>::Create(17);
    for (int32_t k = 0; k < 17; ++k) (*full)[k] = float(k);
    MeshDeformMatrix::FromArray(m, full);
    for (int32_t k = 0; k < 16; ++k) EXPECT_EQ(m.get_Item(k), float(k));
    EXPECT_EQ(m.get_Item(1, 0), 1);   // column-major: element (1, 0) is flat index 1
}

TEST(MeshDeformMatrixOps, LookAtBuildsAnOrthonormalFrameAndDegeneratesToZero) {
    // Starting from zero shows that LookAt also writes the entries outside the rotation, such as
    // the 1 at (3, 3).
    Matrix4x4 m = Matrix4x4::get_zero();
    MeshDeformMatrix::LookAt(m, Vector3(0, 0, 0), Vector3(0, 0, 5));
    ExpectMatrix(m, Matrix4x4::get_identity());
    MeshDeformMatrix::LookAt(m, Vector3(1, 1, 1), Vector3(1, 1, 1));
    for (int32_t column = 0; column < 3; ++column)
        for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(m.get_Item(row, column), 0) << row << column;
    // Looking straight along y leaves no sideways direction, so columns 0 and 1 come out zero,
    // while column 2 still holds the view direction normalised from (0, 3, 0) to (0, 1, 0).
    MeshDeformMatrix::LookAt(m, Vector3(0, 0, 0), Vector3(0, 3, 0));
    ExpectNear(Vector3(m.get_Item(0, 0), m.get_Item(1, 0), m.get_Item(2, 0)), Vector3(0, 0, 0));
    ExpectNear(Vector3(m.get_Item(0, 1), m.get_Item(1, 1), m.get_Item(2, 1)), Vector3(0, 0, 0));
    ExpectNear(Vector3(m.get_Item(0, 2), m.get_Item(1, 2), m.get_Item(2, 2)), Vector3(0, 1, 0));
}

TEST(MeshDeformMatrixOps, RowsAndTranslationRotationMatrices) {
    Matrix4x4 m = Matrix4x4::get_zero();
    MeshDeformMatrix::FromRows(m, Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9));
    // These two entries tell rows from columns: a transposed fill would give 4 and 3 instead of 2
    // and 7.
    EXPECT_EQ(m.get_Item(0, 1), 2);
    EXPECT_EQ(m.get_Item(2, 0), 7);
    EXPECT_EQ(m.get_Item(3, 3), 1);
    ExpectNear(MeshDeformMatrix::GetTranslation(m), Vector3(0, 0, 0));

    Matrix4x4 pure = Matrix4x4::get_identity();
    MeshDeformMatrix::SetTranslation(pure, 1, 2, 3);
    ExpectMatrix(MeshDeformMatrix::SetTR(Vector3(1, 2, 3), Quaternion::get_identity()), pure);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    ExpectMatrix(MeshDeformMatrix::SetTR(Vector3(4, 5, 6), q), Matrix4x4::TRS(Vector3(4, 5, 6), q, Vector3(1, 1, 1)));
}

}}  // namespace ::ORVEX_FILE_ID
