/*
 * Implements element access, products and point transforms for the matrix, and registers the type
 * with the script runtime. Row, column and operator code goes through the flat-index get_Item and
 * set_Item, which hold the range check and see the sixteen fields as one array. Products are
 * summed in double and rounded with ToSingle. Inverse, Transpose and TRS are left to the engine,
 * which receives pointers to the by-value parameters.
 */
#include "Managed/OrvexEngine/Matrix4x4.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// Depends on the sixteen fields being declared without gaps in column order, so that index 1 is
// m10 and index 12 is m03. Reordering the fields would change the meaning of every index.
float* Elements(Matrix4x4& m) { return &m.m00; }
const float* Elements(const Matrix4x4& m) { return &m.m00; }
// Boxes b so that the comparison runs through Vector4::Equals, which keeps matrix equality on the
// same rule as vector equality.
bool ColumnEquals(Vector4 a, Vector4 b) { return a.Equals(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector4>(), &b)); }
}}  // namespace ::ORVEX_FILE_ID

float Matrix4x4::get_Item(int32_t index) const {
    // The unsigned cast turns -1 into 4294967295, so one comparison refuses both negative and too
    // large indexes. Only the flat index is tested: row 4, column 0 becomes index 4 and reads m01.
    if (uint32_t(index) >= 16) RaiseSystemException("IndexOutOfRangeException", "Invalid matrix index!");
    return ORVEX_FILE_ID::Elements(*this)[index];
}

void Matrix4x4::set_Item(int32_t index, float value) {
    if (uint32_t(index) >= 16) RaiseSystemException("IndexOutOfRangeException", "Invalid matrix index!");
    ORVEX_FILE_ID::Elements(*this)[index] = value;
}

int32_t Matrix4x4::GetHashCode() const {
    // Hashes the same four columns that Equals compares; change both together, or equal matrices
    // could get different hashes.
    return CombineHashes(GetColumn(0).GetHashCode(), GetColumn(1).GetHashCode(), GetColumn(2).GetHashCode(),
                         GetColumn(3).GetHashCode());
}

bool Matrix4x4::Equals(const ScriptRef<ScriptObject>& other) const {
    const Matrix4x4* m = BoxedValueOf<Matrix4x4>(other);
    // No pointer means other holds no Matrix4x4 to compare with, which counts as unequal and
    // raises nothing.
    if (!m) return false;
    for (int32_t i = 0; i < 4; ++i)
        if (!ORVEX_FILE_ID::ColumnEquals(GetColumn(i), m->GetColumn(i))) return false;
    return true;
}

Matrix4x4 Matrix4x4::Inverse(Matrix4x4 m) {
    // m is this function's own copy, so its address stays valid for the whole call and the
    // caller's matrix is not touched.
    return ORVEX_ICALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_Inverse", Matrix4x4(Matrix4x4*))(&m);
}
Matrix4x4 Matrix4x4::Transpose(Matrix4x4 m) {
    return ORVEX_ICALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_Transpose", Matrix4x4(Matrix4x4*))(&m);
}

Vector4 Matrix4x4::GetColumn(int32_t i) const { return {get_Item(0, i), get_Item(1, i), get_Item(2, i), get_Item(3, i)}; }
// Steps through storage four at a time: row 2 is indexes 2, 6, 10 and 14.
Vector4 Matrix4x4::GetRow(int32_t i) const { return {get_Item(i, 0), get_Item(i, 1), get_Item(i, 2), get_Item(i, 3)}; }

// Column 3 fills indexes 12 to 15, so v.w lands in m33 and takes part in the divide of
// MultiplyPoint.
void Matrix4x4::SetColumn(int32_t i, Vector4 v) {
    set_Item(0, i, v.x);
    set_Item(1, i, v.y);
    set_Item(2, i, v.z);
    set_Item(3, i, v.w);
}

void Matrix4x4::SetRow(int32_t i, Vector4 v) {
    set_Item(i, 0, v.x);
    set_Item(i, 1, v.y);
    set_Item(i, 2, v.z);
    set_Item(i, 3, v.w);
}

// Treats v as (x, y, z, 1) and divides by the resulting w, as a projection needs.
Vector3 Matrix4x4::MultiplyPoint(Vector3 v) const {
    const double x = double(m00) * v.x + double(m01) * v.y + double(m02) * v.z + m03;
    const double y = double(m10) * v.x + double(m11) * v.y + double(m12) * v.z + m13;
    const double z = double(m20) * v.x + double(m21) * v.y + double(m22) * v.z + m23;
    float w = ToSingle(double(m30) * v.x + double(m31) * v.y + double(m32) * v.z + m33);
    // With w = 2 the factor is 0.5 and x = 4 comes out as 2. A w of 0 gives an infinite factor, so
    // components become infinite or NaN and no exception is raised.
    w = 1 / w;
    return {ToSingle(x * w), ToSingle(y * w), ToSingle(z * w)};
}

// Leaves out the bottom row and the divide, so it matches MultiplyPoint only while that row is 0,
// 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 v) const {
    return {ToSingle(double(m00) * v.x + double(m01) * v.y + double(m02) * v.z + m03),
            ToSingle(double(m10) * v.x + double(m11) * v.y + double(m12) * v.z + m13),
            ToSingle(double(m20) * v.x + double(m21) * v.y + double(m22) * v.z + m23)};
}

