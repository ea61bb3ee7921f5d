/*
 * Works out how far a human clip moves the avatar between the previous and the current time, and
 * expresses the pose, the previous feet and the match target relative to that motion. The motion
 * comes from the clip's motion curves or, without them, from the root and feet through
 * MotionFromRoot. Loop blending then spreads the gap between the clip's end and start over the
 * cycle, and mirroring comes last. The caller must fill the record's previous root and feet before
 * each call, since the feet are overwritten in another frame.
 */
#include "Runtime/Animator/HumanRootMotion.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/PosePrimitives.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

constexpr float4 kHalfTurnY{0.0f, 1.0f, 0.0f, 0.0f};
constexpr float4 kHalfTurnZ{0.0f, 0.0f, 1.0f, 0.0f};
constexpr float4 kUnit{1.0f, 1.0f, 1.0f, 1.0f};

// b seen from the frame of a, from a's rotation and translation only.
xform Relative(const xform& a, const xform& b) {
    // The scale of a is ignored and that of b kept. With a at x = 2 turned by 90 degrees about y,
    // the offset b.t - a.t is turned back by those 90 degrees.
    const float4 inverse = QuatConj(a.q);
    return {QuatRotate(inverse, b.t - a.t), QuatNormalizeSafe(QuatMul(inverse, b.q)), b.s};
}

xform Weighted(const xform& x, float w) { return xformScaleByWeight(x, w); }

xform Unscaled(const xform& x) { return {x.t, x.q, kUnit}; }

xform Mirrored(const xform& x) { return {{-x.t.x, x.t.y, x.t.z, x.t.w}, {x.q.x, -x.q.y, -x.q.z, x.q.w}, x.s}; }

// The half turn passed in must match the one HumanPoseMirror gives that kind of goal, or targets
// and previous feet would disagree with the mirrored pose.
xform MirroredTurned(const xform& x, const float4& turn) {
    xform m = Mirrored(x);
    m.q = QuatMul(m.q, turn);
    return m;
}

const xform& DeltaGoal(const ClipMuscleConstant& clip, int goal) { return clip.m_DeltaPose.m_GoalArray.elements[size_t(goal)].m_X; }

// The vertical rotation and position the avatar carries, derived from a root and its feet.
xform MotionFromRoot(const ClipMuscleConstant& clip, const xform& root, const xform& leftFoot, const xform& rightFoot) {
    const xform& start = clip.m_StartX;
    float y0 = start.t.y;
    float y = root.t.y;
    if (clip.m_HeightFromFeet) {
        // The feet are relative to the root, so they are composed with it first. The lowest of the
        // three counts: a root at 1.0 with feet at -0.95 and -0.9 gives 0.05 if unrotated and
        // unscaled.
        y0 = std::min({y0, xformCompose(start, clip.m_LeftFootStartX).t.y, xformCompose(start, clip.m_RightFootStartX).t.y});
        y = std::min({y, xformCompose(root, leftFoot).t.y, xformCompose(root, rightFoot).t.y});
    }
    // The two flags act in turn: the first pins the height to the start, the second subtracts the
    // start. With y0 = 1 and y = 1.2, neither gives 1.2, the first alone 1, the second alone 0.2
    // and both 0, before the level is added. Position in xz and orientation follow the same
    // pattern.
    if (clip.m_LoopBlendPositionY) y = y0;
    if (clip.m_KeepOriginalPositionY) y -= y0;
    y += clip.m_Level;
    float x = root.t.x, z = root.t.z;
    if (clip.m_LoopBlendPositionXZ) x = start.t.x, z = start.t.z;
    if (clip.m_KeepOriginalPositionXZ) x -= start.t.x, z -= start.t.z;
    // Only the yaw goes into the motion; pitch and roll stay in the pose, which is later taken
    // relative to it.
    float4 q = QuatYaw(root.q);
    if (clip.m_LoopBlendOrientation) q = QuatYaw(start.q);
    if (clip.m_KeepOriginalOrientation) q = QuatMul(q, QuatConj(QuatYaw(start.q)));
    q = QuatNormalizeSafe(QuatMul(q, OrientationOffsetQ(clip.m_OrientationOffsetY)));
    return {{x, y, z, 0.0f}, q, root.s};
}

// The motion at a clip time: sampled, or derived from the sampled root (the feet only matter
// for the height from the feet).
xform MotionAt(const ClipMuscleConstant& clip, ClipMemory& memory, float time, const xform& root, bool motionCurves) {
    xform motion;
    if (motionCurves) {
        SampleMotionX(motion, clip, memory, time);
        return motion;
    }
    xform left, right;
    if (clip.m_HeightFromFeet) {
        SampleGoalX(left, clip, memory, time, kLeftFootGoal);
        SampleGoalX(right, clip, memory, time, kRightFootGoal);
    }
    return MotionFromRoot(clip, root, left, right);
}

}  // namespace ORVEX_FILE_ID
}  // namespace

