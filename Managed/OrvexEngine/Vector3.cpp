/*
 * Implements the three-component vector and registers it for scripts. Lengths, dot and cross
 * products are worked out in double and rounded to float at the end, so large components do not
 * overflow halfway. Slerp, RotateTowards and the orthonormalising step go to the engine through
 * internal calls; the rest is computed here. Magnitude feeds Normalize, which feeds
 * ClampMagnitude, which SmoothDamp uses to limit speed. SmoothDamp keeps nothing itself: its
 * caller holds the velocity between calls.
 */
#include "Managed/OrvexEngine/Vector3.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include <cmath>
#include <limits>

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
double SquaredLength(Vector3 v) { return double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z; }
// f applied to the same component of every vector, in double, each result stored as a float.
template <class F, class... Vectors> Vector3 EachComponent(F f, Vectors... v) {
    // f runs once per component and receives its arguments in the order the vectors are passed, so
    // a lambda's parameters must follow that order.
    return {ToSingle(f(double(v.x)...)), ToSingle(f(double(v.y)...)), ToSingle(f(double(v.z)...))};
}
// Being noreturn, it lets get_Item end its default case without returning a value.
[[noreturn]] void RaiseBadIndex() { RaiseSystemException("IndexOutOfRangeException", "Invalid Vector3 index!"); }
}}  // namespace ::ORVEX_FILE_ID

// Equal means closer than about 1e-5, which does not chain: along one axis 0 equals 0.000008 and
// that equals 0.000016, but 0 and 0.000016 differ.
bool operator==(Vector3 lhs, Vector3 rhs) { return Vector3::SqrMagnitude(lhs - rhs) < 9.99999944e-11f; }
bool operator!=(Vector3 lhs, Vector3 rhs) { return Vector3::SqrMagnitude(lhs - rhs) >= 9.99999944e-11f; }

Vector3 Vector3::Lerp(Vector3 from, Vector3 to, float t) {
    const double c = Mathf::Clamp01(t);
    return {ToSingle(from.x + (double(to.x) - from.x) * c), ToSingle(from.y + (double(to.y) - from.y) * c), ToSingle(from.z + (double(to.z) - from.z) * c)};
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    // The pointers address this method's own by-value copies, so the caller's vectors cannot
    // change. Unlike in Lerp, t is passed on without clamping.
    return ORVEX_ICALL("OrvexEngine.Vector3::INTERNAL_CALL_Slerp", Vector3(Vector3*, Vector3*, float))(&from, &to, t);
}

void Vector3::Internal_OrthoNormalize2(Vector3& a, Vector3& b) {
    // The call returns nothing, so its results come back through these pointers, which address the
    // caller's own vectors.
    ORVEX_ICALL("OrvexEngine.Vector3::INTERNAL_CALL_Internal_OrthoNormalize2", void(Vector3*, Vector3*))(&a, &b);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) { Internal_OrthoNormalize2(normal, tangent); }

// The difference stays in double: between points farther apart than the float range it rounded
// to infinity, and infinity over the infinite distance gave no number.
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const double dx = double(target.x) - current.x, dy = double(target.y) - current.y, dz = double(target.z) - current.z;
    const double squared = dx * dx + dy * dy + dz * dz;
    const float dist = LengthOfSquared(squared);
    // Returning target itself makes arrival exact and prevents overshoot. The zero test matters
    // for a negative maxDistanceDelta, which fails the first test and would go on to divide by
    // zero.
    if (maxDistanceDelta >= dist || dist == 0) return target;
    // Divides by the double root, not by dist, which may have become infinite as a float. From 0
    // towards 10 on one axis with a delta of 3, step is 0.3 and the result 3; a delta of 12
    // returns target above.
    const double step = maxDistanceDelta / std::sqrt(squared);
    return {ToSingle(current.x + dx * step), ToSingle(current.y + dy * step), ToSingle(current.z + dz * step)};
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    return ORVEX_ICALL("OrvexEngine.Vector3::INTERNAL_CALL_RotateTowards", Vector3(Vector3*, Vector3*, float, float))(
        &current, &target, maxRadiansDelta, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime) {
    // An infinite maxSpeed makes the clamping limit infinite too, so the change is never
    // shortened.
    return SmoothDamp(current, target, currentVelocity, smoothTime, std::numeric_limits<float>::infinity(), FrameDeltaTime());
}

