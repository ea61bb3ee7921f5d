/*
 * Turns a posed skeleton toward its look target and goals, working from the trunk outward: spine
 * and chest, neck and head, eyes, then the limb goals, then the rotations of the limb ends. A turn
 * is made on a global rotation and written back to the local pose, which is the result. Globals
 * below a turned bone are out of date until a chain is recomputed, so the order of turns and chain
 * updates matters. Goal rotations come last and use a separate workspace for the twist shift,
 * leaving the global pose readable meanwhile.
 */
#include "Runtime/Animator/HumanIKPass.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/LimbIK.h"
#include "Runtime/Animator/NodeAxes.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

// LookAtRotation looks along the negated axis: the head along -y of its frame, an eye along +x.
constexpr float4 kUpAxis{0.0f, 1.0f, 0.0f, 0.0f};
constexpr float4 kEyeAxis{-1.0f, 0.0f, 0.0f, 0.0f};
constexpr int kHips = 0, kSpine = 7, kChest = 8, kNeck = 9, kHead = 10, kLeftEye = 21, kRightEye = 22;

float4 Vector3(const float4& v) { return {v.x, v.y, v.z, 0.0f}; }

float Length(const float4& v) {
    // Zero is handled apart, since zero times the reciprocal root of zero is not a number.
    const float squared = Dot(v, v);
    return squared == 0.0f ? 0.0f : squared * ReciprocalSqrt(squared);
}

// The shortest arc from u to v, unnormalised; zero when undefined.
float4 Arc(const float4& u, const float4& v) {
    const float product = Dot(u, u) * Dot(v, v);
    const float4 axis = Cross(u, v);
    // Adding the product of the lengths to the dot product halves the angle without trigonometry:
    // for unit x and y the result is (0, 0, 1, 1), which normalises to 90 degrees about z.
    // Opposite vectors give zero.
    return {axis.x, axis.y, axis.z, Dot(u, v) + (product == 0.0f ? 0.0f : product * ReciprocalSqrt(product))};
}

float4 SafeNormalize(const float4& q) {
    const float squared = Dot(q, q);
    return squared > 0.0f ? ReciprocalSqrt(squared) * q : float4{0.0f, 0.0f, 0.0f, 1.0f};
}

// Borrows the caller's poses for one HumanIKPass call; target may be replaced by the clamped one
// before the first turn.
struct Pass {
    const Human& human;
    const Skeleton& skeleton;
    SkeletonPose& local;
    SkeletonPose& global;
    float4 target;

    int Node(int bone) const { return human.m_HumanBoneIndex.elements[size_t(bone)]; }
    const xform& Global(int bone) const { return global.m_X[uint32_t(Node(bone))]; }
    float4 HeadFrame() const { return AxesApplyPostQ(skeleton, Node(kHead), Global(kHead).q); }
    float4 Origin() const {
        const xform& head = Global(kHead);
        if (Node(kLeftEye) < 0 || Node(kRightEye) < 0) return Vector3(head.t);
        const SkeletonPose& rest = *human.m_SkeletonPose;
        // The eyes' rest translations are used as offsets in the head's space, so the look origin
        // follows the head but not the eyes' own turning. Without both eyes it is the head joint.
        const float4 eyes = 0.5f * (rest.m_X[uint32_t(Node(kLeftEye))].t + rest.m_X[uint32_t(Node(kRightEye))].t);
        return Vector3(head.t + QuatRotate(head.q, head.s * eyes));
    }
    void Look(int bone, float weight, const float4& origin, const float4& frame, const float4& axis) {
        const int node = Node(bone);
        float4 r;
        LookAtRotation(r, Vector3(global.m_X[uint32_t(node)].t), origin, frame, axis, target, {weight, weight, weight, weight});
        float4& q = global.m_X[uint32_t(node)].q;
        q = QuatNormalize(QuatMul(r, q));
        // Only this node's local rotation is rewritten. Nodes below keep their old globals until
        // Chain is run.
        GlobalToLocalChainRotation(skeleton, global, local, node, node);
    }
    void Chain(int bone, int stop) { LocalToGlobalChain(skeleton, local, global, Node(bone), Node(stop)); }
};

