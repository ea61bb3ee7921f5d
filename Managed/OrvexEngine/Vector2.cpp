/*
 * Implements the two-component vector and registers it for scripts. Lengths and dot products are
 * summed in double and rounded to float once, while the plain operators work in float. The
 * operators == and != compare by distance, whereas Equals goes component by component, so two
 * vectors can be == without being Equals.
 */
#include "Managed/OrvexEngine/Vector2.h"

#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
double SquaredLength(Vector2 v) { return double(v.x) * v.x + double(v.y) * v.y; }
}}  // namespace ::ORVEX_FILE_ID

Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// The limit applies to the squared distance, so vectors closer than about 1e-5 count as equal: a
// gap of 0.000005 squares to 2.5e-11 and passes.
bool operator==(Vector2 lhs, Vector2 rhs) { return Vector2::SqrMagnitude(lhs - rhs) < 9.99999944e-11f; }
bool operator!=(Vector2 lhs, Vector2 rhs) { return Vector2::SqrMagnitude(lhs - rhs) >= 9.99999944e-11f; }

Vector2 Vector2::Lerp(Vector2 from, Vector2 to, float t) {
    // Clamping keeps the result between the ends: from 2 to 6, t = 0.25 gives 3 and t = 1.5 gives
    // 6.
    const double c = Mathf::Clamp01(t);
    return {ToSingle(from.x + (double(to.x) - from.x) * c), ToSingle(from.y + (double(to.y) - from.y) * c)};
}
Vector2 Vector2::Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A vector no longer than 1e-5 becomes zero, so callers cannot count on a result of length 1.
void Vector2::Normalize() {
    float length = get_magnitude();
    // A length past the float range is taken of the copy divided by its larger component.
    const float larger = Mathf::Max(std::fabs(x), std::fabs(y));
    // For (3e38, 3e38) the length, about 4.2e38, is infinite as a float, and dividing by it would
    // give zero. Scaled to (1, 1) the length is 1.414 and the result (0.707, 0.707). An infinite
    // component offers no usable divisor, hence the second test.
    if (std::isinf(length) && std::isfinite(larger)) {
        *this = *this / larger;
        length = get_magnitude();
    }
    *this = length > 1e-5f ? *this / length : get_zero();
}
Vector2 Vector2::get_normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
}

ScriptRef<ScriptString> Vector2::ToString() const { return FormatComponents("({0:F1}, {1:F1})"_s, {x, y}); }
// Shifting y makes order count: (1, 2) and (2, 1) hash differently. The shift is done unsigned so
// that high bits simply drop off.
int32_t Vector2::GetHashCode() const { return FloatHash(x) ^ int32_t(uint32_t(FloatHash(y)) << 2); }
bool Vector2::Equals(const ScriptRef<ScriptObject>& other) const {
    // Null, or a boxed value of another class such as Vector3, yields null here and so compares
    // unequal.
    const Vector2* v = BoxedValueOf<Vector2>(other);
    return v && SameFloat(x, v->x) && SameFloat(y, v->y);
}
float Vector2::Dot(Vector2 lhs, Vector2 rhs) { return ToSingle(double(lhs.x) * rhs.x + double(lhs.y) * rhs.y); }
float Vector2::get_magnitude() const { return LengthOfSquared(ORVEX_FILE_ID::SquaredLength(*this)); }
float Vector2::get_sqrMagnitude() const { return SqrMagnitude(*this); }
// The square may pass the float range where the length does not: (3e30, 4e30) gives infinity here,
// but 5e30 from get_magnitude.
float Vector2::SqrMagnitude(Vector2 a) { return ToSingle(ORVEX_FILE_ID::SquaredLength(a)); }

}  // namespace OrvexEngine

// Both conversions are registered under the one name op_Implicit, so only their parameter and
// return types tell them apart.
ORVEX_REGISTER(OrvexEngine::Vector2, kEngineImage, "OrvexEngine", "Vector2") {
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y))
     .method(ORVEX_STATIC_METHOD(Public, Lerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Scale), {"a", "b"})
     .method(ORVEX_METHOD(Public, Normalize)).method(ORVEX_METHOD(Public, get_normalized))
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_STATIC_METHOD(Public, Dot), {"lhs", "rhs"})
     .method(ORVEX_METHOD(Public, get_magnitude)).method(ORVEX_METHOD(Public, get_sqrMagnitude))
     .method(ORVEX_STATIC_METHOD(Public, SqrMagnitude), {"a"})
     .method(ORVEX_STATIC_METHOD(Public, get_zero)).method(ORVEX_STATIC_METHOD(Public, get_one))
     .method(ORVEX_STATIC_METHOD(Public, get_up)).method(ORVEX_STATIC_METHOD(Public, get_right))
     .method(ORVEX_STATIC_METHOD(Public, FromVector3).named("op_Implicit"), {"v"})
     .method(ORVEX_STATIC_METHOD(Public, ToVector3).named("op_Implicit"), {"v"});
}
