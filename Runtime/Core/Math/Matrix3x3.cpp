#include "Runtime/Core/Math/Matrix3x3.h"

#include <cmath>
#include <utility>

#include "Runtime/Core/Math/MathConstants.h"
#include "Runtime/Core/Math/Matrix4x4.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kWrapLow = -0.0001f;
constexpr float kWrapHigh = 6.2830853f;  // 2π - 0.0001
// Straight up or down, where the turn and the roll share one axis. The matrix's rounding leaves
// the two angles apart up to here; taken wider, a tilt of 88 degrees read as 90 with no roll
// was another rotation, over a degree away.
constexpr float kGimbalLimit = 0.999999f;
constexpr double kParallelLimit = 0.999999;
constexpr float kLookEpsilon = 0.00001f;

// Angles wrap once into [-0.0001, 2π - 0.0001].
float WrapAngle(float angle) {
    if (angle < kWrapLow) return angle + kTwoPI;
    if (angle > kWrapHigh) return angle - kTwoPI;
    return angle;
}

void SetColumns(Matrix3x3f& m, const Vector3f& c0, const Vector3f& c1, const Vector3f& c2) {
    const Vector3f* columns[3] = {&c0, &c1, &c2};
    for (int c = 0; c < 3; ++c) {
        m.Get(0, c) = columns[c]->x;
        m.Get(1, c) = columns[c]->y;
        m.Get(2, c) = columns[c]->z;
    }
}

}}  // namespace ::ORVEX_FILE_ID

Matrix3x3f::Matrix3x3f(const Matrix4x4f& m) {
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
}

Matrix3x3f& Matrix3x3f::SetIdentity() {
    for (int i = 0; i < 9; ++i) m_Data[i] = (i % 4 == 0) ? 1.0f : 0.0f;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetScale(const Vector3f& s) {
    SetIdentity();
    m_Data[0] = s.x;
    m_Data[4] = s.y;
    m_Data[8] = s.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetRows(const Vector3f& a, const Vector3f& b, const Vector3f& c) {
    const Vector3f* rows[3] = {&a, &b, &c};
    for (int r = 0; r < 3; ++r) {
        Get(r, 0) = rows[r]->x;
        Get(r, 1) = rows[r]->y;
        Get(r, 2) = rows[r]->z;
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetAxisAngle(const Vector3f& axis, float angle) {
    const float co = std::cos(angle);
    const float si = std::sin(angle);
    const float t = 1.0f - co;
    const float x = axis.x, y = axis.y, z = axis.z;
    Get(0, 0) = co + t * x * x;
    Get(1, 0) = t * x * y + z * si;
    Get(2, 0) = t * x * z - y * si;
    Get(0, 1) = t * x * y - z * si;
    Get(1, 1) = co + t * y * y;
    Get(2, 1) = t * y * z + x * si;
    Get(0, 2) = t * x * z + y * si;
    Get(1, 2) = t * y * z - x * si;
    Get(2, 2) = co + t * z * z;
    return *this;
}

// Computed through a temporary, so m *= m squares the matrix.
Matrix3x3f& Matrix3x3f::operator*=(const Matrix3x3f& other) {
    *this = *this * other;
    return *this;
}

Matrix3x3f& Matrix3x3f::Transpose() {
    std::swap(Get(0, 1), Get(1, 0));
    std::swap(Get(0, 2), Get(2, 0));
    std::swap(Get(1, 2), Get(2, 1));
    return *this;
}

bool Matrix3x3f::Invert() {
    Matrix4x4f m(*this);
    const bool success = InvertMatrix4x4_Full(m, m);
    *this = Matrix3x3f(m);
    return success;
}

bool Matrix3x3f::InvertAndTranspose() {
    const bool success = Invert();
    Transpose();
    return success;
}

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b) {
    Matrix3x3f product;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            product.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
    return product;
}

bool MatrixToEuler(const Matrix3x3f& m, Vector3f& out) {
    using namespace ORVEX_FILE_ID;
    const float e = m.Get(1, 2);
    if (e > -kGimbalLimit && e < kGimbalLimit) {
        out.x = WrapAngle(std::asin(-e));
        out.y = WrapAngle(std::atan2(m.Get(0, 2), m.Get(2, 2)));
        out.z = WrapAngle(std::atan2(m.Get(1, 0), m.Get(1, 1)));
        return true;
    }
    // Gimbal lock: only y - z (or y + z) is determined, and z is taken as 0.
    if (e <= -kGimbalLimit) {
        out.x = kHalfPI;
        out.y = WrapAngle(std::atan2(m.Get(0, 1), m.Get(0, 0)));
    } else {
        out.x = kPI + kHalfPI;
        out.y = WrapAngle(std::atan2(-m.Get(0, 1), m.Get(0, 0)));
    }
    out.z = 0.0f;
    return false;
}

void FromToRotation(const Vector3f& from, const Vector3f& to, Matrix3x3f& out) {
    using namespace ORVEX_FILE_ID;
    const float e = Dot(from, to);
    if (e > kParallelLimit) {
        out.SetIdentity();
        return;
    }
    if (e < -kParallelLimit) {
        // Nearly opposite: a half-turn about an axis perpendicular to from.
        const Vector3f axis = from.y * from.y + from.z * from.z < 0.000001f ? Vector3f(0.0f, 1.0f, 0.0f)
                                                                             : Vector3f(1.0f, 0.0f, 0.0f);
        const Vector3f u = Normalize(Cross(from, axis));
        const Vector3f w = Normalize(Cross(u, from));
        const float c[3] = {w.x, w.y, w.z};
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                out.Get(r, col) = 2.0f * c[r] * c[col] - (r == col ? 1.0f : 0.0f);
        return;
    }
    const Vector3f v = Cross(from, to);
    const float h = (1.0f - e) / Dot(v, v);
    const float hxy = h * v.x * v.y, hxz = h * v.x * v.z, hyz = h * v.y * v.z;
    out.Get(0, 0) = e + h * v.x * v.x;
    out.Get(1, 1) = e + h * v.y * v.y;
    out.Get(2, 2) = e + h * v.z * v.z;
    out.Get(1, 0) = hxy + v.z;
    out.Get(0, 1) = hxy - v.z;
    out.Get(2, 0) = hxz - v.y;
    out.Get(0, 2) = hxz + v.y;
    out.Get(2, 1) = hyz + v.x;
    out.Get(1, 2) = hyz - v.x;
}

bool LookRotationToMatrix(const Vector3f& view, const Vector3f& up, Matrix3x3f& out) {
    using namespace ORVEX_FILE_ID;
    const float viewLength = Magnitude(view);
    if (viewLength < kLookEpsilon) {
        out.SetIdentity();
        return false;
    }
    const Vector3f forward = view / viewLength;
    Vector3f right = Cross(up, forward);
    const float rightLength = Magnitude(right);
    if (rightLength < kLookEpsilon) {
        out.SetIdentity();
        return false;
    }
    right /= rightLength;
    const Vector3f newUp = Cross(forward, right);
    // Written so that a NaN input fails here too.
    if (!(std::fabs(SqrMagnitude(newUp) - 1.0f) < 0.000001f)) return false;
    // An up almost along the view leaves rounding in right along forward; rebuilding right from the
    // unit up keeps the columns perpendicular, so the rotation still turns +z onto the view.
    const Vector3f unitUp = Normalize(newUp);
    SetColumns(out, Cross(unitUp, forward), unitUp, forward);
    return true;
}
