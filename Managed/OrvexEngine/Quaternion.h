// A rotation as a quaternion (x, y, z, w). Nothing normalises implicitly: the product and the
// vector rotation assume unit length.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"

namespace OrvexEngine {

struct Quaternion {
    static constexpr float kRadiansPerDegree = 0.017453292f;
    float x, y, z, w;

    Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static Quaternion get_identity() { return {0, 0, 0, 1}; }
    static float Dot(Quaternion a, Quaternion b);
    // Degrees about the axis; the axis need not be of unit length.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards);
    static Quaternion LookRotation(Vector3 forward);
    void SetLookRotation(Vector3 view, Vector3 up);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion UnclampedSlerp(Quaternion from, Quaternion to, float t);
    // The conjugate, not the reciprocal.
    static Quaternion Inverse(Quaternion rotation);
    ScriptRef<ScriptString> ToString() const;
    // Degrees between two rotations, 0..180; q and -q give 0.
    static float Angle(Quaternion a, Quaternion b);
    Vector3 get_eulerAngles() const;
    void set_eulerAngles(Vector3 value);
    // Degrees; inline, as scripts turn transforms by Euler angles every frame.
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    static Quaternion Euler(Vector3 euler) { return Internal_FromEulerRad(euler * kRadiansPerDegree); }
    static Vector3 Internal_ToEulerRad(Quaternion rotation);
    static Quaternion Internal_FromEulerRad(Vector3 euler) {
        return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_FromEulerRad", Quaternion(Vector3*))(&euler);
    }
    static void Internal_ToAxisAngleRad(Quaternion q, Vector3& axis, float& angle);
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
};
static_assert(sizeof(Quaternion) == 16);

// Applies rhs first, then lhs. Single precision throughout; inline, as scripts rotate every frame.
inline Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y, lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x, lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
Vector3 operator*(Quaternion rotation, Vector3 point);
// dot(lhs, rhs) above 0.99999899; there is no inequality operator.
bool operator==(Quaternion lhs, Quaternion rhs);

}  // namespace OrvexEngine
