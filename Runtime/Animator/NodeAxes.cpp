/*
 * Converts between a node's local quaternion and three values scaled by the limits of its axes.
 * Towards a rotation, values become angles, then half-angle tangents, then a quaternion in the
 * axes' frame, which the pre and post rotations carry into the node's local space. The way back
 * undoes those steps in reverse order, so a change to one direction needs its mirror in the other.
 */
#include "Runtime/Animator/NodeAxes.h"

#include <cmath>

#include "Runtime/Animator/PosePrimitives.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr uint32_t kSwingTwist = 1;
constexpr uint32_t kTwistSwing = 2;
constexpr uint32_t kEuler = 3;
constexpr float kSmallestW = 0.000001f;

// A negative axes id marks a node without axes; the callers here test for the null.
const Axes* NodeAxesOf(const Skeleton& skeleton, int node) {
    const int32_t id = skeleton.m_Node[uint32_t(node)].m_AxesId;
    return id < 0 ? nullptr : &skeleton.m_AxesArray[uint32_t(id)];
}

// Each side of zero has its own limit: with limits -0.5 and 1, a value of -1 gives -0.5 and a
// value of 1 gives 1. A zero limit locks that side at 0, and a limit of the opposite sign passes
// the value through unscaled.
float ValueToAngle(float v, float min, float max) {
    if (v >= 0.0f) return max > 0.0f ? v * max : (max < 0.0f ? v : 0.0f);
    return min < 0.0f ? -v * min : (min > 0.0f ? v : 0.0f);
}

// Mirrors ValueToAngle case by case; the zero-limit case returns 0 and so also avoids a division
// by zero.
float AngleToValue(float angle, float min, float max) {
    if (angle >= 0.0f) return max > 0.0f ? angle / max : (max < 0.0f ? angle : 0.0f);
    return min < 0.0f ? angle / -min : (min > 0.0f ? angle : 0.0f);
}

// The rational approximation of tan(h) on the clamped half angle.
float HalfTan(float angle) {
    // The clamp stops the half angle at about a quarter turn, where the tangent has its pole, so
    // larger angles saturate.
    const float h = std::fmin(std::fmax(angle * 0.5f, -1.5707954f), 1.5707973f);
    const float h2 = h * h;
    return (h - 0.0957823f * h * h2) / (1.0f - 0.42911619f * h2 + 0.0097099366f * h2 * h2);
}

float Sign(float v) { return std::signbit(v) ? -1.0f : 1.0f; }

float4 AxisRotation(int axis, float angle) {
    const float s = std::sin(angle * 0.5f), c = std::cos(angle * 0.5f);
    return {axis == 0 ? s : 0.0f, axis == 1 ? s : 0.0f, axis == 2 ? s : 0.0f, c};
}

float4 Twist(const float4& q) { return QuatNormalize({q.x, 0.0f, 0.0f, q.w}); }

// Stands in for a zero scalar part, so a half turn gives a large tangent instead of a division by
// zero.
float SafeW(float w) { return w == 0.0f ? kSmallestW : w; }

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void AxesValuesToRotation(const Skeleton& skeleton, SkeletonPose& local, const float4& values, int node) {
    using namespace ORVEX_FILE_ID;
    float4& q = local.m_X[uint32_t(node)].q;
    const Axes* axes = NodeAxesOf(skeleton, node);
    if (axes == nullptr) {
        q = QuatNormalize({values.x, values.y, values.z, 1.0f});
        return;
    }
    float4 frame;
    if (axes->m_Type == kEuler) {
        frame = QuatMul(QuatMul(AxisRotation(2, values.z), AxisRotation(1, values.y)), AxisRotation(0, values.x));
    } else {
        const Limit& limit = axes->m_Limit;
        const float tx = HalfTan(ValueToAngle(values.x, limit.m_Min.x, limit.m_Max.x)) * Sign(axes->m_Sgn.x);
        const float ty = HalfTan(ValueToAngle(values.y, limit.m_Min.y, limit.m_Max.y)) * Sign(axes->m_Sgn.y);
        const float tz = HalfTan(ValueToAngle(values.z, limit.m_Min.z, limit.m_Max.z)) * Sign(axes->m_Sgn.z);
        // These are the products of a twist (tx, 0, 0, 1) and a swing (0, ty, tz, 1) multiplied
        // out: swing times twist here, twist times swing below. The scalar part stays 1 because
        // the two share no vector axis.
        if (axes->m_Type == kSwingTwist)
            frame = QuatNormalize({tx, ty + tx * tz, tz - tx * ty, 1.0f});
        else if (axes->m_Type == kTwistSwing)
            frame = QuatNormalize({tx, ty - tx * tz, tz + tx * ty, 1.0f});
        else
            frame = QuatNormalize({tx, ty, tz, 1.0f});
    }
    q = QuatNormalize(QuatMul(QuatMul(axes->m_PreQ, frame), QuatConj(axes->m_PostQ)));
}

