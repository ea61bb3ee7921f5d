// A 4x4 float matrix stored column by column: element (row r, column c) is at index r + 4c.
// Points and directions are column vectors; the translation lives in column 3.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector4.h"

namespace OrvexEngine {

struct Matrix4x4 {
    float m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33;

    // Flat index row + 4 * column; IndexOutOfRangeException when that leaves 0..15.
    float get_Item(int32_t row, int32_t column) const { return get_Item(row + column * 4); }
    void set_Item(int32_t row, int32_t column, float value) { set_Item(row + column * 4, value); }
    float get_Item(int32_t index) const;
    void set_Item(int32_t index, float value);
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    // All zeros when m is singular.
    static Matrix4x4 Inverse(Matrix4x4 m);
    static Matrix4x4 Transpose(Matrix4x4 m);
    Matrix4x4 get_inverse() const { return Inverse(*this); }
    Matrix4x4 get_transpose() const { return Transpose(*this); }
    Vector4 GetColumn(int32_t i) const;
    Vector4 GetRow(int32_t i) const;
    void SetColumn(int32_t i, Vector4 v);
    void SetRow(int32_t i, Vector4 v);
    Vector3 MultiplyPoint(Vector3 v) const;
    Vector3 MultiplyPoint3x4(Vector3 v) const;
    Vector3 MultiplyVector(Vector3 v) const;
    static Matrix4x4 Scale(Vector3 v);
    static Matrix4x4 get_zero();
    static Matrix4x4 get_identity();
    void SetTRS(Vector3 pos, Quaternion q, Vector3 s);
    // The rotation is taken as given, so a non-unit quaternion scales and skews.
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s);
    ScriptRef<ScriptString> ToString() const;
};
static_assert(sizeof(Matrix4x4) == 64);

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, Vector4 v);

}  // namespace OrvexEngine
