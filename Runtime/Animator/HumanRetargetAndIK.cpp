// The second pass on a human rig: the mixed poses retargeted onto the human skeleton, the feet
// given their goals, the IK goals solved once per IK pass, and the avatar skeleton pose composed
// from the human one; and the conversions between skeleton poses and animated values.
#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/HumanIKPass.h"
#include "Runtime/Animator/HumanPoseApply.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Human bone indices of the limbs whose twist is spread.
constexpr int kLeftUpperLeg = 1, kRightUpperLeg = 2, kLeftLowerLeg = 3, kRightLowerLeg = 4, kLeftFoot = 5, kRightFoot = 6;
// In both blocks odd indices are left and even ones right, and a child's index is its parent's
// plus 2: 13, 15, 17 run down the left arm.
constexpr int kLeftUpperArm = 13, kRightUpperArm = 14, kLeftLowerArm = 15, kRightLowerArm = 16, kLeftHand = 17, kRightHand = 18;

// A bone counts as present only if its index names a node of the human skeleton. The sign is
// tested before the unsigned cast, which would turn -1 into a huge number.
bool HasBone(const Human& human, int bone) {
    const int32_t node = human.m_HumanBoneIndex.elements[size_t(bone)];
    return node >= 0 && uint32_t(node) < human.m_Skeleton->GetNodeCount();
}