void AxesValuesFromRotation(float4& values, const Skeleton& skeleton, const SkeletonPose& local, int node) {
    using namespace ORVEX_FILE_ID;
    const float4& q = local.m_X[uint32_t(node)].q;
    const Axes* axes = NodeAxesOf(skeleton, node);
    if (axes == nullptr) {
        values = {q.x / q.w, q.y / q.w, q.z / q.w, 0.0f};
        return;
    }
    const float4 f = QuatNormalize(QuatMul(QuatMul(QuatConj(axes->m_PreQ), q), axes->m_PostQ));
    float4 angles;
    if (axes->m_Type == kEuler) {
        // Extracts the angles for the z times y times x order in which AxesValuesToRotation
        // multiplies them.
        angles.x = std::atan2(2.0f * (f.w * f.x + f.y * f.z), 1.0f - 2.0f * (f.x * f.x + f.y * f.y));
        angles.y = float(std::asin(double(2.0f * (f.w * f.y - f.z * f.x))));
        angles.z = std::atan2(2.0f * (f.w * f.z + f.x * f.y), 1.0f - 2.0f * (f.y * f.y + f.z * f.z));
    } else {
        float4 tangents;
        if (axes->m_Type == kSwingTwist || axes->m_Type == kTwistSwing) {
            const float4 twist = Twist(f);
            // The twist is divided off on the side where it was multiplied in; the wrong side
            // would leave a swing with different y and z.
            const float4 swing = axes->m_Type == kSwingTwist ? QuatMul(f, QuatConj(twist)) : QuatMul(QuatConj(twist), f);
            tangents = {twist.x / SafeW(twist.w), swing.y / SafeW(swing.w), swing.z / SafeW(swing.w), 0.0f};
        } else {
            const float w = SafeW(f.w);
            tangents = {f.x / w, f.y / w, f.z / w, 0.0f};
        }
        // The signs are plus or minus one, so multiplying by them again undoes them. HalfTan is
        // approximate, so a round trip is close, not exact.
        angles = {2.0f * std::atan(tangents.x) * Sign(axes->m_Sgn.x), 2.0f * std::atan(tangents.y) * Sign(axes->m_Sgn.y),
                  2.0f * std::atan(tangents.z) * Sign(axes->m_Sgn.z), 0.0f};
    }
    const Limit& limit = axes->m_Limit;
    values = {AngleToValue(angles.x, limit.m_Min.x, limit.m_Max.x), AngleToValue(angles.y, limit.m_Min.y, limit.m_Max.y),
              AngleToValue(angles.z, limit.m_Min.z, limit.m_Max.z), 0.0f};
}

void TransferTwist(const Skeleton& skeleton, const float4& r, float4& q, int node) {
    using namespace ORVEX_FILE_ID;
    const Axes* axes = NodeAxesOf(skeleton, node);
    if (axes == nullptr) return;
    const float4& post = axes->m_PostQ;
    // The rotation from r to q, seen in the post-rotated frame. Only its twist is put back onto r
    // below, so when q equals r the result is r.
    const float4 difference = QuatMul(QuatMul(QuatMul(QuatConj(post), QuatConj(r)), q), post);
    q = QuatMul(QuatMul(QuatMul(r, post), Twist(difference)), QuatConj(post));
}

}  // namespace kinemar
