/*
 * Turns plain lists of bones and clip numbers into the records an animator reads: skeletons,
 * poses, generic and humanoid avatars, blend trees, conditions and transitions. Bones are matched
 * by index throughout, so one list must feed a skeleton, its pose and its axes in the same order,
 * and parents are indices into that list. The avatar builders assemble these parts, the humanoid
 * one after putting a root node above the bones it was given. Each record comes from the allocator
 * passed in, and nothing is freed here.
 */
#include "Tools/DataBuilder/AnimatorBlobBuild.h"

#include <cmath>

#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/StateMachine.h"

namespace { namespace ORVEX_FILE_ID {

using namespace AnimatorBuild;
using namespace kinemar;

// The vector must not be zero, since its length is the divisor; HumanAxes tests the bone direction
// before it gets here.
float4 Unit(const float4& v) { return (1.0f / std::sqrt(Dot(v, v))) * v; }

// The turn taking x onto `along` and z as near `side` as it goes.
float4 FrameAlong(const float4& along, const float4& side) {
    const float4 x = Unit(along);
    // Taking away the part of `side` that lies along x leaves z square to x. The two inputs must
    // not be parallel, or nothing is left to normalise.
    const float4 z = Unit(side - Dot(side, x) * x);
    // z cross x, in this order, keeps the frame right-handed; the swapped order would mirror it,
    // and no quaternion can hold a mirror.
    const float4 y = Cross(z, x);
    // The quaternion of the matrix whose columns are x, y and z, from its largest diagonal term.
    const float trace = x.x + y.y + z.z;
    // A trace of exactly 0 goes on to the branches below. With `along` +y and `side` +x, x is
    // (0,1,0), y is (0,0,1) and z is (1,0,0): all three diagonal terms are 0, the last branch runs
    // with s = 2, and the result is (0.5, 0.5, 0.5, 0.5).
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        return {(y.z - z.y) * s, (z.x - x.z) * s, (x.y - y.x) * s, 0.25f / s};
    }
    // From here on s is four times the component being solved for. With the trace at or below 0,
    // choosing the largest diagonal term keeps s at 2 or more, so the divisions stay well
    // conditioned.
    if (x.x > y.y && x.x > z.z) {
        const float s = 2.0f * std::sqrt(1.0f + x.x - y.y - z.z);
        return {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    }
    if (y.y > z.z) {
        const float s = 2.0f * std::sqrt(1.0f + y.y - x.x - z.z);
        return {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    }
    const float s = 2.0f * std::sqrt(1.0f + z.z - x.x - y.y);
    return {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
}

// Where bone `i`'s axis points in its own space: to its first child; a foot's forward along the
// foot, another leaf's on along its own bone.
float4 BoneDirection(const std::vector<Bone>& rig, size_t i) {
    // The first child in list order wins, so the order of the bones decides where a branching bone
    // such as the hips points. The result is an offset, not a unit vector.
    for (const Bone& child : rig)
        if (child.parent == int(i)) return child.position;
    // Only a foot without a child gets this far; one with a child has already returned that
    // child's offset.
    constexpr int kLeftFoot = 5, kRightFoot = 6;
    if (rig[i].human == kLeftFoot || rig[i].human == kRightFoot) return {0.0f, 0.0f, 1.0f, 0.0f};
    return rig[i].position;
}

// Per node of the human skeleton (its root first, which never turns by muscles): limits of every
// human node's axes, the hips carrying none of their own muscles. With `alongBones` each node's
// axes turn so that x (the twist) runs along its bone and z (the front-back swing) across the body.
std::vector<Axes> HumanAxes(const std::vector<Bone>& rig, bool alongBones) {
    std::vector<Axes> axes;
    for (size_t i = 0; i < rig.size(); ++i) {
        const Bone& bone = rig[i];
        Axes node;
        const float4 along = BoneDirection(rig, i);
        // A bone with no offset to follow has no direction to build a frame from, so it keeps the
        // default rotations, as do nodes with a negative human index.
        if (alongBones && bone.human >= 0 && Dot(along, along) > 0.0f) {
            // A bone within about 26 degrees of the x axis, such as an outstretched arm, takes z
            // as its side instead. For a bone along (1,0,0), a side of x would leave a zero vector
            // in FrameAlong.
            const bool acrossBody = std::fabs(along.x) > 0.9f * std::sqrt(Dot(along, along));
            node.m_PreQ = node.m_PostQ = FrameAlong(along, acrossBody ? float4{0.0f, 0.0f, 1.0f, 0.0f} : float4{1.0f, 0.0f, 0.0f, 0.0f});
        }
        // Zero reach covers the hips (0) and nodes outside the human (negative), closing their
        // limits to nothing. The others get x within 0.8, y within 0.48 and z within 0.4 either
        // way.
        const float reach = bone.human <= 0 ? 0.0f : 0.8f;
        node.m_Limit.m_Min = {-reach, -0.6f * reach, -0.5f * reach, 0.0f};
        node.m_Limit.m_Max = {reach, 0.6f * reach, 0.5f * reach, 0.0f};
        node.m_Length = std::sqrt(bone.position.x * bone.position.x + bone.position.y * bone.position.y);
        // Legs and arms swing then twist; the spine turns by angles.
        node.m_Type = bone.human >= 7 && bone.human <= 10 ? 3 : 1;
        // The search covers the whole path, so a bone below a left one is mirrored too when its
        // path names that parent.
        if (bone.path.find("Left") != std::string::npos) node.m_Sgn = {-1.0f, 1.0f, -1.0f, 1.0f};
        // One entry is added for each bone, even for those without muscles, because MakeSkeleton
        // uses the node's own index to find its axes.
        axes.push_back(node);
    }
    return axes;
}

// These are the same path hashes, in the same order, that MakeSkeleton stores as node IDs.
void FillSkeletonNames(AvatarConstant& avatar, const std::vector<Bone>& rig, Allocator& allocator) {
    std::vector<uint32_t> ids;
    for (const Bone& bone : rig) ids.push_back(Hash(bone.path));
    Fill(avatar.m_SkeletonNameIDArray, ids, allocator);
}

// Both hands are set here, while the skeleton and its pose are left to the caller.
Human* EmptyHuman(Allocator& allocator) {
    auto* human = memory::Construct<Human>(allocator);
    human->m_LeftHand.Set(memory::Construct<Hand>(allocator));
    human->m_RightHand.Set(memory::Construct<Hand>(allocator));
    return human;
}

}}  // namespace ::ORVEX_FILE_ID

namespace AnimatorBuild {

using namespace kinemar;

xform At(const float4& position) {
    xform x;
    x.t = position;
    return x;
}

// Without `axes`, every node gets -1 as its axes index. With a list shorter than the bones, the
// nodes past its end get -1: three axes for five bones give 0, 1, 2, -1, -1.
Skeleton* MakeSkeleton(const std::vector<Bone>& bones, Allocator& allocator, const std::vector<Axes>* axes) {
    auto* skeleton = memory::Construct<Skeleton>(allocator);
    std::vector<Node> nodes;
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < bones.size(); ++i) {
        nodes.push_back({bones[i].parent, axes != nullptr && i < axes->size() ? int32_t(i) : -1});
        ids.push_back(Hash(bones[i].path));
    }
    Fill(skeleton->m_Node, nodes, allocator);
    Fill(skeleton->m_ID, ids, allocator);
    if (axes != nullptr) Fill(skeleton->m_AxesArray, *axes, allocator);
    return skeleton;
}

// Each position is relative to the bone's parent, and the rest of the transform keeps its
// defaults.
SkeletonPose* MakePose(const std::vector<Bone>& bones, Allocator& allocator) {
    auto* pose = memory::Construct<SkeletonPose>(allocator);
    std::vector<xform> local;
    for (const Bone& bone : bones) local.push_back(At(bone.position));
    Fill(pose->m_X, local, allocator);
    return pose;
}

void NameBones(const std::vector<Bone>& bones, NameTable& tos) {
    for (const Bone& bone : bones) tos.emplace(Hash(bone.path), bone.path);
}

std::vector<Bone> UnderRoot(const std::vector<Bone>& bones) {
    std::vector<Bone> rig = {{"", -1, {}}};
    for (Bone bone : bones) {
        // Parents move by one to make room for the new root: a top bone's -1 becomes 0, which
        // hangs it from that root. Paths stay as they were, so their hashes do too.
        bone.parent += 1;
        rig.push_back(bone);
    }
    return rig;
}

// `rootMotionBone` must be a valid index into `bones`, as it is used unchecked to slice and index
// the list.
AvatarConstant* BuildGenericAvatar(const std::vector<Bone>& bones, int rootMotionBone, Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    auto* avatar = memory::Construct<AvatarConstant>(allocator);
    avatar->m_AvatarSkeleton.Set(MakeSkeleton(bones, allocator));
    avatar->m_AvatarSkeletonPose.Set(MakePose(bones, allocator));
    avatar->m_DefaultPose.Set(MakePose(bones, allocator));
    FillSkeletonNames(*avatar, bones, allocator);
    // A generic rig: a human without a skeleton.
    Human* human = EmptyHuman(allocator);
    // Default-constructed objects are set rather than leaving the pointers unset; no nodes or
    // transforms are filled in.
    human->m_Skeleton.Set(memory::Construct<Skeleton>(allocator));
    human->m_SkeletonPose.Set(memory::Construct<SkeletonPose>(allocator));
    avatar->m_Human.Set(human);
    // Root motion rides the chain from the root down to its bone.
    const std::vector<Bone> chain(bones.begin(), bones.begin() + rootMotionBone + 1);
    // The chain is the leading part of the list, so the bones before this one must be its
    // ancestors, parents first. For index 1 the chain holds bones 0 and 1, and its index array is
    // {0, 1}.
    avatar->m_RootMotionBoneIndex = rootMotionBone;
    avatar->m_RootMotionBoneX = At(bones[size_t(rootMotionBone)].position);
    avatar->m_RootMotionSkeleton.Set(MakeSkeleton(chain, allocator));
    avatar->m_RootMotionSkeletonPose.Set(MakePose(chain, allocator));
    std::vector<int32_t> chainIndices;
    for (int i = 0; i <= rootMotionBone; ++i) chainIndices.push_back(i);
    Fill(avatar->m_RootMotionSkeletonIndexArray, chainIndices, allocator);
    return avatar;
}

// `belowRoot` needs at least one bone, with the hips first, and each bone needs a human index that
// fits m_HumanBoneIndex.
AvatarConstant* BuildHumanoidAvatar(const std::vector<Bone>& belowRoot, Allocator& allocator, bool axesAlongBones) {
    using namespace ORVEX_FILE_ID;
    const std::vector<Bone> rig = UnderRoot(belowRoot);
    const std::vector<Axes> axes = HumanAxes(rig, axesAlongBones);
    auto* avatar = memory::Construct<AvatarConstant>(allocator);
    Skeleton* skeleton = MakeSkeleton(rig, allocator);
    avatar->m_AvatarSkeleton.Set(skeleton);
    avatar->m_AvatarSkeletonPose.Set(MakePose(rig, allocator));
    avatar->m_DefaultPose.Set(MakePose(rig, allocator));
    FillSkeletonNames(*avatar, rig, allocator);

    Human* human = EmptyHuman(allocator);
    Skeleton* humanSkeleton = MakeSkeleton(rig, allocator, &axes);
    human->m_Skeleton.Set(humanSkeleton);
    human->m_SkeletonPose.Set(MakePose(rig, allocator));
    // The stored index counts the added root, so the first bone given becomes node 1.
    for (size_t i = 0; i < belowRoot.size(); ++i) human->m_HumanBoneIndex.elements[size_t(belowRoot[i].human)] = int32_t(i + 1);
    // The first bone hangs straight from the root, so its local y is its height above it.
    human->m_Scale = belowRoot[0].position.y;
    Handle grip;
    grip.m_X = At({0.0f, -0.05f, 0.05f, 0.0f});
    grip.m_ParentHumanIndex = 17;
    grip.m_ID = Hash("RightGrip");
    Fill(human->m_Handles, {grip}, allocator);
    avatar->m_Human.Set(human);

    const uint32_t humanCount = humanSkeleton->GetNodeCount(), rigCount = skeleton->GetNodeCount();
    auto* map = memory::ConstructArray<int32_t>(allocator, humanCount);
    MapNodesByID(map, *humanSkeleton, *skeleton);
    avatar->m_HumanSkeletonIndexArray.Set(map, humanCount);
    // The inverse is computed from `map`, so that must be filled first. It has one entry per
    // avatar node, where `map` has one per human node.
    auto* reverse = memory::ConstructArray<int32_t>(allocator, rigCount);
    InvertNodeMap(reverse, map, *humanSkeleton, *skeleton);
    avatar->m_HumanSkeletonReverseIndexArray.Set(reverse, rigCount);
    return avatar;
}

BlendTreeNodeConstant* ClipLeaf(uint32_t clipID, uint32_t clipIndex, Allocator& allocator) {
    BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
    node->m_ClipID = clipID;
    node->m_ClipIndex = clipIndex;
    node->m_Duration = 1.0f;
    return node;
}

BlendTreeConstant* NodeTree(const std::vector<BlendTreeNodeConstant*>& nodes, Allocator& allocator) {
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    FillRecords(tree->m_NodeArray, nodes, allocator);
    return tree;
}

// The thresholds pair with the leaves by position, so the caller passes one for each leaf.
BlendTreeConstant* Blend1dTree(uint32_t parameterID, const std::vector<float>& thresholds, const std::vector<BlendTreeNodeConstant*>& leaves,
                               Allocator& allocator) {
    BlendTreeNodeConstant* root = CreateBlendTreeNodeConstant(allocator);
    root->m_BlendType = kBlend1d;
    root->m_BlendEventID = parameterID;
    std::vector<uint32_t> indices;
    // Children are named by their place in the node array. The root takes 0, so three leaves
    // become 1, 2 and 3, which holds only while the leaves follow it in this order below.
    for (size_t i = 0; i < leaves.size(); ++i) indices.push_back(uint32_t(i + 1));
    Fill(root->m_ChildIndices, indices, allocator);
    auto* data = memory::Construct<Blend1dDataConstant>(allocator);
    Fill(data->m_ChildThresholdArray, thresholds, allocator);
    root->m_Blend1dData.Set(data);
    std::vector<BlendTreeNodeConstant*> nodes = {root};
    nodes.insert(nodes.end(), leaves.begin(), leaves.end());
    return NodeTree(nodes, allocator);
}

BlendTreeConstant* SingleClipTree(uint32_t clipID, uint32_t clipIndex, Allocator& allocator) {
    BlendTreeConstant* tree = CreateSingleClipBlendTree(clipID, allocator);
    tree->m_NodeArray[0]->m_ClipIndex = clipIndex;
    return tree;
}

ConditionConstant* Condition(ConditionMode mode, uint32_t parameterID, float threshold, Allocator& allocator) {
    auto* condition = memory::Construct<ConditionConstant>(allocator);
    condition->m_ConditionMode = mode;
    condition->m_EventID = parameterID;
    condition->m_EventThreshold = threshold;
    // For an exit-time condition, the one `threshold` argument also serves as the exit time:
    // passing 0.75 sets both fields to 0.75. Other modes leave m_ExitTime at its default.
    if (mode == kConditionModeExitTime) condition->m_ExitTime = threshold;
    return condition;
}

TransitionConstant* Transition(uint32_t destination, float duration, bool atomic, const std::vector<ConditionConstant*>& conditions,
                               Allocator& allocator) {
    auto* transition = memory::Construct<TransitionConstant>(allocator);
    FillRecords(transition->m_ConditionConstantArray, conditions, allocator);
    transition->m_DestinationState = destination;
    transition->m_TransitionDuration = duration;
    transition->m_Atomic = atomic;
    return transition;
}

}  // namespace AnimatorBuild