// The look target drawn into a soft cone about the head's present look direction.
float4 ClampedTarget(const Pass& pass, const float4& lookAt, float clamp) {
    const float4 origin = pass.Origin();
    const float4 d = lookAt - origin;
    // The present look direction, as long as the distance to the target, so that turning it lands
    // on a point at that distance.
    const float4 f = QuatRotate(pass.HeadFrame(), {0.0f, -Length(d), 0.0f, 0.0f});
    float4 q = SafeNormalize(Arc(f, d));
    // Keeps w, the cosine of half the angle, non-negative, so c is positive wherever it divides
    // below.
    if (q.w < 0.0f) q = -1.0f * q;
    // The cone's half angle is (1 - clamp) * 180 degrees: clamp 0.5 allows 90 degrees, where c is
    // cos 45, about 0.707. Beyond it the turn fades as the target moves further behind: at q.w =
    // 0, k is 1, w becomes 1 and the look stays straight ahead.
    const float c = std::cos((1.0f - clamp) * 180.0f * 0.0174532924f * 0.5f);
    if (c > q.w) {
        const float k = (c - q.w) / c;
        q = {q.x * (1.0f - k), q.y * (1.0f - k), q.z * (1.0f - k), c + (1.0f - c) * k};
    }
    const float4 v = Vector3(q);
    return origin + (2.0f * q.w * q.w - 1.0f) * f + 2.0f * Dot(v, f) * v + 2.0f * q.w * Cross(v, f);
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void LookAtRotation(float4& r, const float4& x, const float4& a, const float4& frame, const float4& axis, const float4& t,
                    const float4& weight) {
    using namespace ORVEX_FILE_ID;
    const float n = Length(t - a);
    // The point now looked at, taken at the target's distance from a. The arc is measured about x
    // instead, so with x and a apart one turn need not hit the target exactly.
    const float4 m = a - QuatRotate(frame, n * axis);
    const float4 arc = Arc(m - x, t - x);
    // Written as a negated test so that a not-a-number arc also yields the identity.
    if (!(Dot(arc, arc) > 0.0f)) {
        r = {0.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    const float4 r0 = QuatNormalize(arc);
    // Scaling only the vector part blends from no turn at 0 to the full turn at 1, though not
    // linearly: a 90 degree turn at weight 0.5 gives about 53 degrees.
    r = QuatNormalize({weight.x * r0.x, weight.x * r0.y, weight.x * r0.z, r0.w});
}

void ShiftLimbEndTwist(const Human& human, SkeletonPose& local, SkeletonPose& workspace, int middleBone, int endBone) {
    const Skeleton& skeleton = *human.m_Skeleton;
    const int a = human.m_HumanBoneIndex.elements[size_t(middleBone)];
    const int b = human.m_HumanBoneIndex.elements[size_t(endBone)];
    const int p = skeleton.m_Node[uint32_t(a)].m_ParentId;
    // The twist shift needs rotations only relative to the limb's parent, so that parent is
    // treated as unrotated.
    if (p >= 0) workspace.m_X[uint32_t(p)].q = {0.0f, 0.0f, 0.0f, 1.0f};
    const auto zero = [&](int node) {
        const int id = skeleton.m_Node[uint32_t(node)].m_AxesId;
        if (id < 0) return float4{0.0f, 0.0f, 0.0f, 1.0f};
        const Axes& axes = skeleton.m_AxesArray[uint32_t(id)];
        return QuatNormalize(QuatMul(axes.m_PreQ, QuatConj(axes.m_PostQ)));
    };
    LocalToGlobalChainRotation(skeleton, local, workspace, b, a);
    const float4 gB = workspace.m_X[uint32_t(b)].q;
    const float4 qA = local.m_X[uint32_t(a)].q;
    const float4 zA = zero(a);
    local.m_X[uint32_t(a)].q = zA;
    local.m_X[uint32_t(b)].q = zero(b);
    LocalToGlobalChainRotation(skeleton, local, workspace, b, a);
    const float4 hB = workspace.m_X[uint32_t(b)].q;
    // The middle rotation that would by itself bring the end to gB with the end at its zero pose.
    // TransferTwist then combines it with the original middle rotation qA.
    float4 m = QuatNormalize(QuatMul(QuatNormalize(QuatMul(gB, QuatConj(hB))), zA));
    TransferTwist(skeleton, qA, m, a);
    local.m_X[uint32_t(a)].q = m;
    LocalToGlobalChainRotation(skeleton, local, workspace, b, a);
    // Restoring the end's saved rotation and solving for its local one makes the end absorb the
    // middle's change; this also replaces the temporary zero pose set above.
    workspace.m_X[uint32_t(b)].q = gB;
    GlobalToLocalChainRotation(skeleton, workspace, local, b, b);
}

void GoalEndRotation(const Human& human, const float4& q, int goal, SkeletonPose& local, const SkeletonPose& global,
                     SkeletonPose& workspace) {
    const HumanLimb limb = GoalLimb(goal);
    const int n = human.m_HumanBoneIndex.elements[size_t(limb.end)];
    const int parent = human.m_Skeleton->m_Node[uint32_t(n)].m_ParentId;
    // The parent's global rotation must be current, as q is made local against it.
    local.m_X[uint32_t(n)].q = QuatNormalize(QuatMul(QuatConj(global.m_X[uint32_t(parent)].q), q));
    ShiftLimbEndTwist(human, local, workspace, limb.middle, limb.end);
}

void HumanIKPass(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& workspace) {
    using namespace ORVEX_FILE_ID;
    const Skeleton& skeleton = *human.m_Skeleton;
    const auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float clamp = unit(pose.m_LookAtWeight.x), body = unit(pose.m_LookAtWeight.y);
    const float head = unit(pose.m_LookAtWeight.z), eyes = unit(pose.m_LookAtWeight.w);
    Pass pass{human, skeleton, local, global, Vector3(pose.m_LookAtPosition)};
    if (clamp > 0.0f) pass.target = ClampedTarget(pass, Vector3(pose.m_LookAtPosition), clamp);

    const bool chest = pass.Node(kChest) >= 0;
    if (body > 0.0f) {
        // With a chest the spine takes half the weight and the chest then turns by the full weight
        // toward what remains.
        pass.Look(kSpine, chest ? 0.5f * body : body, Vector3(pass.Global(kHead).t), pass.HeadFrame(), kUpAxis);
        if (chest) {
            pass.Chain(kHead, kSpine);
            pass.Look(kChest, body, Vector3(pass.Global(kHead).t), pass.HeadFrame(), kUpAxis);
        }
    }
    if (head > 0.0f) {
        pass.Chain(kHead, kSpine);
        if (pass.Node(kNeck) >= 0) pass.Look(kNeck, 0.5f * head, pass.Origin(), pass.HeadFrame(), kUpAxis);
        // The head pivots at its joint but looks from between the eyes, so turning it moves the
        // origin; repeating closes in on the target. The squared weight applies each time: at 0.5
        // it is 0.25, and three rounds cover about 58% of a small angle.
        for (int i = 0; i < 3; ++i) {
            pass.Look(kHead, head * head, pass.Origin(), pass.HeadFrame(), kUpAxis);
            pass.Chain(kHead, kHead);
        }
    }
    if (eyes > 0.0f)
        for (int eye : {kLeftEye, kRightEye}) {
            if (pass.Node(eye) < 0) continue;
            // Brings the eye up to date with the trunk and head turns. An eye looks from its own
            // pivot, so one turn is enough.
            pass.Chain(eye, kSpine);
            pass.Look(eye, eyes, Vector3(pass.Global(eye).t), AxesApplyPostQ(skeleton, pass.Node(eye), pass.Global(eye).q), kEyeAxis);
        }

    SolveHumanGoals(human, pose, local, global);

    for (int g = 0; g < kHumanGoalCount; ++g) {
        const HumanGoal& goal = pose.m_GoalArray.elements[size_t(g)];
        if (!(goal.m_WeightR > 0.0f)) continue;
        const int n = pass.Node(GoalLimb(g).end);
        LocalToGlobalChain(skeleton, local, global, n, pass.Node(kHips));
        const float4 a = AxesApplyPostQ(skeleton, n, global.m_X[uint32_t(n)].q);
        // q and -q are the same rotation; picking the sign nearer to a keeps the blend on the
        // short way and away from a zero sum.
        const float4 wanted = std::signbit(Dot(a, goal.m_X.q)) ? -1.0f * goal.m_X.q : goal.m_X.q;
        const float4 r = QuatNormalize(a + unit(goal.m_WeightR) * (wanted - a));
        GoalEndRotation(human, AxesRemovePostQ(skeleton, n, r), g, local, global, workspace);
    }
}

}  // namespace kinemar
