// Rotation quaternion (x, y, z, w) and the conversions between rotation forms.
#pragma once
#include <cmath>

#include "Runtime/Core/Math/Vector3.h"

class Matrix3x3f;
class Matrix4x4f;

struct Quaternionf {
    float x, y, z, w;

    // Default-constructed quaternions are the identity rotation.
    constexpr Quaternionf() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    constexpr Quaternionf(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

    constexpr bool operator==(const Quaternionf& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
};

constexpr Quaternionf operator+(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
constexpr Quaternionf operator-(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
constexpr Quaternionf operator-(const Quaternionf& a) { return Quaternionf(-a.x, -a.y, -a.z, -a.w); }
constexpr Quaternionf operator*(const Quaternionf& a, float s) { return Quaternionf(a.x * s, a.y * s, a.z * s, a.w * s); }
constexpr Quaternionf operator*(float s, const Quaternionf& a) { return a * s; }
constexpr Quaternionf operator/(const Quaternionf& a, float s) { return Quaternionf(a.x / s, a.y / s, a.z / s, a.w / s); }

// Hamilton product: in a * b, b is applied first.
constexpr Quaternionf operator*(const Quaternionf& a, const Quaternionf& b) {
    return Quaternionf(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                       a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                       a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                       a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

constexpr float Dot(const Quaternionf& a, const Quaternionf& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Quaternionf Conjugate(const Quaternionf& q) { return Quaternionf(-q.x, -q.y, -q.z, q.w); }
// The inverse of a unit quaternion.
constexpr Quaternionf Inverse(const Quaternionf& q) { return Conjugate(q); }
inline float Magnitude(const Quaternionf& q) { return std::sqrt(Dot(q, q)); }
inline Quaternionf Normalize(const Quaternionf& q) { return q / Magnitude(q); }
// Normalises, falling back to the identity below length 0.00001.
Quaternionf NormalizeSafe(const Quaternionf& q);

// Rotation by angle (radians) about a unit axis: (axis · sin(angle / 2), cos(angle / 2)).
Quaternionf AxisAngleToQuaternion(const Vector3f& axis, float angle);
// q · (v, 0) · conjugate(q) for a unit quaternion.
Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v);

void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& out);
void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& out);
void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& out);
// Euler angles in radians; the rotation applies z, then x, then y.
void EulerToQuaternion(const Vector3f& euler, Quaternionf& out);
// Angles come back wrapped into [-0.0001, 2π - 0.0001]; false in the gimbal cases.
bool QuaternionToEuler(const Quaternionf& q, Vector3f& out);
// Identity when either vector is shorter than 0.00001.
void FromToRotation(const Vector3f& from, const Vector3f& to, Quaternionf& out);
// On failure answers false and leaves out as it was.
bool LookRotation(const Vector3f& view, const Vector3f& up, Quaternionf& out);
// Shortest-path spherical interpolation; t is not clamped.
Quaternionf Slerp(const Quaternionf& a, const Quaternionf& b, float t);
float Angle(const Quaternionf& a, const Quaternionf& b);
