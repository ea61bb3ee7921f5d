/*
 * Builds a skeleton's local pose from a human pose's muscle values, and measures the posed body to
 * place it. HumanPoseApply starts from the rest pose, folds muscles of absent bones into
 * neighbours, turns muscles into joint rotations and computes globals; from these, mass centre and
 * body orientation give the hips a placement relative to the root. A second pose, when given, then
 * supplies the goals and replaces the muscle rotations, while the hips keep the placement found
 * with the first. The root goes into node 0 last. TwistSplit is a separate step that passes part
 * of a bone's twist to its child.
 */
#include "Runtime/Animator/HumanPoseApply.h"

#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/NodeAxes.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

// Must match the order of the human bone index and of the muscle channel table; toes, eyes and jaw
// need no name here.
enum Bone {
    kHips = 0, kLeftUpperLeg, kRightUpperLeg, kLeftLowerLeg, kRightLowerLeg, kLeftFoot, kRightFoot, kSpine, kChest, kNeck, kHead,
    kLeftShoulder, kRightShoulder, kLeftUpperArm, kRightUpperArm, kLeftLowerArm, kRightLowerArm, kLeftHand, kRightHand,
};

int NodeOf(const Human& human, int bone) { return human.m_HumanBoneIndex.elements[size_t(bone)]; }
bool Mapped(const Human& human, int bone) { return NodeOf(human, bone) >= 0; }

float4 Vector3(const float4& v) { return {v.x, v.y, v.z, 0.0f}; }

float4 Normalize3(const float4& v) { return ReciprocalSqrt(Dot(v, v)) * v; }

// Moves muscles `from` onto `to` with a factor and clears them.
void Fold(HumanPose& pose, int to, int from, float factor) {
    float* muscles = pose.m_DoFArray.elements.data();
    // Adding keeps the receiving bone's own motion, and clearing the source makes a second fold
    // harmless.
    muscles[to] += factor * muscles[from];
    muscles[from] = 0.0f;
}

// The rotation of the frame with columns x, u, z, by the branch order of the body measure.
float4 FrameRotation(const float4& x, const float4& u, const float4& z) {
    // Picks the quaternion component that is computed as one plus non-negative terms, so it is at
    // least 1 and normalising never divides by something tiny. Unrotated axes give (0, 0, 0, 4);
    // half a turn about y gives (0, 4, 0, 0). The result is unnormalised.
    if (x.x >= 0.0f) {
        if (u.y + z.z >= 0.0f) return {u.z - z.y, z.x - x.z, x.y - u.x, 1.0f + x.x + u.y + z.z};
        return {1.0f + x.x - u.y - z.z, x.y + u.x, z.x + x.z, u.z - z.y};
    }
    if (u.y - z.z >= 0.0f) return {x.y + u.x, 1.0f - x.x + u.y - z.z, u.z + z.y, z.x - x.z};
    return {z.x + x.z, u.z + z.y, 1.0f - x.x - u.y + z.z, x.y - u.x};
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void HumanPoseFoldMissingBones(const Human& human, HumanPose& pose) {
    using namespace ORVEX_FILE_ID;
    if (!Mapped(human, kNeck))
        for (int i = 0; i < 3; ++i) Fold(pose, 9 + i, 6 + i, 1.0f);
    if (!Mapped(human, kChest))
        for (int i = 0; i < 3; ++i) Fold(pose, 0 + i, 3 + i, 1.0f);
    if (!Mapped(human, kLeftShoulder)) {
        // A shoulder passes on only part of its motion: a down-up value of 0.8 adds 0.12 to the
        // arm's, and a front-back value of 0.8 adds 0.225.
        Fold(pose, 36, 34, 0.15f);
        Fold(pose, 37, 35, 0.28125f);
    }
    if (!Mapped(human, kRightShoulder)) {
        Fold(pose, 45, 43, 0.15f);
        Fold(pose, 46, 44, 0.28125f);
    }
}

void HumanBoneToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local, int bone) {
    const int node = ORVEX_FILE_ID::NodeOf(human, bone);
    if (node < 0) return;
    const auto channel = [&](int c) {
        const int muscle = BoneMuscle(bone, c);
        return muscle < 0 ? 0.0f : pose.m_DoFArray.elements[size_t(muscle)];
    };
    // The table lists channels as z, y, x while the values are passed as x, y, z, hence the
    // reversed order. A lower leg has no y muscle and gets 0 there.
    AxesValuesToRotation(*human.m_Skeleton, local, {channel(2), channel(1), channel(0), 0.0f}, node);
}

