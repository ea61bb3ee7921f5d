// A four-component float vector: homogeneous points, matrix columns and rows, shader values.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

struct Vector4 {
    float x, y, z, w;

    Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0), w(0) {}

    // IndexOutOfRangeException outside 0..3.
    float get_Item(int32_t index) const;
    void set_Item(int32_t index, float value);
    static Vector4 Lerp(Vector4 from, Vector4 to, float t);
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    ScriptRef<ScriptString> ToString() const;
    static float Dot(Vector4 a, Vector4 b);
    float get_magnitude() const;
    float get_sqrMagnitude() const;
    static Vector4 get_zero() { return {0, 0, 0, 0}; }
    // The conversions ("op_Implicit" to scripts).
    static Vector4 FromVector3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
    static Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }
    static Vector4 FromVector2(Vector2 v) { return {v.x, v.y, 0, 0}; }
};
static_assert(sizeof(Vector4) == 16);

Vector4 operator-(Vector4 a, Vector4 b);
Vector4 operator*(Vector4 a, float d);
bool operator!=(Vector4 lhs, Vector4 rhs);

}  // namespace OrvexEngine
