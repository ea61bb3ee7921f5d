/*
 * Moves the limbs of a humanoid pose to their goals by changing local rotations and, when
 * stretching, local translations. For each weighted goal the limb's global chain is refreshed, the
 * limb is stretched if the target is near full reach, and then the middle joint is bent to the
 * right distance before the top joint swings the end into line. Local and global poses are kept
 * side by side: measurements are taken in global space, results end up in the local pose, and the
 * chain has to be recomputed between steps that depend on each other. Twist spreading is a
 * separate pass over a fixed table of bone pairs.
 */
#include "Runtime/Animator/LimbIK.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/HumanPoseApply.h"
#include "Runtime/Animator/NodeAxes.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

// Indexed by goal: two legs, then two arms. The numbers are human bones, which m_HumanBoneIndex
// turns into skeleton nodes.
constexpr HumanLimb kGoalLimbs[kHumanGoalCount] = {{1, 3, 5}, {2, 4, 6}, {13, 15, 17}, {14, 16, 18}};

// Zero is handled apart, since its reciprocal square root is not finite.
float Length(const float4& v) {
    const float squared = Dot(v, v);
    return squared == 0.0f ? 0.0f : squared * ReciprocalSqrt(squared);
}

// w is cleared so that the four-component dot products below measure x, y and z alone.
float4 Position(const SkeletonPose& pose, int node) {
    const float4& t = pose.m_X[uint32_t(node)].t;
    return {t.x, t.y, t.z, 0.0f};
}

// o + w (±p - o), on o's hemisphere, normalised.
float4 Towards(const float4& o, const float4& p, float w) {
    // p is negated when it lies on the other hemisphere, so the blend takes the shorter way round.
    const float4 near = std::signbit(Dot(o, p)) ? -1.0f * p : p;
    return QuatNormalize(o + w * (near - o));
}

// Turns a node in global space by r and takes its new local rotation.
void TurnGlobal(const Skeleton& skeleton, SkeletonPose& local, SkeletonPose& global, int node, const float4& r) {
    // Updates this node alone: nodes below it keep their old global transforms until
    // LocalToGlobalChain runs.
    float4& q = global.m_X[uint32_t(node)].q;
    q = QuatNormalize(QuatMul(r, q));
    GlobalToLocalChain(skeleton, global, local, node, node);
}

// Law of cosines: the angle between sides a and b opposite a side of squared length c2. For a = b
// = 1, c2 = 2 gives 90 degrees; c2 = 9, out of reach, gives -3.5, clamped to -1, and so a straight
// limb. a and b must be above 0.
float Angle(float a, float b, float c2) {
    return std::acos(std::clamp((a * a + b * b - c2) / (2.0f * a * b), -1.0f, 1.0f));
}

struct TwistStep {
    int parent, child;
    float Human::*factor;
};
// In each limb the lower pair comes before the upper one, and DistributeLimbTwist keeps that
// order.
constexpr TwistStep kTwistSteps[] = {
    {15, 17, &Human::m_ForeArmTwist}, {13, 15, &Human::m_ArmTwist}, {16, 18, &Human::m_ForeArmTwist}, {14, 16, &Human::m_ArmTwist},
    {3, 5, &Human::m_LegTwist},       {1, 3, &Human::m_UpperLegTwist}, {4, 6, &Human::m_LegTwist},    {2, 4, &Human::m_UpperLegTwist},
};

}  // namespace ORVEX_FILE_ID
}  // namespace

HumanLimb GoalLimb(int goal) { return ORVEX_FILE_ID::kGoalLimbs[goal]; }

void StretchLimb(const Skeleton&, int top, int middle, int end, const float4& target, const float4& stretch, SkeletonPose& local,
                 SkeletonPose& global) {
    using namespace ORVEX_FILE_ID;
    const float s = stretch.x;
    const float4 a = Position(global, top), b = Position(global, middle), c = Position(global, end);
    const float reach = Length(b - a) + Length(c - b);
    // Written as negated comparisons so that NaN returns here too.
    if (!(reach > 0.0f) || !(s > 0.0f)) return;
    const float r = Length(float4{target.x, target.y, target.z, 0.0f} - a) / reach;
    if (!(r > 1.0f - s)) return;
    // Stretching sets in at 1 - s of the reach and grows with the square. With s = 0.1: nothing at
    // 0.9, a factor of 1.025 at 1.0 and the full 1.1 from 1.1 on.
    const float x = std::clamp((r - (1.0f - s)) / (2.0f * s), 0.0f, 1.0f);
    const float f = 1.0f + s * x * x;
    // Only local translations change; the caller must refresh the global chain before solving.
    local.m_X[uint32_t(middle)].t = f * local.m_X[uint32_t(middle)].t;
    local.m_X[uint32_t(end)].t = f * local.m_X[uint32_t(end)].t;
}