void HandPoseToSkeleton(const Hand& hand, const Skeleton& skeleton, const HandPose& pose, SkeletonPose& local) {
    for (int f = 0; f < kFingerCount; ++f)
        for (int p = 0; p < kPhalangeCount; ++p) {
            // Nodes are stored three to a finger and muscles four: the middle finger's
            // intermediate phalanx (f = 2, p = 1) is node entry 7 and reads muscle 4 * 2 + 2 = 10.
            const int node = hand.m_HandBoneIndex.elements[size_t(kPhalangeCount * f + p)];
            if (node < 0) continue;
            const auto channel = [&](int c) {
                const int dof = PhalangeFingerDoF(p, c);
                return dof < 0 ? 0.0f : pose.m_DoFArray.elements[size_t(kFingerDoFCount * f + dof)];
            };
            AxesValuesToRotation(skeleton, local, {channel(2), channel(1), channel(0), 0.0f}, node);
        }
}

void HumanPoseToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local) {
    // Starts after the hips, which have no muscles; HumanPoseApply places them from the body
    // measure instead.
    for (int bone = 1; bone < kHumanBoneCount; ++bone) HumanBoneToSkeleton(human, pose, local, bone);
    if (human.m_HasLeftHand && !human.m_LeftHand.IsNull()) HandPoseToSkeleton(*human.m_LeftHand, *human.m_Skeleton, pose.m_LeftHandPose, local);
    if (human.m_HasRightHand && !human.m_RightHand.IsNull())
        HandPoseToSkeleton(*human.m_RightHand, *human.m_Skeleton, pose.m_RightHandPose, local);
}

// Approximates where a bone's mass sits from joint positions, mostly the midpoint to the next
// joint. The bone itself must be mapped, as must the limb joints read with it; only chest, neck
// and shoulders have a fallback here.
float4 HumanBoneMassPoint(const Human& human, const SkeletonPose& global, int bone) {
    using namespace ORVEX_FILE_ID;
    const auto p = [&](int b) { return Vector3(global.m_X[uint32_t(NodeOf(human, b))].t); };
    const auto mid = [&](int a, int b) { return 0.5f * (p(a) + p(b)); };
    constexpr float kThird = 0.33333334f;
    switch (bone) {
        case kHips: return kThird * (p(kLeftUpperLeg) + p(kRightUpperLeg) + p(kSpine));
        case kLeftUpperLeg: return mid(kLeftUpperLeg, kLeftLowerLeg);
        case kRightUpperLeg: return mid(kRightUpperLeg, kRightLowerLeg);
        case kLeftLowerLeg: return mid(kLeftLowerLeg, kLeftFoot);
        case kRightLowerLeg: return mid(kRightLowerLeg, kRightFoot);
        case kSpine:
            // Without a chest the spine stands for the whole trunk, so its point lies mostly
            // between the upper arms: with the spine at height 1.0 and the arms at 1.4 it is at
            // 1.36.
            return Mapped(human, kChest) ? mid(kSpine, kChest) : 0.1f * p(kSpine) + 0.45f * (p(kLeftUpperArm) + p(kRightUpperArm));
        case kChest:
            if (Mapped(human, kNeck) && Mapped(human, kLeftShoulder) && Mapped(human, kRightShoulder))
                return 0.25f * (p(kChest) + p(kNeck) + p(kLeftShoulder) + p(kRightShoulder));
            return kThird * (p(kChest) + p(kLeftUpperArm) + p(kRightUpperArm));
        case kNeck: return mid(kNeck, kHead);
        case kLeftShoulder: return mid(kLeftShoulder, kLeftUpperArm);
        case kRightShoulder: return mid(kRightShoulder, kRightUpperArm);
        case kLeftUpperArm: return mid(kLeftUpperArm, kLeftLowerArm);
        case kRightUpperArm: return mid(kRightUpperArm, kRightLowerArm);
        case kLeftLowerArm: return mid(kLeftUpperArm, kLeftHand);  // the upper arm, as the body model measures it
        case kRightLowerArm: return mid(kRightLowerArm, kRightHand);
        default: return p(bone);
    }
}