// Column 3 is not added, so directions ignore translation: with an unrotated, unscaled matrix that
// moves x by 5, (1, 0, 0) stays as it is.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {ToSingle(double(m00) * v.x + double(m01) * v.y + double(m02) * v.z),
            ToSingle(double(m10) * v.x + double(m11) * v.y + double(m12) * v.z),
            ToSingle(double(m20) * v.x + double(m21) * v.y + double(m22) * v.z)};
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m = get_zero();
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    // Keeps w at 1, so MultiplyPoint does not divide the scale away again.
    m.m33 = 1;
    return m;
}

// The empty braces zero all sixteen floats; a plain local declaration would leave them
// indeterminate.
Matrix4x4 Matrix4x4::get_zero() { return Matrix4x4{}; }

Matrix4x4 Matrix4x4::get_identity() {
    Matrix4x4 m = get_zero();
    m.m00 = m.m11 = m.m22 = m.m33 = 1;
    return m;
}

void Matrix4x4::SetTRS(Vector3 pos, Quaternion q, Vector3 s) { *this = TRS(pos, q, s); }

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion q, Vector3 s) {
    return ORVEX_ICALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_TRS", Matrix4x4(Vector3*, Quaternion*, Vector3*))(&pos, &q, &s);
}

// Arguments run row by row, unlike storage order; passing them as stored would print the
// transpose.
ScriptRef<ScriptString> Matrix4x4::ToString() const {
    return FormatComponents("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n{4:F5}\t{5:F5}\t{6:F5}\t{7:F5}\n"
                            "{8:F5}\t{9:F5}\t{10:F5}\t{11:F5}\n{12:F5}\t{13:F5}\t{14:F5}\t{15:F5}\n"_s,
                            {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33});
}

// The product applies rhs first and lhs second. With lhs = Scale(2, 2, 2) and rhs moving x by 5,
// element (0, 3) is 2 * 5 = 10; swapped, it is 5.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 result = Matrix4x4::get_zero();
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c) {
            double sum = 0;
            for (int32_t k = 0; k < 4; ++k) sum += double(lhs.get_Item(r, k)) * rhs.get_Item(k, c);
            result.set_Item(r, c, ToSingle(sum));
        }
    return result;
}

// Uses all four components and does not divide by w: a w of 1 adds column 3, a w of 0 leaves it
// out.
Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    float out[4];
    for (int32_t r = 0; r < 4; ++r)
        out[r] = ToSingle(double(lhs.get_Item(r, 0)) * v.x + double(lhs.get_Item(r, 1)) * v.y + double(lhs.get_Item(r, 2)) * v.z +
                   double(lhs.get_Item(r, 3)) * v.w);
    return {out[0], out[1], out[2], out[3]};
}

}  // namespace OrvexEngine

// The overloaded get_Item and set_Item spell out their signatures, because the bare name would not
// say which one is meant.
ORVEX_REGISTER(OrvexEngine::Matrix4x4, kEngineImage, "OrvexEngine", "Matrix4x4") {
    c.field(ORVEX_FIELD(Public, m00)).field(ORVEX_FIELD(Public, m10)).field(ORVEX_FIELD(Public, m20)).field(ORVEX_FIELD(Public, m30))
     .field(ORVEX_FIELD(Public, m01)).field(ORVEX_FIELD(Public, m11)).field(ORVEX_FIELD(Public, m21)).field(ORVEX_FIELD(Public, m31))
     .field(ORVEX_FIELD(Public, m02)).field(ORVEX_FIELD(Public, m12)).field(ORVEX_FIELD(Public, m22)).field(ORVEX_FIELD(Public, m32))
     .field(ORVEX_FIELD(Public, m03)).field(ORVEX_FIELD(Public, m13)).field(ORVEX_FIELD(Public, m23)).field(ORVEX_FIELD(Public, m33))
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_STATIC_METHOD(Public, Inverse), {"m"}).method(ORVEX_STATIC_METHOD(Public, Transpose), {"m"})
     .method(ORVEX_METHOD(Public, get_inverse)).method(ORVEX_METHOD(Public, get_transpose))
     .method(ORVEX_METHOD(Public, GetColumn), {"i"}).method(ORVEX_METHOD(Public, GetRow), {"i"})
     .method(ORVEX_METHOD(Public, SetColumn), {"i", "v"}).method(ORVEX_METHOD(Public, SetRow), {"i", "v"})
     .method(ORVEX_METHOD(Public, MultiplyPoint), {"v"}).method(ORVEX_METHOD(Public, MultiplyPoint3x4), {"v"})
     .method(ORVEX_METHOD(Public, MultiplyVector), {"v"}).method(ORVEX_STATIC_METHOD(Public, Scale), {"v"})
     .method(ORVEX_STATIC_METHOD(Public, get_zero)).method(ORVEX_STATIC_METHOD(Public, get_identity))
     .method(ORVEX_METHOD(Public, SetTRS), {"pos", "q", "s"}).method(ORVEX_STATIC_METHOD(Public, TRS), {"pos", "q", "s"})
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_OVERLOAD(Public, get_Item, float(int32_t, int32_t)), {"row", "column"})
     .method(ORVEX_OVERLOAD(Public, set_Item, void(int32_t, int32_t, float)), {"row", "column", "value"})
     .method(ORVEX_OVERLOAD(Public, get_Item, float(int32_t)), {"index"})
     .method(ORVEX_OVERLOAD(Public, set_Item, void(int32_t, float)), {"index", "value"});
}
