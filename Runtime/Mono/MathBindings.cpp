// The engine bodies of the maths value types' internal calls. Value arguments come by address;
// value results go back by value.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptDirections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace { namespace ORVEX_FILE_ID {

float ClampUnit(float t) {
    if (t < 0) return 0;
    if (t > 1) return 1;
    return t;
}

float LargestComponent(const Quaternionf& q) { return std::max({std::fabs(q.x), std::fabs(q.y), std::fabs(q.z), std::fabs(q.w)}); }

// Unit length, or the identity when shorter than 1e-5. Components too large to square are scaled
// down first: the infinite length divided them to zero.
Quaternionf NormalizedOrIdentity(const Quaternionf& rotation) {
    const float largest = LargestComponent(rotation);
    const Quaternionf q = largest > kLargestSquarable ? rotation / largest : rotation;
    const float length = std::sqrt(((q.x * q.x + q.y * q.y) + q.z * q.z) + q.w * q.w);
    if (length < 1e-5f) return Quaternionf();
    return q / length;
}

// The linear blend from a toward whichever sign of b lies nearer, at unit length. A blend that
// lands on no length (a default quaternion, say) gives the identity, not 0 / 0. Ends too large to
// square come down together first: their products and differences would overflow to no number,
// and the result is normalised anyway.
Quaternionf NormalizedBlend(const Quaternionf& a, const Quaternionf& b, float t) {
    const float largest = std::max(LargestComponent(a), LargestComponent(b));
    const float scale = largest > kLargestSquarable ? largest : 1.0f;
    const Quaternionf from = a / scale, other = b / scale;
    const Quaternionf to = ((from.x * other.x + from.y * other.y) + from.z * other.z) + from.w * other.w < 0 ? -other : other;
    const Quaternionf blend = from + t * (to - from);
    if (std::isfinite(LargestComponent(blend))) return NormalizedOrIdentity(blend);
    // A t so far out that the blend overflowed: the same direction, at 1 / |t| of its size.
    return NormalizedOrIdentity(from / std::fabs(t) + std::copysign(1.0f, t) * (to - from));
}

// Rotations this near each other blend linearly; that blend goes through the guard above, so
// quaternions not of unit length, blended past their ends, never divide by no length.
constexpr float kSlerpLinearLimit = 0.95f;
Quaternionf GuardedSlerp(const Quaternionf& a, const Quaternionf& b, float t) {
    if (std::fabs(Dot(a, b)) < kSlerpLinearLimit) return Slerp(a, b, t);
    return NormalizedBlend(a, b, t);
}

}}  // namespace ::ORVEX_FILE_ID

