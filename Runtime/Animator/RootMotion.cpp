/*
 * Derives root motion from a clip and blends the resulting records between layers. Evaluation maps
 * normalised times to clip times, samples the motion curves at the previous and current time,
 * applies the clip's root settings and stores the step between the two poses. Blending then visits
 * just the parts of a record that the root motion flag and body mask admit. Clip sampling goes
 * through the caller's ClipMemory, which is passed on from call to call.
 */
#include "Runtime/Animator/RootMotion.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/PosePrimitives.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

// Says which groups of record fields a blend may touch; fields behind a closed gate keep the
// accumulated value.
struct Gates {
    bool root, motion, legs, target;
};

Gates GatesOf(bool genericRootMotion, bool human, const HumanPoseMask& mask) {
    // The target needs a human with the root bit set, while the root delta also opens for generic
    // root motion.
    const bool humanRoot = human && mask.Test(kMaskRootBit);
    return {genericRootMotion || humanRoot, genericRootMotion, human && HumanPoseMaskHasLegs(mask), humanRoot};
}

// The one place that pairs gates with fields, shared by the additive, override and copy paths, so
// a field added here reaches all three.
template <class Blend>
void BlendGated(RootMotionRecord& a, const RootMotionRecord& b, const Gates& gates, Blend blend) {
    if (gates.root) blend(a.m_DX, b.m_DX);
    if (gates.motion) {
        blend(a.m_MotionX, b.m_MotionX);
        blend(a.m_MotionStartX, b.m_MotionStartX);
        blend(a.m_MotionStopX, b.m_MotionStopX);
    }
    if (gates.legs) {
        blend(a.m_PrevRootX, b.m_PrevRootX);
        blend(a.m_PrevLeftFootX, b.m_PrevLeftFootX);
        blend(a.m_PrevRightFootX, b.m_PrevRightFootX);
    }
    if (gates.target) blend(a.m_TargetX, b.m_TargetX);
}

constexpr float4 kIdentityQ{0.0f, 0.0f, 0.0f, 1.0f};

float4 Vector3(float x, float y, float z) { return {x, y, z, 0.0f}; }

// The same vertical rotation as conj(p) c, written with a non-negative scalar part.
float4 DeltaYaw(const float4& p, const float4& c) {
    const float4 r = QuatMul(QuatConj(p), c);
    const float tau = r.y * Reciprocal(float4{r.w == 0.0f ? 1e-6f : r.w, 1.0f, 1.0f, 1.0f}).x;
    const float c2 = ReciprocalSqrt(1.0f + tau * tau);
    return {0.0f, tau * c2, 0.0f, c2};
}

// to ∘ from⁻¹ ∘ x: the motion past a loop point carried from one end of the clip to the other.
xform CarryAcross(const xform& to, const float4& toScale, const xform& from, const xform& x) {
    // Expresses x in the frame of one clip end; the lines below place it in the frame of the
    // other, with that end's scale on the offset. The scale of x itself is kept.
    const float4 local = QuatRotate(QuatConj(from.q), x.t - from.t);
    xform result = x;
    result.t = to.t + QuatRotate(to.q, toScale * local);
    result.q = QuatNormalizeSafe(QuatMul(QuatMul(to.q, QuatConj(from.q)), x.q));
    return result;
}