float4 HumanMassCenter(const Human& human, const SkeletonPose& global) {
    float4 sum;
    float mass = 0.0f;
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        // Unmapped bones add neither position nor mass, so dividing by the mass counted keeps them
        // from pulling the centre toward the origin.
        if (!ORVEX_FILE_ID::Mapped(human, bone)) continue;
        const float m = human.m_HumanBoneMass.elements[size_t(bone)];
        sum = sum + m * HumanBoneMassPoint(human, global, bone);
        mass += m;
    }
    if (!(mass > 0.0f)) return {};
    return Reciprocal(float4{mass, mass, mass, mass}) * sum;
}

// Derives the body's facing from the hip and shoulder joints alone, so bending the head or lower
// limbs leaves it unchanged. The result is relative to the resting root rotation.
float4 HumanBodyOrientation(const Human& human, const SkeletonPose& global) {
    using namespace ORVEX_FILE_ID;
    const auto p = [&](int b) { return Vector3(global.m_X[uint32_t(NodeOf(human, b))].t); };
    const float4 hips = 0.5f * (p(kLeftUpperLeg) + p(kRightUpperLeg));
    const float4 shoulders = 0.5f * (p(kLeftUpperArm) + p(kRightUpperArm));
    // Adding the hip and shoulder lines averages their directions, the wider one counting more, so
    // a twisted trunk faces between the two.
    const float4 right = (p(kRightUpperLeg) - p(kLeftUpperLeg)) + (p(kRightUpperArm) - p(kLeftUpperArm));
    const float4 up = shoulders - hips;
    const float4 resting = QuatConj(human.m_RootX.q);
    // Coinciding joints give no direction to normalise, so the resting value is returned.
    if (!(Dot(right, right) > 0.0f) || !(Dot(up, up) > 0.0f)) return resting;
    const float4 r = Normalize3(right);
    const float4 u = Normalize3(up);
    // The up direction is kept and the right one is made perpendicular to it. If the two are
    // parallel, z is zero and the test below falls back.
    const float4 z = Cross(r, u);
    const float4 x = Cross(u, z);
    const float4 frame = FrameRotation(x, u, z);
    if (!(Dot(z, z) > 0.0f) || !(Dot(frame, frame) > 0.0f)) return resting;
    return QuatNormalize(QuatMul(QuatNormalize(frame), resting));
}