// Eases current towards target like a damped spring. currentVelocity is read and rewritten, so the
// caller must pass the same variable on every call for one motion. On one axis, from 10 to 0 at
// rest with smoothTime 1 and deltaTime 0.5: omega is 2, decay 0.368, temp 10, the new velocity
// -7.37 and the output 7.37.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The floor keeps the next division finite: a smoothTime of 0 gives an omega of 20000.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = ToSingle(2.0 / smoothTime);
    const float x = ToSingle(double(omega) * deltaTime);
    const float decay = ToSingle(1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x));
    Vector3 change = current - target;
    // Kept because target is replaced below, while the overshoot test needs the real goal.
    const Vector3 initialTarget = target;
    // Limits speed by limiting the gap: with maxSpeed 5 and smoothTime 0.5, a gap of 10 is cut to
    // 2.5.
    change = ClampMagnitude(change, ToSingle(double(maxSpeed) * smoothTime));
    // Moves the goal to where the shortened gap ends, so the step below aims at a point 2.5 away
    // in that example.
    target = current - change;
    // Each step is one expression in double, as in the float form: a large change times omega
    // passed the float range in the vector operators although the step itself lies within it.
    using ORVEX_FILE_ID::EachComponent;
    // Must come before the velocity update, because it needs the old velocity and both later
    // expressions need temp.
    const Vector3 temp = EachComponent([&](double v, double c) { return (v + omega * c) * deltaTime; }, currentVelocity, change);
    currentVelocity = EachComponent([&](double v, double t) { return (v - omega * t) * decay; }, currentVelocity, temp);
    Vector3 output = EachComponent([&](double g, double c, double t) { return g + (c + t) * decay; }, target, change, temp);
    // A positive dot means the output lies beyond the real target in the direction of travel: from
    // 0 to 1 with an output of 1.2, it is 1 * 0.2, and the output snaps to 1.
    if (Dot(initialTarget - current, output - initialTarget) > 0) {
        output = initialTarget;
        // The difference is zero after the snap, so for a nonzero deltaTime the velocity becomes
        // zero and the next call starts from rest.
        currentVelocity = (output - initialTarget) / deltaTime;
    }
    return output;
}

float Vector3::get_Item(int32_t index) const {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: ORVEX_FILE_ID::RaiseBadIndex();
    }
}

// An index outside 0 to 2 raises the script exception and leaves the vector unchanged.
void Vector3::set_Item(int32_t index, float value) {
    switch (index) {
        case 0: x = value; break;
        case 1: y = value; break;
        case 2: z = value; break;
        default: ORVEX_FILE_ID::RaiseBadIndex();
    }
}

Vector3 Vector3::Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
void Vector3::Scale(Vector3 scale) { *this = Scale(*this, scale); }

Vector3 Vector3::Cross(Vector3 lhs, Vector3 rhs) {
    // Order sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapped it gives (0, 0,
    // -1). Parallel inputs give zero.
    return {ToSingle(double(lhs.y) * rhs.z - double(lhs.z) * rhs.y), ToSingle(double(lhs.z) * rhs.x - double(lhs.x) * rhs.z),
            ToSingle(double(lhs.x) * rhs.y - double(lhs.y) * rhs.x)};
}

// The components are shifted differently so that the same numbers in another order generally hash
// apart.
int32_t Vector3::GetHashCode() const { return FloatHash(x) ^ int32_t(uint32_t(FloatHash(y)) << 2) ^ (FloatHash(z) >> 2); }

bool Vector3::Equals(const ScriptRef<ScriptObject>& other) const {
    const Vector3* v = BoxedValueOf<Vector3>(other);
    return v && SameFloat(x, v->x) && SameFloat(y, v->y) && SameFloat(z, v->z);
}

Vector3 Vector3::Normalize(Vector3 value) {
    float length = Magnitude(value);
    // A length past the float range is taken of the copy divided by its largest component.
    const float largest = Mathf::Max(Mathf::Max(std::fabs(value.x), std::fabs(value.y)), std::fabs(value.z));
    // For (2e38, 2e38, 2e38) the length, about 3.5e38, is infinite as a float; scaled to (1, 1, 1)
    // it is 1.732, and each component ends as 0.577.
    if (std::isinf(length) && std::isfinite(largest)) {
        value = value / largest;
        length = Magnitude(value);
    }
    // Vectors no longer than 1e-5 come out as zero, and Angle and ClampMagnitude inherit that
    // through get_normalized.
    if (length > 1e-5f) return value / length;
    return get_zero();
}
void Vector3::Normalize() { *this = Normalize(*this); }
Vector3 Vector3::get_normalized() const { return Normalize(*this); }

ScriptRef<ScriptString> Vector3::ToString() const { return FormatComponents("({0:F1}, {1:F1}, {2:F1})"_s, {x, y, z}); }

float Vector3::Dot(Vector3 lhs, Vector3 rhs) { return ToSingle(double(lhs.x) * rhs.x + double(lhs.y) * rhs.y + double(lhs.z) * rhs.z); }

// The squared length and the dot stay in double: a normal too long to square in float divided by
// an infinite square, giving zeros or no number where its shorter copies project.
Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const double sqrLength = ORVEX_FILE_ID::SquaredLength(onNormal);
    // The limit is the smallest normal float; below it the normal is treated as having no
    // direction, which also keeps a zero normal out of the division.
    if (ToSingle(sqrLength) < 1.17549435e-38f) return get_zero();
    const double dot = double(vector.x) * onNormal.x + double(vector.y) * onNormal.y + double(vector.z) * onNormal.z;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) has dot 6 and square 4, giving (3, 0, 0).
    return {ToSingle(onNormal.x * dot / sqrLength), ToSingle(onNormal.y * dot / sqrLength), ToSingle(onNormal.z * dot / sqrLength)};
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // Rounding can push the dot of two unit vectors just past 1, where acos has no result, hence
    // the clamp. The factor turns radians into degrees, so the angle is unsigned, from 0 to 180. A
    // zero vector has dot 0 with everything and yields 90.
    return ToSingle(std::acos(double(Mathf::Clamp(Dot(from.get_normalized(), to.get_normalized()), -1.0f, 1.0f))) * 57.29578f);
}

