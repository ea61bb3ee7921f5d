/*
 * Composes, inverts and blends transforms made of translation, rotation and scale. A child offset
 * is scaled, then rotated, then translated, and the relative forms undo this in the opposite
 * order. Inverse rotations are plain conjugates, so the quaternions passed in must have unit
 * length.
 */
#include "Runtime/Animator/PosePrimitives.h"

#include <cfloat>
#include <cmath>

#include "Runtime/Animator/AvatarConstant.h"

namespace { namespace ORVEX_FILE_ID {

float ReciprocalLane(float d) {
    // Dividing a tiny lane can overflow, so the estimate is clamped before it enters the
    // refinement, which leaves an exact value alone: for 4, 0.25 times (2 - 1) is 0.25 again.
    float y = std::fmin(std::fmax(1.0f / d, -FLT_MAX), FLT_MAX);
    y = std::fmin(std::fmax(y * (2.0f - d * y), -FLT_MAX), FLT_MAX);
    // A zero lane stays infinite through the last step.
    return d == 0.0f ? std::copysign(INFINITY, d) : y * (2.0f - d * y);
}

float SignLane(float v) { return std::signbit(v) ? -1.0f : 1.0f; }

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

float4 Cross(const float4& a, const float4& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
}

float4 Reciprocal(const float4& value) {
    using ORVEX_FILE_ID::ReciprocalLane;
    return {ReciprocalLane(value.x), ReciprocalLane(value.y), ReciprocalLane(value.z), ReciprocalLane(value.w)};
}

float4 QuatMul(const float4& a, const float4& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

float4 QuatRotate(const float4& q, const float4& v) {
    // The w lane of v is dropped, so a caller that needs it must carry it across itself.
    float4 r = QuatMul(QuatMul(q, float4{v.x, v.y, v.z, 0.0f}), QuatConj(q));
    r.w = 0.0f;
    return r;
}

float4 SignOf(const float4& value) {
    using ORVEX_FILE_ID::SignLane;
    return {SignLane(value.x), SignLane(value.y), SignLane(value.z), SignLane(value.w)};
}

float4 SignedPower(const float4& s, float w) {
    // The power is taken of the magnitude, since a negative base with a fractional exponent gives
    // NaN: -4 to the 0.5 becomes -2.
    return SignOf(s) * float4{std::pow(std::fabs(s.x), w), std::pow(std::fabs(s.y), w), std::pow(std::fabs(s.z), w),
                              std::pow(std::fabs(s.w), w)};
}

float4 QuatWeight(const float4& q, float w) { return QuatNormalize({w * q.x, w * q.y, w * q.z, q.w}); }

xform xformCompose(const xform& a, const xform& b) {
    // The scale of a acts on b's offset before the rotation: with a scale of 2, an offset of 1
    // along x lands 2 along a's rotated x axis.
    return {a.t + QuatRotate(a.q, a.s * b.t), QuatNormalize(QuatMul(a.q, b.q)), a.s * b.s};
}

xform xformRelativeNoScale(const xform& a, const xform& b) {
    const float4 inverse = QuatConj(a.q);
    return {QuatRotate(inverse, b.t - a.t), QuatNormalize(QuatMul(inverse, b.q)), {1.0f, 1.0f, 1.0f, 1.0f}};
}

xform xformRelative(const xform& a, const xform& b) {
    const float4 inverse = QuatConj(a.q);
    const float4 inverseScale = Reciprocal(a.s);
    float4 t = QuatRotate(inverse, b.t - a.t);
    // Restores the w difference that QuatRotate cleared, before the inverse scale is applied to
    // all four lanes.
    t.w = b.t.w - a.t.w;
    return {t * inverseScale, QuatNormalize(QuatMul(inverse, b.q)), b.s * inverseScale};
}

xform xformScaleByWeight(const xform& a, float w) { return {w * a.t, QuatWeight(a.q, w), SignedPower(a.s, w)}; }

xform xformInterpolate(const xform& a, const xform& b, float w) {
    // Both q and -q are the same rotation; flipping b when the dot product is negative blends
    // along the shorter arc.
    const float4 bq = Dot(a.q, b.q) < 0.0f ? -1.0f * b.q : b.q;
    // Scale blends geometrically: halfway from 1 to 4 is 2, not 2.5.
    const float4 magnitude = SignedPower(a.s, 1.0f - w) * SignedPower(b.s, w);
    // A sign cannot be blended, so it comes from the nearer end, with a winning at exactly 0.5.
    const float4 sign = w > 0.5f ? SignOf(b.s) : SignOf(a.s);
    const float4 absolute{std::fabs(magnitude.x), std::fabs(magnitude.y), std::fabs(magnitude.z), std::fabs(magnitude.w)};
    return {a.t + w * (b.t - a.t), QuatNormalize(a.q + w * (bq - a.q)), sign * absolute};
}

xform xformWeightedSum(const xform* transforms, const float* weights, int count) {
    return xformWeightedSumOf(weights, count, [transforms](int i) -> const xform& { return transforms[i]; });
}

float4 AxesApplyPostQ(const Skeleton& skeleton, int node, const float4& q) {
    // The node must have axes, because its id is used as an index without a test.
    return QuatNormalize(QuatMul(q, skeleton.m_AxesArray[uint32_t(skeleton.m_Node[uint32_t(node)].m_AxesId)].m_PostQ));
}

float4 AxesRemovePostQ(const Skeleton& skeleton, int node, const float4& q) {
    return QuatNormalize(QuatMul(q, QuatConj(skeleton.m_AxesArray[uint32_t(skeleton.m_Node[uint32_t(node)].m_AxesId)].m_PostQ)));
}

}  // namespace kinemar