void HumanPoseApply(const Human& human, const HumanPose& a, const HumanPose* b, const xform& x, HumanPose& work, SkeletonPose& local,
                    SkeletonPose& global) {
    using namespace ORVEX_FILE_ID;
    const float k = human.m_Scale;
    const HumanPose& goals = b != nullptr ? *b : a;
    HumanPoseCopy(work, a, false);
    xform root = a.m_RootX;
    // Pose translations are scaled to this human's size before x is applied, so x itself is not
    // scaled.
    root.t = k * root.t;
    work.m_RootX = xformCompose(x, root);
    const Skeleton& skeleton = *human.m_Skeleton;
    for (int g = 0; g < kHumanGoalCount; ++g) {
        xform goal = goals.m_GoalArray.elements[size_t(g)].m_X;
        goal.t = k * goal.t;
        goal = xformCompose(x, goal);
        if (g == kLeftFootGoal || g == kRightFootGoal) {
            const int node = NodeOf(human, g == kLeftFootGoal ? kLeftFoot : kRightFoot);
            const int axes = node >= 0 ? skeleton.m_Node[uint32_t(node)].m_AxesId : -1;
            if (axes >= 0) {
                const float length = skeleton.m_AxesArray[uint32_t(axes)].m_Length;
                // Moves a foot target back along its own x axis by the foot's axes length, so the
                // shift turns with the goal: length 0.1, unit scale and no rotation move it by
                // -0.1 in x.
                goal.t = goal.t + QuatRotate(goal.q, {-length * goal.s.x, 0.0f, 0.0f, 0.0f});
            }
        }
        work.m_GoalArray.elements[size_t(g)].m_X = goal;
    }

    // Translations, scales and unmapped nodes keep their rest values, since the muscle steps only
    // address mapped bones.
    CopyPose(*human.m_SkeletonPose, local);
    HumanPoseFoldMissingBones(human, work);
    HumanPoseToSkeleton(human, work, local);
    LocalToGlobal(skeleton, local, global);

    const int hips = NodeOf(human, kHips);
    if (hips >= 0) {
        const float4 centre = HumanMassCenter(human, global);
        const float4 inverse = QuatConj(HumanBodyOrientation(human, global));
        const xform& placed = global.m_X[uint32_t(hips)];
        // Undoing the measured centre and orientation puts the mass centre at the origin, facing
        // the neutral way. The root in node 0 then positions the body by its mass centre rather
        // than by its hips.
        local.m_X[uint32_t(hips)] = {QuatRotate(inverse, placed.t - centre), QuatNormalize(QuatMul(inverse, placed.q)), placed.s};
    }
    // Runs after the hips are placed, so the second pose's limbs do not shift the body. The copy
    // brings back muscles of absent bones, so they are folded again.
    if (b != nullptr) {
        HumanPoseCopy(work, *b, true);
        HumanPoseFoldMissingBones(human, work);
        HumanPoseToSkeleton(human, work, local);
    }
    // Done last because the hips were measured with the rest root. The global pose still dates
    // from before both changes, so it must be recomputed before HumanIKPass.
    local.m_X[0] = work.m_RootX;
}

void TwistSplit(const Human& human, SkeletonPose& local, SkeletonPose& global, int parentBone, int childBone, const float4& factor) {
    using namespace ORVEX_FILE_ID;
    const Skeleton& skeleton = *human.m_Skeleton;
    const int p = NodeOf(human, parentBone);
    const int c = NodeOf(human, childBone);
    const int above = skeleton.m_Node[uint32_t(p)].m_ParentId;
    // Only rotations relative to the node above matter here. This overwrites part of the global
    // pose, so callers must rebuild it before relying on it.
    if (above >= 0) global.m_X[uint32_t(above)].q = {0.0f, 0.0f, 0.0f, 1.0f};
    LocalToGlobalChainRotation(skeleton, local, global, c, p);
    // Saved before the parent changes, as the child must end with this same rotation.
    const float4 childGlobal = global.m_X[uint32_t(c)].q;
    const float4 original = local.m_X[uint32_t(p)].q;
    float4 values;
    AxesValuesFromRotation(values, skeleton, local, p);
    // factor.x is the share of twist the parent keeps: a value of 0.8 with factor 0.5 leaves 0.4.
    values.x *= factor.x;
    AxesValuesToRotation(skeleton, local, values, p);
    float4 twisted = local.m_X[uint32_t(p)].q;
    TransferTwist(skeleton, original, twisted, p);
    local.m_X[uint32_t(p)].q = twisted;
    LocalToGlobalChainRotation(skeleton, local, global, c, p);
    global.m_X[uint32_t(c)].q = childGlobal;
    // With its global rotation restored, the child's local rotation takes up the twist removed
    // from the parent.
    GlobalToLocalChainRotation(skeleton, global, local, c, c);
}

}  // namespace kinemar
