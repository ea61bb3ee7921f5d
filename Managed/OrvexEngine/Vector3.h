// A three-component float vector: positions, directions and scales in scripts.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {

struct Vector3 {
    float x, y, z;

    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}

    static Vector3 Lerp(Vector3 from, Vector3 to, float t);
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    static void Internal_OrthoNormalize2(Vector3& a, Vector3& b);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);
    // IndexOutOfRangeException outside 0..2.
    float get_Item(int32_t index) const;
    void set_Item(int32_t index, float value);
    static Vector3 Scale(Vector3 a, Vector3 b);
    void Scale(Vector3 scale);
    static Vector3 Cross(Vector3 lhs, Vector3 rhs);
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    static Vector3 Normalize(Vector3 value);
    void Normalize();
    Vector3 get_normalized() const;
    ScriptRef<ScriptString> ToString() const;
    static float Dot(Vector3 lhs, Vector3 rhs);
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    static float Angle(Vector3 from, Vector3 to);
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static float Magnitude(Vector3 a);
    float get_magnitude() const;
    static float SqrMagnitude(Vector3 a);
    float get_sqrMagnitude() const;
    static Vector3 Min(Vector3 lhs, Vector3 rhs);
    static Vector3 Max(Vector3 lhs, Vector3 rhs);
    static Vector3 get_zero() { return {0, 0, 0}; }
    static Vector3 get_one() { return {1, 1, 1}; }
    static Vector3 get_forward() { return {0, 0, 1}; }
    static Vector3 get_back() { return {0, 0, -1}; }
    static Vector3 get_up() { return {0, 1, 0}; }
    static Vector3 get_down() { return {0, -1, 0}; }
    static Vector3 get_left() { return {-1, 0, 0}; }
    static Vector3 get_right() { return {1, 0, 0}; }
};
static_assert(sizeof(Vector3) == 12);

// The component-wise operators are inline: scripts use them on every frame's positions.
inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
inline Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Within a squared distance of 9.99999944e-11; a NaN component makes both false.
bool operator==(Vector3 lhs, Vector3 rhs);
bool operator!=(Vector3 lhs, Vector3 rhs);

}  // namespace OrvexEngine