// Both calls scale with their vectors (and the length step), so vectors too long to square go
// through at a common smaller scale and come back at theirs.
ORVEX_INTERNAL_CALL("OrvexEngine.Vector3::INTERNAL_CALL_Slerp", Vector3f, (Vector3f* from, Vector3f* to, float t)) {
    const float scale = SquarableScale(*from, *to);
    return Slerp(*from / scale, *to / scale, ORVEX_FILE_ID::ClampUnit(t)) * scale;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Vector3::INTERNAL_CALL_Internal_OrthoNormalize2", void, (Vector3f* normal, Vector3f* tangent)) {
    Vector3f n = DirectionOnly(*normal), u = DirectionOnly(*tangent);
    OrthoNormalize(n, u);
    *normal = n;
    *tangent = u;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Vector3::INTERNAL_CALL_RotateTowards", Vector3f,
                    (Vector3f* current, Vector3f* target, float maxRadiansDelta, float maxMagnitudeDelta)) {
    // A turn without end reaches the target's direction, as it does for vectors not opposite: opposite
    // ones turn by the angle itself, and an infinite one came back as no number. Half a turn is as far
    // as two directions lie apart.
    const float turn = maxRadiansDelta == std::numeric_limits<float>::infinity() ? 3.14159274f : maxRadiansDelta;
    const float scale = SquarableScale(*current, *target);
    return RotateTowards(*current / scale, *target / scale, turn, maxMagnitudeDelta / scale) * scale;
}

ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_AngleAxis", Quaternionf, (float angle, Vector3f* axis)) {
    const Vector3f a = DirectionOnly(*axis);
    const float m = std::sqrt((a.x * a.x + a.y * a.y) + a.z * a.z);
    if (!(m > 1e-6f)) return Quaternionf();
    const float h = ((angle / 360.0f) * 2.0f * 3.14159274f) * 0.5f;
    const float s = std::sin(h) / m;
    return Quaternionf(a.x * s, a.y * s, a.z * s, std::cos(h));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_FromToRotation", Quaternionf, (Vector3f* from, Vector3f* to)) {
    Quaternionf q;
    FromToRotation(DirectionOnly(*from), DirectionOnly(*to), q);
    return q;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_LookRotation", Quaternionf, (Vector3f* view, Vector3f* upwards)) {
    const Vector3f forward = DirectionOnly(*view);
    Quaternionf q;
    if (LookRotation(forward, DirectionOnly(*upwards), q)) return q;
    const float m = std::sqrt((forward.x * forward.x + forward.y * forward.y) + forward.z * forward.z);
    if (m > 1e-5f) {
        Matrix3x3f rotation;
        FromToRotation(Vector3f(0, 0, 1), forward / m, rotation);
        MatrixToQuaternion(rotation, q);
        return q;
    }
    DebugStringToConsole("Look rotation viewing vector is zero", 0, "", 57, kLogModeLog);
    return Quaternionf();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Slerp", Quaternionf, (Quaternionf* a, Quaternionf* b, float t)) {
    return ORVEX_FILE_ID::GuardedSlerp(*a, *b, ORVEX_FILE_ID::ClampUnit(t));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Lerp", Quaternionf, (Quaternionf* a, Quaternionf* b, float t)) {
    return ORVEX_FILE_ID::NormalizedBlend(*a, *b, ORVEX_FILE_ID::ClampUnit(t));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_UnclampedSlerp", Quaternionf, (Quaternionf* a, Quaternionf* b, float t)) {
    return ORVEX_FILE_ID::GuardedSlerp(*a, *b, t);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Inverse", Quaternionf, (Quaternionf* q)) { return Inverse(*q); }
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_ToEulerRad", Vector3f, (Quaternionf* q)) {
    Vector3f euler;
    QuaternionToEuler(ORVEX_FILE_ID::NormalizedOrIdentity(*q), euler);
    return euler;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_FromEulerRad", Quaternionf, (Vector3f* euler)) {
    Quaternionf q;
    EulerToQuaternion(*euler, q);
    return q;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Quaternion::INTERNAL_CALL_Internal_ToAxisAngleRad", void,
                    (Quaternionf* rotation, Vector3f* axis, float* angle)) {
    const Quaternionf q = ORVEX_FILE_ID::NormalizedOrIdentity(*rotation);
    // Rounding can leave the normalised w a little beyond 1.
    const float w = std::clamp(q.w, -1.0f, 1.0f);
    *angle = 2.0f * std::acos(w);
    // A full turn (w = -1) has no axis either: its half-angle's sine is 0.
    const float sineSquared = 1.0f - w * w;
    if (std::fabs(*angle) < 1e-6f || !(sineSquared > 0.0f)) {
        *axis = Vector3f(1, 0, 0);
        return;
    }
    const float k = 1.0f / std::sqrt(sineSquared);
    *axis = Vector3f(q.x * k, q.y * k, q.z * k);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_Inverse", Matrix4x4f, (Matrix4x4f* m)) {
    Matrix4x4f result = *m;
    InvertMatrix4x4_Full(*m, result);
    return result;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_Transpose", Matrix4x4f, (Matrix4x4f* m)) {
    Matrix4x4f result = *m;
    result.Transpose();
    return result;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Matrix4x4::INTERNAL_CALL_TRS", Matrix4x4f, (Vector3f* position, Quaternionf* rotation, Vector3f* scale)) {
    Matrix4x4f result;
    result.SetTRS(*position, *rotation, *scale);
    return result;
}
