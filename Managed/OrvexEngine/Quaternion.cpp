/*
 * Implements rotations as four-component quaternions, splitting the work between local arithmetic
 * and the engine. Rotating a vector, the dot product, the angle between two rotations, comparison
 * and hashing are computed here, in double precision where products are summed and then rounded to
 * float. Building, inverting and interpolating rotations go to internal calls that take the
 * addresses of by-value copies. The internal Euler and axis-angle helpers work in radians, so the
 * public members around them convert to and from degrees. The arithmetic takes unit quaternions
 * for granted and doesn't normalise them.
 */
#include "Managed/OrvexEngine/Quaternion.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include <cmath>

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// 180 / pi, rounded to a float.
constexpr float kDegreesPerRadian = 57.29578f;
}}  // namespace ::ORVEX_FILE_ID

// Expands the quaternion into its 3x3 rotation matrix and multiplies v by it, which is a pure
// rotation only when q has length 1. For a quarter turn about z, q is about (0, 0, 0.7071,
// 0.7071), so zz and wz are both 1; v = (1,0,0) then gives x = 1 - 1 = 0 and y = 0 + 1 = 1, that
// is (0,1,0).
Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {ToSingle((1 - (double(yy) + zz)) * v.x + (double(xy) - wz) * v.y + (double(xz) + wy) * v.z),
            ToSingle((double(xy) + wz) * v.x + (1 - (double(xx) + zz)) * v.y + (double(yz) - wx) * v.z),
            ToSingle((double(xz) - wy) * v.x + (double(yz) + wx) * v.y + (1 - (double(xx) + yy)) * v.z)};
}

// An approximate test: for unit quaternions the dot product is the cosine of half the angle
// between them, so rotations within about 0.16 degrees compare equal. The sign counts, so q and -q
// compare unequal although they turn a vector alike. Equals is the component-wise test.
bool operator==(Quaternion lhs, Quaternion rhs) { return Quaternion::Dot(lhs, rhs) > 0.99999899f; }

float Quaternion::Dot(Quaternion a, Quaternion b) {
    return ToSingle(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_AngleAxis", Quaternion(float, Vector3*))(angle, &axis);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    // The helper takes axis before angle, the reverse of this method's order, and writes radians
    // into angle, which the next line converts in place.
    Internal_ToAxisAngleRad(*this, axis, angle);
    angle = angle * ORVEX_FILE_ID::kDegreesPerRadian;
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_FromToRotation", Quaternion(Vector3*, Vector3*))(&fromDirection,
                                                                                                              &toDirection);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_LookRotation", Quaternion(Vector3*, Vector3*))(&forward, &upwards);
}
Quaternion Quaternion::LookRotation(Vector3 forward) { return LookRotation(forward, Vector3::get_up()); }
// Replaces all four components; nothing of the former rotation is kept.
void Quaternion::SetLookRotation(Vector3 view, Vector3 up) { *this = LookRotation(view, up); }

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Slerp", Quaternion(Quaternion*, Quaternion*, float))(&from, &to, t);
}
Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Lerp", Quaternion(Quaternion*, Quaternion*, float))(&from, &to, t);
}
// Unlike Slerp, meant for a t that the caller has bounded itself, as RotateTowards does.
Quaternion Quaternion::UnclampedSlerp(Quaternion from, Quaternion to, float t) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_UnclampedSlerp", Quaternion(Quaternion*, Quaternion*, float))(
        &from, &to, t);
}

// Turns the step into a fraction of the whole angle. With 90 degrees between the two and a step of
// 30, t is 1/3; with a step of 180, t would be 2 and is cut to 1, which ends at to. Only the upper
// end is bounded, so a negative step gives a negative t.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Without this return the division below would be by zero.
    if (angle == 0) return to;
    return UnclampedSlerp(from, to, Mathf::Min(1.0f, ToSingle(double(maxDegreesDelta) / angle)));
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Inverse", Quaternion(Quaternion*))(&rotation);
}

