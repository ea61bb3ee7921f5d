#include "Tools/DataBuilder/AnimatorBlobBuild.h"

#include <cmath>

#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/StateMachine.h"

namespace { namespace ORVEX_FILE_ID {

using namespace AnimatorBuild;
using namespace kinemar;

// Per node of the human skeleton (its root first, which never turns by muscles): limits of every
// human node's axes, the hips carrying none of their own muscles.
std::vector<Axes> HumanAxes(const std::vector<Bone>& rig) {
    std::vector<Axes> axes;
    for (const Bone& bone : rig) {
        Axes node;
        const float reach = bone.human <= 0 ? 0.0f : 0.8f;
        node.m_Limit.m_Min = {-reach, -0.6f * reach, -0.5f * reach, 0.0f};
        node.m_Limit.m_Max = {reach, 0.6f * reach, 0.5f * reach, 0.0f};
        node.m_Length = std::sqrt(bone.position.x * bone.position.x + bone.position.y * bone.position.y);
        // Legs and arms swing then twist; the spine turns by angles.
        node.m_Type = bone.human >= 7 && bone.human <= 10 ? 3 : 1;
        if (bone.path.find("Left") != std::string::npos) node.m_Sgn = {-1.0f, 1.0f, -1.0f, 1.0f};
        axes.push_back(node);
    }
    return axes;
}

void FillSkeletonNames(AvatarConstant& avatar, const std::vector<Bone>& rig, Allocator& allocator) {
    std::vector<uint32_t> ids;
    for (const Bone& bone : rig) ids.push_back(Hash(bone.path));
    Fill(avatar.m_SkeletonNameIDArray, ids, allocator);
}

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
        bone.parent += 1;
        rig.push_back(bone);
    }
    return rig;
}

AvatarConstant* BuildGenericAvatar(const std::vector<Bone>& bones, int rootMotionBone, Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    auto* avatar = memory::Construct<AvatarConstant>(allocator);
    avatar->m_AvatarSkeleton.Set(MakeSkeleton(bones, allocator));
    avatar->m_AvatarSkeletonPose.Set(MakePose(bones, allocator));
    avatar->m_DefaultPose.Set(MakePose(bones, allocator));
    FillSkeletonNames(*avatar, bones, allocator);
    // A generic rig: a human without a skeleton.
    Human* human = EmptyHuman(allocator);
    human->m_Skeleton.Set(memory::Construct<Skeleton>(allocator));
    human->m_SkeletonPose.Set(memory::Construct<SkeletonPose>(allocator));
    avatar->m_Human.Set(human);
    // Root motion rides the chain from the root down to its bone.
    const std::vector<Bone> chain(bones.begin(), bones.begin() + rootMotionBone + 1);
    avatar->m_RootMotionBoneIndex = rootMotionBone;
    avatar->m_RootMotionBoneX = At(bones[size_t(rootMotionBone)].position);
    avatar->m_RootMotionSkeleton.Set(MakeSkeleton(chain, allocator));
    avatar->m_RootMotionSkeletonPose.Set(MakePose(chain, allocator));
    std::vector<int32_t> chainIndices;
    for (int i = 0; i <= rootMotionBone; ++i) chainIndices.push_back(i);
    Fill(avatar->m_RootMotionSkeletonIndexArray, chainIndices, allocator);
    return avatar;
}

AvatarConstant* BuildHumanoidAvatar(const std::vector<Bone>& belowRoot, Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    const std::vector<Bone> rig = UnderRoot(belowRoot);
    const std::vector<Axes> axes = HumanAxes(rig);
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
    for (size_t i = 0; i < belowRoot.size(); ++i) human->m_HumanBoneIndex.elements[size_t(belowRoot[i].human)] = int32_t(i + 1);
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

BlendTreeConstant* Blend1dTree(uint32_t parameterID, const std::vector<float>& thresholds, const std::vector<BlendTreeNodeConstant*>& leaves,
                               Allocator& allocator) {
    BlendTreeNodeConstant* root = CreateBlendTreeNodeConstant(allocator);
    root->m_BlendType = kBlend1d;
    root->m_BlendEventID = parameterID;
    std::vector<uint32_t> indices;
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