bool HasMotionCurves(const ClipMuscleConstant& clip) {
    for (int slot = kMotionSlot; slot < kMotionSlot + kXformSlotCount; ++slot)
        if (clip.m_IndexArray.elements[size_t(slot)] != -1) return true;
    return false;
}

// Computes a times the inverse of b, so that composing the result with b leads back to a. The
// result is built in a local first, so out may be a or b.
void XformMulInverse(xform& out, const xform& a, const xform& b) {
    const float4 inverseScale = Reciprocal(b.s);
    const float4 inverseQ = QuatConj(b.q);
    const float4 back = QuatRotate(inverseQ, float4{} - b.t);
    const xform result{a.t + QuatRotate(a.q, a.s * inverseScale * back), QuatNormalizeSafe(QuatMul(a.q, inverseQ)), a.s * inverseScale};
    out = result;
}

void EvaluateHumanRootMotion(const ClipMuscleConstant& clip, const ClipLeafInput& input, const float* values, RootMotionRecord& motion,
                             HumanPose& pose, ClipMemory& memory) {
    using namespace ORVEX_FILE_ID;
    const float cycleOffset = input.m_CycleOffset + clip.m_CycleOffset;
    const auto clipTime = [&](float normalized, float* position) {
        return ComputeClipTime(normalized, clip.m_StartTime, clip.m_StopTime, cycleOffset, clip.m_LoopTime, input.m_Reverse, position,
                               nullptr);
    };
    float np = 0.0f, nc = 0.0f;
    const float tp = clipTime(input.m_PreviousTime, &np);
    const float tc = clipTime(input.m_Time, &nc);

    const bool motionCurves = HasMotionCurves(clip);
    // A mirrored input on a mirrored clip cancels out.
    const bool mirror = input.m_Mirror != clip.m_Mirror;
    xform stopRoot;
    // The delta pose leads from the clip's end back to its start, so the stop root is the start
    // times the delta's inverse. In one dimension, start 2 and delta -3 give stop 5.
    XformMulInverse(stopRoot, clip.m_StartX, clip.m_DeltaPose.m_RootX);

    HumanPoseFromValues(clip, values, pose);
    // Copied now because the loop blend below changes the pose's root.
    const xform root = pose.m_RootX;
    const auto goal = [&pose](int g) -> xform& { return pose.m_GoalArray.elements[size_t(g)].m_X; };

    xform mp, mc, start, stop;
    if (motionCurves) {
        SampleMotionX(mp, clip, memory, tp);
        SampleMotionX(mc, clip, memory, tc);
        start = clip.m_MotionStartX;
        stop = clip.m_MotionStopX;
    } else {
        // Without curves, all four motions go through the same derivation, so that their
        // differences are consistent.
        mp = MotionFromRoot(clip, motion.m_PrevRootX, motion.m_PrevLeftFootX, motion.m_PrevRightFootX);
        mc = MotionFromRoot(clip, root, goal(kLeftFootGoal), goal(kRightFootGoal));
        start = MotionFromRoot(clip, clip.m_StartX, clip.m_LeftFootStartX, clip.m_RightFootStartX);
        xform stopLeft, stopRight;
        XformMulInverse(stopLeft, clip.m_LeftFootStartX, DeltaGoal(clip, kLeftFootGoal));
        XformMulInverse(stopRight, clip.m_RightFootStartX, DeltaGoal(clip, kRightFootGoal));
        stop = MotionFromRoot(clip, stopRoot, stopLeft, stopRight);
    }

    const bool loopBlend = clip.m_LoopTime && clip.m_LoopBlend;
    const xform a = Relative(start, clip.m_StartX);
    const xform b = Relative(stop, stopRoot);
    // Composed onto the end root as seen from the end motion, this gives the start root as seen
    // from the start motion. Weighted with the normalized time, it makes the last frame meet the
    // first.
    xform correction = Relative(b, a);
    correction.s = kUnit;

    // The match target.
    const float targetTime = input.m_TargetTime;
    // 0 selects the motion, 1 the root and 2 to 5 the goals 0 to 3.
    const int32_t targetIndex = std::clamp(input.m_TargetIndex, 0, 5);
    float nt = 1.0f;
    float ttc = clip.m_StopTime;
    xform targetRoot = stopRoot, targetMotion;
    if (targetTime != 1.0f) {
        ttc = clipTime(targetTime, &nt);
        SampleRootX(targetRoot, clip, memory, ttc);
        targetMotion = MotionAt(clip, memory, ttc, targetRoot, motionCurves);
    } else {
        targetMotion = motionCurves ? clip.m_MotionStopX : MotionAt(clip, memory, ttc, stopRoot, false);
    }
    if (loopBlend) targetRoot = xformCompose(targetRoot, Weighted(correction, nt));
    xform target = targetIndex == 0 ? targetMotion : targetRoot;
    if (targetIndex >= 2) {
        // The result is mirrored at the end, so the goal of the other side is sampled: index 2 is
        // goal 0, or goal 1 when mirrored.
        const int g = mirror ? (targetIndex - 2) ^ 1 : targetIndex - 2;
        xform targetGoal;
        SampleGoalX(targetGoal, clip, memory, ttc, g);
        if (loopBlend) targetGoal = xformCompose(targetGoal, Weighted(DeltaGoal(clip, g), nt));
        target = xformCompose(targetRoot, targetGoal);
    }
    if (loopBlend && targetTime != 1.0f) {
        // Counts the cycle boundaries between now and the target. Without an offset, time 0.8 and
        // target 2.3 give 2 - 0 = 2, and the target is moved on by two whole cycles of motion.
        const int cycles = int(std::trunc(targetTime + cycleOffset) - std::trunc(input.m_Time + cycleOffset));
        const xform cycle = Relative(start, stop);
        for (int k = 0; k < cycles; ++k) target = xformCompose(xformCompose(targetMotion, cycle), Relative(targetMotion, target));
    }
    motion.m_TargetX = Relative(mc, target);

    // The loop-blend correction spreads the root's drift over the cycle.
    xform correctedRoot = root, previousRoot = motion.m_PrevRootX;
    xform previousLeft = motion.m_PrevLeftFootX, previousRight = motion.m_PrevRightFootX;
    if (loopBlend) {
        HumanPose local;
        HumanPoseWeight(local, clip.m_DeltaPose, nc);
        // This also changes the pose's root, but that is replaced below by the corrected root
        // relative to the motion.
        HumanPoseAdd(pose, pose, local);
        correctedRoot = xformCompose(root, Weighted(correction, nc));
        previousRoot = xformCompose(previousRoot, Weighted(correction, np));
        previousLeft = xformCompose(previousLeft, Weighted(DeltaGoal(clip, kLeftFootGoal), np));
        previousRight = xformCompose(previousRight, Weighted(DeltaGoal(clip, kRightFootGoal), np));
    }

    motion.m_MotionX = mc;
    pose.m_RootX = Relative(mc, correctedRoot);
    // The goals arrive relative to the root, so they are first composed with it and then seen from
    // the motion.
    for (int g = 0; g < kHumanGoalCount; ++g) goal(g) = Relative(mc, xformCompose(correctedRoot, goal(g)));
    // The previous feet are seen from the previous motion, not from the current one.
    motion.m_PrevLeftFootX = Relative(mp, xformCompose(Unscaled(previousRoot), previousLeft));
    motion.m_PrevRightFootX = Relative(mp, xformCompose(Unscaled(previousRoot), previousRight));

    motion.m_DX = xform();
    // A looping clip compares positions in the cycle, others the input times. When nothing moved,
    // the delta stays at its default.
    const bool still = clip.m_LoopTime ? nc == np : input.m_PreviousTime == input.m_Time;
    if (!still) {
        xform end = mc;
        // A jump of more than half a cycle is taken as a wrap, so a real step must be shorter.
        // Going from 0.9 to 0.1, the end is the stop motion followed by the way from the start to
        // 0.1; the other branch handles playing backwards.
        if (clip.m_LoopTime && std::fabs(nc - np) > 0.5f)
            end = nc < np ? xformCompose(stop, Relative(start, mc)) : xformCompose(start, Relative(stop, mc));
        xform delta = Relative(mp, end);
        // Dividing by w brings the rotation to the form (x, y, z, 1), where zeroing x and z leaves
        // only the turn about y. A w of 0 is replaced to avoid dividing by zero.
        const float w = delta.q.w == 0.0f ? 1e-6f : delta.q.w;
        const float inverse = Reciprocal(float4{w, 1.0f, 1.0f, 1.0f}).x;
        float4 v{delta.q.x * inverse, delta.q.y * inverse, delta.q.z * inverse, 1.0f};
        if (!motionCurves) {
            // Derived motion turns about y only, and axes pinned to the start must not move the
            // avatar. Motion curves keep their full delta.
            v.x = v.z = 0.0f;
            if (clip.m_LoopBlendPositionY) delta.t.y = 0.0f;
            if (clip.m_LoopBlendPositionXZ) delta.t.x = delta.t.z = 0.0f;
            if (clip.m_LoopBlendOrientation) v = {0.0f, 0.0f, 0.0f, 1.0f};
        }
        motion.m_DX = {delta.t, QuatNormalize(v), kUnit};
    }

    if (!mirror) return;
    HumanPoseMirror(pose);
    motion.m_DX = Mirrored(motion.m_DX);
    motion.m_TargetX = targetIndex < 2 ? Mirrored(motion.m_TargetX)
                                       : MirroredTurned(motion.m_TargetX, targetIndex < 4 ? kHalfTurnY : kHalfTurnZ);
    // The feet trade sides, so the left one is saved before it is overwritten.
    const xform oldLeft = motion.m_PrevLeftFootX;
    motion.m_PrevLeftFootX = MirroredTurned(motion.m_PrevRightFootX, kHalfTurnY);
    motion.m_PrevRightFootX = MirroredTurned(oldLeft, kHalfTurnY);
}

}  // namespace kinemar