// One positive weight is enough. When there is none, SolveIKGoals can skip both the global pose
// and the solver.
bool IKNeeded(const HumanPose& pose) {
    const float4& look = pose.m_LookAtWeight;
    if (look.x > 0.0f || look.y > 0.0f || look.z > 0.0f || look.w > 0.0f) return true;
    for (const HumanGoal& goal : pose.m_GoalArray.elements)
        if (goal.m_WeightT > 0.0f || goal.m_WeightR > 0.0f) return true;
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void RetargetAndPlaceFeet(const AvatarConstant& avatar, EvaluationOutput& output, AvatarMemory& memory, EvaluationScratch& scratch,
                          const ControllerConstant* controller) {
    if (controller == nullptr || !IsHumanRig(avatar)) return;
    const xform x = memory.m_AvatarX;
    HumanPose extra;
    // With a single layer no second pose is passed, so the goals come from the base pose; from two
    // layers on they come from the full pose.
    const bool withExtra = controller->m_LayerArray.m_Count >= 2;
    if (withExtra) {
        ConstructHumanPose(extra);
        // The full pose is also the work pose that HumanPoseApply writes, so its goals must be
        // saved before the call. The copy leaves out look-at and goal weights, which is why extra
        // is constructed first.
        HumanPoseCopy(extra, *output.m_FullHumanPose, false);
    }
    HumanPoseApply(*avatar.m_Human, *output.m_BaseHumanPose, withExtra ? &extra : nullptr, x, *output.m_FullHumanPose,
                   *scratch.m_HumanLocalPose, *scratch.m_HumanGlobalPose);
    if (!scratch.m_FeetIKRequested) return;
    // The feet are shifted only now because HumanPoseApply has just written the goals into the
    // full pose; an earlier shift would be overwritten.
    PlaceFootGoal(true, avatar, memory, output);
    PlaceFootGoal(false, avatar, memory, output);
}

void PlaceFootGoal(bool left, const AvatarConstant& avatar, const AvatarMemory& memory, EvaluationOutput& output) {
    HumanGoal& goal = output.m_FullHumanPose->m_GoalArray.elements[left ? 0 : 1];
    // Full weights make IKNeeded return true, so the next SolveIKGoals solves for this foot.
    goal.m_WeightT = 1.0f;
    goal.m_WeightR = 1.0f;
    const Human& human = *avatar.m_Human;
    const float k = left ? -1.0f : 1.0f;
    // The shift runs along the goal's own z axis, negative for the left foot and positive for the
    // right. With an unrotated goal, a scale of 1 and a spacing of 0.1, the left goal moves by
    // -0.1 in z, then times the avatar's scale.
    float4 offset = QuatRotate(goal.m_X.q, {0.0f, 0.0f, k * human.m_Scale * human.m_FeetSpacing, 0.0f});
    // Dropping y leaves the goal's height unchanged. The rest is not stretched back to full
    // length, so a tilted foot moves less sideways.
    offset.y = 0.0f;
    goal.m_X.t = goal.m_X.t + offset * memory.m_AvatarX.s;
}

void SolveIKGoals(const AvatarConstant& avatar, EvaluationOutput& output, AvatarMemory& memory, EvaluationScratch& scratch,
                  const ControllerConstant* controller) {
    if (controller == nullptr || !IsHumanRig(avatar)) return;
    HumanPose& pose = *output.m_FullHumanPose;
    SkeletonPose& local = *scratch.m_HumanLocalPose;
    // Node 0 takes the root even when no IK runs, because ComposeAvatarSkeletonPose later builds
    // on this local pose. It must be set before LocalToGlobal, which derives the other nodes from
    // it.
    local.m_X[0] = pose.m_RootX;
    if (ORVEX_FILE_ID::IKNeeded(pose)) {
        const Human& human = *avatar.m_Human;
        LocalToGlobal(*human.m_Skeleton, local, *scratch.m_HumanGlobalPose);
        HumanIKPass(human, pose, local, *scratch.m_HumanGlobalPose, *scratch.m_HumanIKPose);
    }
    // Stored after the solver has run, so that memory holds the goals as this pass leaves them.
    memory.m_LeftFootX = pose.m_GoalArray.elements[0].m_X;
    memory.m_RightFootX = pose.m_GoalArray.elements[1].m_X;
    // Clearing the weights uses up the requests: another call without new weights does not solve
    // again.
    pose.m_LookAtWeight = {0.0f, 0.0f, 0.0f, 0.0f};
    for (HumanGoal& goal : pose.m_GoalArray.elements) goal.m_WeightT = goal.m_WeightR = 0.0f;
}

void DistributeTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch) {
    using namespace ORVEX_FILE_ID;
    struct Limb {
        int parent, child;
        float factor;
    };
    // Upper bones come before lower ones because a split also turns the child back. The lower
    // leg's own split must start from the rotation that the upper leg's split left it.
    const Limb limbs[] = {{kLeftUpperLeg, kLeftLowerLeg, human.m_UpperLegTwist}, {kRightUpperLeg, kRightLowerLeg, human.m_UpperLegTwist},
                          {kLeftLowerLeg, kLeftFoot, human.m_LegTwist},          {kRightLowerLeg, kRightFoot, human.m_LegTwist},
                          {kLeftUpperArm, kLeftLowerArm, human.m_ArmTwist},      {kRightUpperArm, kRightLowerArm, human.m_ArmTwist},
                          {kLeftLowerArm, kLeftHand, human.m_ForeArmTwist},      {kRightLowerArm, kRightHand, human.m_ForeArmTwist}};
    for (const Limb& limb : limbs)
        if (HasBone(human, limb.parent) && HasBone(human, limb.child))
            TwistSplit(human, pose, scratch, limb.parent, limb.child, {limb.factor, limb.factor, limb.factor, limb.factor});
}