float Vector3::Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    // Comparing squares in double avoids a root and float overflow. (3, 4, 0) with a limit of 2
    // compares 25 with 4 and becomes (1.2, 1.6, 0).
    if (ORVEX_FILE_ID::SquaredLength(vector) > double(maxLength) * maxLength) return vector.get_normalized() * maxLength;
    return vector;
}

float Vector3::Magnitude(Vector3 a) { return LengthOfSquared(ORVEX_FILE_ID::SquaredLength(a)); }
float Vector3::get_magnitude() const { return Magnitude(*this); }
float Vector3::SqrMagnitude(Vector3 a) { return ToSingle(ORVEX_FILE_ID::SquaredLength(a)); }
float Vector3::get_sqrMagnitude() const { return SqrMagnitude(*this); }
// Works per component, so the result may be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3, 0).
Vector3 Vector3::Min(Vector3 lhs, Vector3 rhs) { return {Mathf::Min(lhs.x, rhs.x), Mathf::Min(lhs.y, rhs.y), Mathf::Min(lhs.z, rhs.z)}; }
Vector3 Vector3::Max(Vector3 lhs, Vector3 rhs) { return {Mathf::Max(lhs.x, rhs.x), Mathf::Max(lhs.y, rhs.y), Mathf::Max(lhs.z, rhs.z)}; }

}  // namespace OrvexEngine

// SmoothDamp, Scale and Normalize each have two C++ overloads, so they are registered with a full
// signature to pick one; a changed parameter list has to be changed here as well.
ORVEX_REGISTER(OrvexEngine::Vector3, kEngineImage, "OrvexEngine", "Vector3") {
    using OrvexEngine::Vector3;
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)).field(ORVEX_FIELD(Public, z))
     .method(ORVEX_STATIC_METHOD(Public, Lerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Slerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, MoveTowards), {"current", "target", "maxDistanceDelta"})
     .method(ORVEX_STATIC_METHOD(Public, RotateTowards), {"current", "target", "maxRadiansDelta", "maxMagnitudeDelta"})
     .method(ORVEX_STATIC_METHOD(Public, Cross), {"lhs", "rhs"})
     .method(ORVEX_STATIC_METHOD(Public, Dot), {"lhs", "rhs"})
     .method(ORVEX_STATIC_METHOD(Public, Project), {"vector", "onNormal"})
     .method(ORVEX_STATIC_METHOD(Public, Angle), {"from", "to"})
     .method(ORVEX_STATIC_METHOD(Public, Distance), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, ClampMagnitude), {"vector", "maxLength"})
     .method(ORVEX_STATIC_METHOD(Public, Magnitude), {"a"})
     .method(ORVEX_STATIC_METHOD(Public, SqrMagnitude), {"a"})
     .method(ORVEX_STATIC_METHOD(Public, Min), {"lhs", "rhs"})
     .method(ORVEX_STATIC_METHOD(Public, Max), {"lhs", "rhs"})
     .method(ORVEX_METHOD(Public, get_normalized)).method(ORVEX_METHOD(Public, get_magnitude))
     .method(ORVEX_METHOD(Public, get_sqrMagnitude)).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_STATIC_METHOD(Public, get_zero)).method(ORVEX_STATIC_METHOD(Public, get_one))
     .method(ORVEX_STATIC_METHOD(Public, get_forward)).method(ORVEX_STATIC_METHOD(Public, get_back))
     .method(ORVEX_STATIC_METHOD(Public, get_up)).method(ORVEX_STATIC_METHOD(Public, get_down))
     .method(ORVEX_STATIC_METHOD(Public, get_left)).method(ORVEX_STATIC_METHOD(Public, get_right))
     .method(ORVEX_STATIC_METHOD(Public, Internal_OrthoNormalize2), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, OrthoNormalize), {"normal", "tangent"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDamp, Vector3(Vector3, Vector3, Vector3&, float)),
             {"current", "target", "currentVelocity", "smoothTime"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDamp, Vector3(Vector3, Vector3, Vector3&, float, float, float)),
             {"current", "target", "currentVelocity", "smoothTime", "maxSpeed", "deltaTime"})
     .method(ORVEX_METHOD(Public, get_Item), {"index"}).method(ORVEX_METHOD(Public, set_Item), {"index", "value"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Scale, Vector3(Vector3, Vector3)), {"a", "b"})
     .method(ORVEX_OVERLOAD(Public, Scale, void(Vector3)), {"scale"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Normalize, Vector3(Vector3)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Normalize, void()));
}