void SampleX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time, int firstSlot) {
    x = ReadSlotXform(clip, firstSlot, [&](int32_t curve) { return EvaluateClipCurve(clip.m_Clip.data, time, memory, uint32_t(curve)); });
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void BlendRootMotionAdditive(RootMotionRecord& accumulated, const RootMotionRecord& layer, float weight, bool genericRootMotion,
                             bool human, const HumanPoseMask& bodyMask) {
    using namespace ORVEX_FILE_ID;
    const Gates gates = GatesOf(genericRootMotion, human, bodyMask);
    BlendGated(accumulated, layer, gates, [weight](xform& a, const xform& b) {
        // Taken before a is overwritten, since it needs the old translation and scale.
        // xformCompose loses b's w lane in its rotation, so the sum is put back afterwards.
        const float w4 = a.t.w + a.s.w * weight * b.t.w;
        // The weighted layer goes on the right, so it moves the record within its own rotated
        // frame.
        a = xformCompose(a, xformScaleByWeight(b, weight));
        a.t.w = w4;
    });
    if (gates.root) accumulated.m_GravityWeight += weight * layer.m_GravityWeight;
}

void BlendRootMotionOverride(RootMotionRecord& accumulated, const RootMotionRecord& layer, float weight, bool genericRootMotion,
                             bool human, const HumanPoseMask& bodyMask) {
    using namespace ORVEX_FILE_ID;
    // Full weight copies the layer exactly; xformInterpolate is meant for weights below 1.
    if (weight >= 1.0f) return CopyRootMotionRecord(accumulated, layer, genericRootMotion, human, bodyMask);
    const Gates gates = GatesOf(genericRootMotion, human, bodyMask);
    BlendGated(accumulated, layer, gates, [weight](xform& a, const xform& b) { a = xformInterpolate(a, b, weight); });
    // Moves towards the layer where the additive path just adds: from 0.2 towards 1 at weight 0.25
    // gives 0.4.
    if (gates.root) accumulated.m_GravityWeight += weight * (layer.m_GravityWeight - accumulated.m_GravityWeight);
}

void CopyRootMotionRecord(RootMotionRecord& destination, const RootMotionRecord& source, bool genericRootMotion, bool human,
                          const HumanPoseMask& bodyMask) {
    using namespace ORVEX_FILE_ID;
    const Gates gates = GatesOf(genericRootMotion, human, bodyMask);
    BlendGated(destination, source, gates, [](xform& a, const xform& b) { a = b; });
    if (gates.root) destination.m_GravityWeight = source.m_GravityWeight;
}

// Maps normalised time to clip time. A looping clip from 1 to 3 at time 2.25 has fraction 0.25 and
// yields 1.5, or 2.5 when reversed.
float ComputeClipTime(float normalizedTime, float startTime, float stopTime, float cycleOffset, bool loop, bool reverse,
                      float* normalizedTimeUsed, float* cycles) {
    // modf's results (signed zeros, infinities, NaN kept) without its library call: below 2^23 a
    // float truncates exactly through a 32-bit integer; above it every float is whole.
    const float v = normalizedTime + cycleOffset;
    float whole = v, fraction = std::isnan(v) ? v : std::copysign(0.0f, v);
    if (std::fabs(v) < 8388608.0f) {
        whole = std::copysign(float(int32_t(v)), v);
        fraction = std::copysign(v - whole, v);
    }
    // The cycle offset shifts looping clips alone; others clamp the plain time, though the cycle
    // count still includes the offset.
    float n = loop ? fraction : std::clamp(normalizedTime, 0.0f, 1.0f);
    if (reverse) n = 1.0f - n;
    // Reported after the reversal, so it is the position actually sampled.
    if (normalizedTimeUsed != nullptr) *normalizedTimeUsed = n;
    if (cycles != nullptr) *cycles = whole;
    return startTime + n * (stopTime - startTime);
}

float4 QuatNormalizeSafe(const float4& q) {
    const float length = Dot(q, q);
    // The comparison also fails for NaN, so a zero or NaN quaternion becomes the identity.
    return length > 0.0f ? ReciprocalSqrt(length) * q : ORVEX_FILE_ID::kIdentityQ;
}

// Takes the heading out of a tilted rotation: the shortest arc that brings the rotated up axis
// back to vertical is applied after q, and what remains is a turn about y.
float4 QuatYaw(const float4& q) {
    // The image of the y axis under q, for a unit q.
    const float4 u{2.0f * (q.x * q.y - q.z * q.w), 2.0f * (q.w * q.w + q.y * q.y - 0.5f), 2.0f * (q.x * q.w + q.y * q.z), 0.0f};
    const float length = Dot(u, u);
    // The length of u as a square times its reciprocal root; zero is kept apart because zero times
    // infinity is NaN.
    const float m = length == 0.0f ? 0.0f : length * ReciprocalSqrt(length);
    // The y and w lanes of the levelling arc times q. If up points straight down, both vanish and
    // the identity is returned.
    const float a = q.x * u.x + q.y * (u.y + m) + q.z * u.z;
    const float b = q.w * (u.y + m) + q.x * u.z - q.z * u.x;
    return QuatNormalizeSafe({0.0f, a, 0.0f, b});
}

float4 OrientationOffsetQ(float degrees) {
    const float a = degrees * 0.0174532924f;
    // Keeps the tangent off its pole, so offsets beyond a half turn saturate. For 90 degrees tau
    // is about 1, and both y and w come to about 0.7071.
    const float h = std::clamp(a * 0.5f, -1.5707954f, 1.5707954f);
    const float tau = std::tan(h);
    const float c = ReciprocalSqrt(1.0f + tau * tau);
    return {0.0f, tau * c, 0.0f, c};
}

void SampleMotionX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time) {
    ORVEX_FILE_ID::SampleX(x, clip, memory, time, kMotionSlot);
}

void SampleRootX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time) {
    ORVEX_FILE_ID::SampleX(x, clip, memory, time, kRootSlot);
}

void SampleGoalX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time, int goal) {
    ORVEX_FILE_ID::SampleX(x, clip, memory, time, GoalSlot(goal));
}