void ComposeAvatarSkeletonPose(const AvatarConstant& avatar, EvaluationOutput& output, const AvatarMemory& memory,
                               EvaluationScratch& scratch) {
    if (!IsHumanRig(avatar) || output.m_AvatarSkeletonPose == nullptr || avatar.m_HumanSkeletonIndexArray.empty()) return;
    const Human& human = *avatar.m_Human;
    const Skeleton& humanSkeleton = *human.m_Skeleton;
    const Skeleton& avatarSkeleton = *avatar.m_AvatarSkeleton;
    SkeletonPose& a = *scratch.m_HumanLocalPose;
    SkeletonPose& b = *scratch.m_HumanGlobalPose;
    SkeletonPose& o = *output.m_AvatarSkeletonPose;
    // The avatar node that stands for node 0 of the human skeleton; negative if there is none.
    const int h = avatar.m_HumanSkeletonIndexArray[0];
    // The twist is spread on a copy, so the human local pose stays as the IK left it. From here on
    // the global pose buffer holds local transforms, and the IK pose buffer serves as scratch.
    CopyPose(a, b);
    DistributeTwist(human, b, *scratch.m_HumanIKPose);
    // Starting from the avatar's default pose gives a value to nodes that have no human
    // counterpart.
    CopyPose(*avatar.m_AvatarSkeletonPose, o);
    o.m_X[0] = memory.m_AvatarX;
    if (h >= 0) {
        // Moves human node 1 from its own root to avatar node h without changing its place in
        // space. In one dimension: with the human root at 5 and node 1 at local 1, its global
        // place is 6; if node h lies at global 2, its new local value is 4.
        LocalToGlobalChain(avatarSkeleton, o, o, h, -1);
        if (humanSkeleton.GetNodeCount() > 1) LocalToGlobalChain(humanSkeleton, b, b, 1, 0);
        // Must be read before the next line turns o back to local transforms.
        b.m_X[0] = o.m_X[size_t(h)];
        GlobalToLocalChain(avatarSkeleton, o, o, h, -1);
        // The chain stops at node 1, so only that node is converted, against the global parent
        // just stored in node 0.
        if (humanSkeleton.GetNodeCount() > 1) GlobalToLocalChain(humanSkeleton, b, b, 1, 1);
        // Node 0 now takes the local transform of node h, so the final copy writes back to h what
        // it already holds.
        b.m_X[0] = o.m_X[size_t(h)];
    }
    CopyPoseToIndices(b, o, avatar.m_HumanSkeletonIndexArray.m_Count, avatar.m_HumanSkeletonIndexArray.begin());
}

void WriteBonesFromValues(const Skeleton& skeleton, const SkeletonPose& defaultPose, const ValueArray& values,
                          const SkeletonValueIndices* transformMap, SkeletonPose& pose, const int32_t* humanReverseIndex,
                          uint32_t firstNode) {
    const uint32_t count = std::min(skeleton.GetNodeCount(), pose.GetCount());
    for (uint32_t b = firstNode; b < count; ++b) {
        // Nodes that have a human counterpart belong to the human pose and are skipped; a null
        // reverse index writes them all.
        if (humanReverseIndex != nullptr && humanReverseIndex[b] != -1) continue;
        const SkeletonValueIndices& map = transformMap[b];
        const xform& fallback = defaultPose.m_X[b];
        xform& x = pose.m_X[b];
        // Each channel falls back on its own: a node with only a rotation curve keeps its default
        // position and scale.
        x.t = map.position != -1 ? values.m_PositionValues[size_t(map.position)] : fallback.t;
        x.q = map.rotation != -1 ? values.m_QuaternionValues[size_t(map.rotation)] : fallback.q;
        x.s = map.scale != -1 ? values.m_ScaleValues[size_t(map.scale)] : fallback.s;
    }
}

void WriteValuesFromPose(const Skeleton& skeleton, const SkeletonPose& pose, const SkeletonValueIndices* transformMap,
                         ValueArray& values) {
    const uint32_t count = std::min(skeleton.GetNodeCount(), pose.GetCount());
    for (uint32_t i = 0; i < count; ++i) {
        const SkeletonValueIndices& map = transformMap[i];
        // Unmapped channels have no slot, so nothing is written for them.
        if (map.position != -1) values.m_PositionValues[size_t(map.position)] = pose.m_X[i].t;
        if (map.rotation != -1) values.m_QuaternionValues[size_t(map.rotation)] = pose.m_X[i].q;
        if (map.scale != -1) values.m_ScaleValues[size_t(map.scale)] = pose.m_X[i].s;
    }
}

}  // namespace kinemar
