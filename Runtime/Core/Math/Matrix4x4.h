// 4x4 float matrix, column-major: row r, column c at index r + 4c, translation at 12 to 14.
// Points are column vectors (p' = M · p) and A · B applies B first.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

class Matrix3x3f;
struct Quaternionf;

class Matrix4x4f {
public:
    float m_Data[16];

    // Default-constructed matrices are the identity.
    Matrix4x4f() { SetIdentity(); }
    // Left unset, for a result written whole before it is read.
    struct Unset {};
    explicit Matrix4x4f(Unset) {}
    explicit Matrix4x4f(const float data[16]);
    explicit Matrix4x4f(const Matrix3x3f& m);
    Matrix4x4f& operator=(const Matrix3x3f& m);

    float& Get(int row, int column) { return m_Data[row + column * 4]; }
    const float& Get(int row, int column) const { return m_Data[row + column * 4]; }
    float& operator[](int index) { return m_Data[index]; }
    const float& operator[](int index) const { return m_Data[index]; }
    Vector3f GetPosition() const { return Vector3f(m_Data[12], m_Data[13], m_Data[14]); }

    Vector3f MultiplyPoint3(const Vector3f& v) const {
        return Vector3f(m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z + m_Data[12],
                        m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z + m_Data[13],
                        m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z + m_Data[14]);
    }
    Vector3f MultiplyVector3(const Vector3f& v) const {
        return Vector3f(m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z,
                        m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z,
                        m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z);
    }

    Matrix4x4f& SetIdentity();
    Matrix4x4f& SetTranslate(const Vector3f& t);
    Matrix4x4f& SetScale(const Vector3f& s);
    // this = this · T(t) and this = this · S(s).
    Matrix4x4f& Translate(const Vector3f& t);
    Matrix4x4f& Scale(const Vector3f& s);
    Matrix4x4f& SetTR(const Vector3f& position, const Quaternionf& rotation);
    Matrix4x4f& SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    // Inverse of SetTR for a unit quaternion.
    Matrix4x4f& SetInverseTR(const Vector3f& position, const Quaternionf& rotation);
    Matrix4x4f& SetBasisRows(const Vector3f& x, const Vector3f& y, const Vector3f& z);
    Matrix4x4f& SetBasisAndPosition(const Vector3f& position, const Vector3f& x, const Vector3f& y, const Vector3f& z);
    // Field of view in degrees.
    Matrix4x4f& SetPerspective(float fovy, float aspect, float zNear, float zFar);
    Matrix4x4f& SetPerspectiveFromCotangent(float cotangent, float zNear, float zFar);
    Matrix4x4f& SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Note the order: top comes before bottom here, unlike SetOrtho.
    Matrix4x4f& SetFrustum(float left, float right, float top, float bottom, float zNear, float zFar);
    // this = this · other; other may be this.
    Matrix4x4f& operator*=(const Matrix4x4f& other);
    Matrix4x4f& Transpose();
    double Determinant() const;
    // Inverse of an affine matrix; false and an all-zero out when singular. in may be out.
    static bool Invert3x4(const Matrix4x4f& in, Matrix4x4f& out);
};

Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b);
// out = a · b for affine matrices (row 3 becomes 0, 0, 0, 1); out may be a or b.
void MultiplyAffine(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);
// General inverse by Gauss-Jordan elimination; false and an all-zero out when singular. in may be out.
bool InvertMatrix4x4_Full(const Matrix4x4f& in, Matrix4x4f& out);
// True when every element differs by strictly less than epsilon.
bool MatricesNearlyEqual(const Matrix4x4f& a, const Matrix4x4f& b, float epsilon);
// 0: no scale, 1: uniform scale (reported in scale), 2: non-uniform. scale is 1 unless the result is 1.
int ClassifyTransformScale(const Matrix4x4f& m, float& scale, float tolerance);

// In and out may be the same array; a count below 1 does nothing. Strides are in bytes.
void TransformPointArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformDirectionArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformPointArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count);
void TransformDirectionArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count);