// One decimal is printed for each component, so 0.7071 shows as 0.7 and rotations that differ
// slightly can print alike.
ScriptRef<ScriptString> Quaternion::ToString() const { return FormatComponents("({0:F1}, {1:F1}, {2:F1}, {3:F1})"_s, {x, y, z, w}); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Dot(a, b);
    return ToSingle(std::acos(double(Mathf::Min(Mathf::Abs(dot), 1.0f))) * 2.0 * ORVEX_FILE_ID::kDegreesPerRadian);
}

Vector3 Quaternion::get_eulerAngles() const { return Internal_ToEulerRad(*this) * ORVEX_FILE_ID::kDegreesPerRadian; }
// The degrees are converted before the call because the helper expects radians; the whole
// quaternion is then replaced.
void Quaternion::set_eulerAngles(Vector3 value) { *this = Internal_FromEulerRad(value * kRadiansPerDegree); }

Vector3 Quaternion::Internal_ToEulerRad(Quaternion rotation) {
    return ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_ToEulerRad", Vector3(Quaternion*))(&rotation);
}
void Quaternion::Internal_ToAxisAngleRad(Quaternion q, Vector3& axis, float& angle) {
    ORVEX_ICALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_ToAxisAngleRad", void(Quaternion*, Vector3*, float*))(&q, &axis,
                                                                                                                     &angle);
}

// Hashes the same four components that Equals compares, so the two must change together. Values
// that are merely close enough for operator== can hash differently.
int32_t Quaternion::GetHashCode() const { return CombineHashes(FloatHash(x), FloatHash(y), FloatHash(z), FloatHash(w)); }

bool Quaternion::Equals(const ScriptRef<ScriptObject>& other) const {
    // q is null when other yields no boxed Quaternion, and the && chain then stops before it is
    // dereferenced.
    const Quaternion* q = BoxedValueOf<Quaternion>(other);
    return q && SameFloat(x, q->x) && SameFloat(y, q->y) && SameFloat(z, q->z) && SameFloat(w, q->w);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Quaternion, kEngineImage, "OrvexEngine", "Quaternion") {
    using OrvexEngine::Quaternion;
    using OrvexEngine::Vector3;
    // LookRotation and Euler are overloaded, so each form is registered with its signature; the
    // using lines above let those signatures name the types unqualified, outside the namespace.
    // The radian helpers are registered as private, which leaves scripts the degree-based members.
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)).field(ORVEX_FIELD(Public, z)).field(ORVEX_FIELD(Public, w))
     .method(ORVEX_STATIC_METHOD(Public, get_identity)).method(ORVEX_STATIC_METHOD(Public, Dot), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, AngleAxis), {"angle", "axis"})
     .method(ORVEX_STATIC_METHOD(Public, FromToRotation), {"fromDirection", "toDirection"})
     .method(ORVEX_STATIC_METHOD(Public, Slerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Lerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, RotateTowards), {"from", "to", "maxDegreesDelta"})
     .method(ORVEX_STATIC_METHOD(Public, UnclampedSlerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Inverse), {"rotation"})
     .method(ORVEX_METHOD(Public, ToString)).method(ORVEX_STATIC_METHOD(Public, Angle), {"a", "b"})
     .method(ORVEX_METHOD(Public, get_eulerAngles)).method(ORVEX_METHOD(Public, set_eulerAngles), {"value"})
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"})
     .method(ORVEX_METHOD(Public, ToAngleAxis), {"angle", "axis"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LookRotation, Quaternion(Vector3, Vector3)), {"forward", "upwards"})
     .method(ORVEX_STATIC_OVERLOAD(Public, LookRotation, Quaternion(Vector3)), {"forward"})
     .method(ORVEX_METHOD(Public, SetLookRotation), {"view", "up"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Euler, Quaternion(float, float, float)), {"x", "y", "z"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Euler, Quaternion(Vector3)), {"euler"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_ToEulerRad), {"rotation"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_FromEulerRad), {"euler"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_ToAxisAngleRad), {"q", "axis", "angle"});
}