void EvaluateGenericRootMotion(const ClipMuscleConstant& clip, const ClipLeafInput& input, RootMotionRecord& motion,
                               ClipMemory& memory) {
    using namespace ORVEX_FILE_ID;
    // Cleared before the early return, so a clip without a motion curve does not keep the previous
    // step.
    motion.m_DX = xform();
    motion.m_MotionX = xform();
    if (clip.m_IndexArray.elements[kMotionSlot] == -1) return;

    const float cycleOffset = clip.m_CycleOffset + input.m_CycleOffset;
    float np = 0.0f, nc = 0.0f;
    const float previousTime = ComputeClipTime(input.m_PreviousTime, clip.m_StartTime, clip.m_StopTime, cycleOffset, clip.m_LoopTime,
                                               input.m_Reverse, &np, nullptr);
    const float time = ComputeClipTime(input.m_Time, clip.m_StartTime, clip.m_StopTime, cycleOffset, clip.m_LoopTime, input.m_Reverse,
                                       &nc, nullptr);

    // Stays the unadjusted start, while s is a copy that the loops below change; the subtractions
    // need the raw values.
    const xform& storedStart = clip.m_MotionStartX;
    xform p, c, s = clip.m_MotionStartX, e = clip.m_MotionStopX;
    SampleMotionX(p, clip, memory, previousTime);
    SampleMotionX(c, clip, memory, time);
    // Both clip ends go through the same adjustments as the two samples; otherwise carrying a pose
    // across the loop point would mix frames.
    xform* all[] = {&s, &p, &c, &e};
    const float4 offset = OrientationOffsetQ(clip.m_OrientationOffsetY);
    for (xform* x : all) {
        x->t.y += clip.m_Level;
        x->q = QuatNormalizeSafe(QuatMul(QuatYaw(x->q), offset));
    }
    const float4 startYawInverse = QuatConj(QuatYaw(storedStart.q));
    for (xform* x : all) {
        if (clip.m_KeepOriginalPositionY) x->t.y -= storedStart.t.y;
        if (clip.m_KeepOriginalPositionXZ) {
            x->t.x -= storedStart.t.x;
            x->t.z -= storedStart.t.z;
        }
        if (clip.m_KeepOriginalOrientation) x->q = QuatNormalizeSafe(QuatMul(x->q, startYawInverse));
    }
    // A blended channel is pinned to the adjusted start in all four poses. It runs after the loop
    // above so that s is final.
    for (xform* x : all) {
        if (clip.m_LoopBlendOrientation) x->q = s.q;
        if (clip.m_LoopBlendPositionY) x->t.y = s.t.y;
        if (clip.m_LoopBlendPositionXZ) {
            x->t.x = s.t.x;
            x->t.z = s.t.z;
        }
    }

    xform target = c;
    // A jump of over half a cycle is read as crossing the loop point. From 0.9 to 0.1 the current
    // pose is carried from the start to beyond the end, giving a forward step of 0.2 cycles
    // instead of 0.8 back. A rising jump is carried the other way.
    if (clip.m_LoopTime && std::fabs(nc - np) > 0.5f)
        target = nc < np ? CarryAcross(e, clip.m_MotionStopX.s, s, c) : CarryAcross(s, clip.m_MotionStartX.s, e, c);

    // With no time passed the delta keeps its reset value, free of sampling and rounding noise.
    const bool still = clip.m_LoopTime ? nc == np : input.m_PreviousTime == input.m_Time;
    if (!still) {
        // The step is expressed in the frame of the previous pose, so it can be applied to any
        // current heading.
        motion.m_DX.t = QuatRotate(QuatConj(p.q), target.t - p.t);
        motion.m_DX.q = DeltaYaw(p.q, target.q);
    }
    // Forces the pinned channels to exactly zero or identity, whatever the carry or rounding left
    // in them.
    if (clip.m_LoopBlendPositionY) motion.m_DX.t.y = 0.0f;
    if (clip.m_LoopBlendPositionXZ) motion.m_DX.t.x = motion.m_DX.t.z = 0.0f;
    if (clip.m_LoopBlendOrientation) motion.m_DX.q = kIdentityQ;
    motion.m_DX.q = QuatNormalizeSafe({0.0f, motion.m_DX.q.y, 0.0f, motion.m_DX.q.w});

    // The pose reported is the current sample, not the carried target, with unit scale and a
    // cleared w lane.
    motion.m_MotionX = {Vector3(c.t.x, c.t.y, c.t.z), c.q, {1.0f, 1.0f, 1.0f, 1.0f}};
    motion.m_MotionStartX = {s.t, s.q, clip.m_MotionStartX.s};
    motion.m_MotionStopX = {e.t, e.q, clip.m_MotionStopX.s};
}

void EvaluatePreviousRootAndFeet(const ClipMuscleConstant& clip, const ClipLeafInput& input, RootMotionRecord& motion,
                                 ClipMemory& memory) {
    // The same time mapping as the generic path, for the previous time alone. The root and both
    // feet share this one time, so they describe a single pose, stored as sampled without the
    // level or orientation adjustments.
    const float time = ComputeClipTime(input.m_PreviousTime, clip.m_StartTime, clip.m_StopTime, clip.m_CycleOffset + input.m_CycleOffset,
                                       clip.m_LoopTime, input.m_Reverse, nullptr, nullptr);
    SampleRootX(motion.m_PrevRootX, clip, memory, time);
    SampleGoalX(motion.m_PrevLeftFootX, clip, memory, time, kLeftFootGoal);
    SampleGoalX(motion.m_PrevRightFootX, clip, memory, time, kRightFootGoal);
}

}  // namespace kinemar