void SolveLimb(const Skeleton& skeleton, int top, int middle, int end, const HumanGoal& goal, float weight, SkeletonPose& local,
               SkeletonPose& global) {
    using namespace ORVEX_FILE_ID;
    // Kept from before the solve: the weighted blends below start from these.
    const float4 savedTop = local.m_X[uint32_t(top)].q;
    const float4 savedMiddle = local.m_X[uint32_t(middle)].q;

    float4 values;
    AxesValuesFromRotation(values, skeleton, local, middle);
    // The middle joint keeps its x value, loses y and has z reduced to 0.9 before the bend is
    // measured; the chain is then refreshed, as the measuring reads global positions.
    AxesValuesToRotation(skeleton, local, values * float4{1.0f, 0.0f, 0.9f, 0.0f}, middle);
    LocalToGlobalChain(skeleton, local, global, end, middle);

    const float4 target{goal.m_X.t.x, goal.m_X.t.y, goal.m_X.t.z, 0.0f};
    {
        const float4 a = Position(global, top), b = Position(global, middle), c = Position(global, end);
        const float upper = Length(b - a), lower = Length(c - b);
        const float4 axis = Cross(b - a, c - b);
        if (upper > 0.0f && lower > 0.0f && Dot(axis, axis) > 0.0f) {
            // Half the difference between the present and the needed angle, because a quaternion
            // takes the half angle. With both segments 1 long, a joint at 120 degrees and a target
            // needing 90 give h = 15, a turn of 30.
            const float h = 0.5f * (Angle(upper, lower, Dot(c - a, c - a)) - Angle(upper, lower, Dot(target - a, target - a)));
            const float4 n = ReciprocalSqrt(Dot(axis, axis)) * axis;
            TurnGlobal(skeleton, local, global, middle, {n.x * std::sin(h), n.y * std::sin(h), n.z * std::sin(h), std::cos(h)});
        }
    }
    // Weight 0 gives the saved rotation back. The chain is refreshed so that the swing starts from
    // where the weighted bend really left the end.
    local.m_X[uint32_t(middle)].q = Towards(savedMiddle, local.m_X[uint32_t(middle)].q, weight);
    LocalToGlobalChain(skeleton, local, global, end, middle);

    const float4 a = Position(global, top);
    const float4 u = Position(global, end) - a, v = target - a;
    const float lengths = Dot(u, u) * Dot(v, v);
    const float4 axis = Cross(u, v);
    // The shortest turn from u to v, as cross product and |u||v| + u·v, before normalising.
    // Perpendicular unit vectors give w = 1 and so 90 degrees. Opposite vectors or a zero length
    // give all zeros, which the next test skips.
    const float4 arc{axis.x, axis.y, axis.z, (lengths == 0.0f ? 0.0f : lengths * ReciprocalSqrt(lengths)) + Dot(u, v)};
    if (Dot(arc, arc) > 0.0f) TurnGlobal(skeleton, local, global, top, QuatNormalize(arc));
    // The share of the old top rotation falls off fast: weight 0.5 keeps 0.0625 of it, weight 1
    // none. This last blend writes the local pose alone, so the limb's global transforms are out
    // of date on return.
    const float k = std::pow(1.0f - weight, 4.0f);
    local.m_X[uint32_t(top)].q = Towards(local.m_X[uint32_t(top)].q, savedTop, k);
}

void SolveHumanGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global) {
    const Skeleton& skeleton = *human.m_Skeleton;
    for (int g = 0; g < kHumanGoalCount; ++g) {
        const HumanGoal& goal = pose.m_GoalArray.elements[size_t(g)];
        if (!(goal.m_WeightT > 0.0f)) continue;
        const HumanLimb limb = GoalLimb(g);
        const int top = human.m_HumanBoneIndex.elements[size_t(limb.top)];
        const int middle = human.m_HumanBoneIndex.elements[size_t(limb.middle)];
        const int end = human.m_HumanBoneIndex.elements[size_t(limb.end)];
        // A negative index means the rig has no such bone; the goal is skipped.
        if (top < 0 || middle < 0 || end < 0) continue;
        // Starts from human bone 0, because an earlier goal may have left global transforms that
        // no longer match the local pose.
        LocalToGlobalChain(skeleton, local, global, end, human.m_HumanBoneIndex.elements[0]);
        const float c = std::clamp(goal.m_WeightT, 0.0f, 1.0f);
        const float4& endT = global.m_X[uint32_t(end)].t;
        // The stretch sees a target moved by the weight; SolveLimb gets the whole goal and applies
        // the weight itself.
        const float4 target = endT + c * (goal.m_X.t - endT);
        const float stretch = c * (g < kLeftHandGoal ? human.m_LegStretch : human.m_ArmStretch);
        StretchLimb(skeleton, top, middle, end, target, {stretch, stretch, stretch, stretch}, local, global);
        LocalToGlobalChain(skeleton, local, global, end, top);
        SolveLimb(skeleton, top, middle, end, goal, goal.m_WeightT, local, global);
    }
}

void DistributeLimbTwist(const Human& human, SkeletonPose& local, SkeletonPose& global) {
    for (const ORVEX_FILE_ID::TwistStep& step : ORVEX_FILE_ID::kTwistSteps) {
        const float f = human.*step.factor;
        TwistSplit(human, local, global, step.parent, step.child, {f, f, f, f});
    }
}

}  // namespace kinemar
