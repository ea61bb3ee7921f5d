// 3x3 float matrix, column-major: row r, column c at index r + 3c.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

class Matrix4x4f;

class Matrix3x3f {
public:
    float m_Data[9];

    // Default-constructed matrices are the identity.
    Matrix3x3f() { SetIdentity(); }
    explicit Matrix3x3f(const Matrix4x4f& m);

    float& Get(int row, int column) { return m_Data[row + column * 3]; }
    const float& Get(int row, int column) const { return m_Data[row + column * 3]; }
    float& operator[](int index) { return m_Data[index]; }
    const float& operator[](int index) const { return m_Data[index]; }

    Matrix3x3f& SetIdentity();
    Matrix3x3f& SetScale(const Vector3f& s);
    Matrix3x3f& SetRows(const Vector3f& a, const Vector3f& b, const Vector3f& c);
    // Right-handed rotation by angle (radians) about a unit axis.
    Matrix3x3f& SetAxisAngle(const Vector3f& axis, float angle);
    Matrix3x3f& operator*=(const Matrix3x3f& other);
    Matrix3x3f& Transpose();
    // False, leaving an all-zero matrix, when singular.
    bool Invert();
    bool InvertAndTranspose();

    Vector3f MultiplyVector3(const Vector3f& v) const {
        return Vector3f(m_Data[0] * v.x + m_Data[3] * v.y + m_Data[6] * v.z,
                        m_Data[1] * v.x + m_Data[4] * v.y + m_Data[7] * v.z,
                        m_Data[2] * v.x + m_Data[5] * v.y + m_Data[8] * v.z);
    }
};

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b);

// False in the gimbal cases; angles wrapped into [-0.0001, 2π - 0.0001].
bool MatrixToEuler(const Matrix3x3f& m, Vector3f& out);
// The rotation that turns the unit vector from into the unit vector to.
void FromToRotation(const Vector3f& from, const Vector3f& to, Matrix3x3f& out);
// Columns right, up, forward; false for a zero view or a view parallel to up (out is then the
// identity) and false without writing when the rebuilt up vector is not unit length.
bool LookRotationToMatrix(const Vector3f& view, const Vector3f& up, Matrix3x3f& out);
