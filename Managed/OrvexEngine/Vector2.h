// A two-component float vector: screen points, texture coordinates and 2-D directions.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

struct Vector2 {
    float x, y;

    // Leaves x and y unset in a plain "Vector2 v;", while "Vector2 v{};" zeroes them.
    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static Vector2 Lerp(Vector2 from, Vector2 to, float t);
    static Vector2 Scale(Vector2 a, Vector2 b);
    // Changes the vector in place; get_normalized leaves it alone and returns a normalised copy.
    void Normalize();
    Vector2 get_normalized() const;
    ScriptRef<ScriptString> ToString() const;
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
    static float Dot(Vector2 lhs, Vector2 rhs);
    float get_magnitude() const;
    float get_sqrMagnitude() const;
    static float SqrMagnitude(Vector2 a);
    static Vector2 get_zero() { return {0, 0}; }
    static Vector2 get_one() { return {1, 1}; }
    static Vector2 get_up() { return {0, 1}; }
    static Vector2 get_right() { return {1, 0}; }
    // The two conversions ("op_Implicit" to scripts).
    static Vector2 FromVector3(Vector3 v) { return {v.x, v.y}; }
    // Depth does not survive a round trip: (1, 2, 3) becomes (1, 2) and comes back as (1, 2, 0).
    static Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }
};
// Stops the build if a new field, padding or a virtual method changes the size from two packed
// floats.
static_assert(sizeof(Vector2) == 8);

Vector2 operator+(Vector2 a, Vector2 b);
Vector2 operator-(Vector2 a, Vector2 b);
Vector2 operator-(Vector2 a);
Vector2 operator*(Vector2 a, float d);
Vector2 operator*(float d, Vector2 a);
Vector2 operator/(Vector2 a, float d);
// Tests for nearness, not identity; use Equals where each component has to match.
bool operator==(Vector2 lhs, Vector2 rhs);
bool operator!=(Vector2 lhs, Vector2 rhs);

}  // namespace OrvexEngine
