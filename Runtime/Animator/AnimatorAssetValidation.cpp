#include "Runtime/Animator/AnimatorAssetValidation.h"

#include <cmath>
#include <vector>

#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Animator/ControllerConstant.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr uint32_t kTransitionIdentifierRange = 20000;
// Far deeper than any rig: a bone's chain to the root is composed one call per level, on the
// evaluating thread's stack.
constexpr uint32_t kMaxSkeletonDepth = 1024;

// Every entry -1 or below the count.
template <class Indices>
bool IndicesWithin(const Indices& indices, uint32_t count) {
    for (int32_t index : indices)
        if (index < -1 || (index >= 0 && uint32_t(index) >= count)) return false;
    return true;
}

// A pose, where there is one, has one transform per node of its skeleton.
bool PoseFits(const OffsetPtr<SkeletonPose>& pose, uint32_t nodes) { return pose.IsNull() || pose->GetCount() == nodes; }

// The bones a human rig always maps, which its evaluation reads without a test: the hips, the
// legs and feet, the spine, the head, the arms and hands.
constexpr int kRequiredHumanBones[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 13, 14, 15, 16, 17, 18};

std::string ValidateHuman(const Human& human) {
    // The scale multiplies the root motion that the avatar's place adds up, which would keep it.
    if (!std::isfinite(human.m_Scale)) return "the human scale is no finite number";
    if (!human.m_Skeleton.IsNull()) {
        std::string skeleton = ValidateSkeleton(*human.m_Skeleton);
        if (!skeleton.empty()) return "human " + skeleton;
    }
    const uint32_t nodes = human.m_Skeleton.IsNull() ? 0 : human.m_Skeleton->GetNodeCount();
    if (!PoseFits(human.m_SkeletonPose, nodes)) return "the human pose does not match the human skeleton";
    if (!IndicesWithin(human.m_HumanBoneIndex.elements, nodes)) return "a human bone names a node the human skeleton lacks";
    if (nodes != 0)
        for (int bone : kRequiredHumanBones)
            if (human.m_HumanBoneIndex.elements[size_t(bone)] < 0) return FormatString("the human lacks its bone %d", bone);
    if (!IndicesWithin(human.m_ColliderIndex.elements, human.m_ColliderArray.m_Count)) return "a human bone names a missing collider";
    for (const OffsetPtr<Hand>* hand : {&human.m_LeftHand, &human.m_RightHand})
        if (!hand->IsNull() && !IndicesWithin((*hand)->m_HandBoneIndex.elements, nodes)) return "a hand bone names a missing node";
    return {};
}

// The parameter an ID names, read from the array of a kind, lies inside that array.
bool ParameterFits(const ValueArrayConstant* values, uint32_t id, uint32_t ValueCounts::*kind) {
    const int32_t found = FindValueIndex(values, id);
    return found < 0 || values->m_ValueArray[uint32_t(found)].m_Index < CountValues(*values).*kind;
}

std::string ValidateConditions(const TransitionConstant& transition, const ValueArrayConstant* values) {
    for (const OffsetPtr<ConditionConstant>& condition : transition.m_ConditionConstantArray) {
        uint32_t ValueCounts::*kind = nullptr;
        switch (condition->m_ConditionMode) {
            case kConditionModeIf:
            case kConditionModeIfNot: kind = &ValueCounts::bools; break;
            case kConditionModeEquals:
            case kConditionModeNotEqual: kind = &ValueCounts::ints; break;
            default: break;
        }
        if (kind != nullptr && !ParameterFits(values, condition->m_EventID, kind))
            return FormatString("a condition reads parameter %08x outside its values", condition->m_EventID);
    }
    return {};
}

std::string ValidateBlendTree(const BlendTreeConstant& tree, const ValueArrayConstant* values) {
    const uint32_t nodeCount = tree.m_NodeArray.m_Count;
    // A tree: every node after its one parent.
    std::vector<bool> parented(nodeCount, false);
    for (uint32_t i = 0; i < nodeCount; ++i) {
        const BlendTreeNodeConstant& node = *tree.m_NodeArray[i];
        const uint32_t children = node.m_ChildIndices.m_Count;
        for (uint32_t child : node.m_ChildIndices) {
            if (child <= i || child >= nodeCount) return FormatString("blend tree node %u names child %u out of order", i, child);
            if (parented[child]) return FormatString("blend tree node %u has a second parent", child);
            parented[child] = true;
        }
        // An infinite duration times a missing clip's length of 0, or a timing weight of 0, is no
        // number, which the state's time would keep. An infinite cycle offset holds the clip at its
        // start, and against the state's of the other sign gives a clip time of no number.
        if (node.IsLeaf() && (!std::isfinite(node.m_Duration) || !std::isfinite(node.m_CycleOffset)))
            return FormatString("blend tree leaf %u has a duration or a cycle offset that is no finite number", i);
        if (children == 0) continue;
        if (!ParameterFits(values, node.m_BlendEventID, &ValueCounts::floats) ||
            (node.m_BlendType != kBlend1d && !ParameterFits(values, node.m_BlendEventYID, &ValueCounts::floats)))
            return FormatString("blend tree node %u reads a parameter outside the float values", i);
        if (node.m_BlendType == kBlend1d) {
            if (node.m_Blend1dData.IsNull() || node.m_Blend1dData->m_ChildThresholdArray.m_Count != children)
                return FormatString("blend tree node %u has %u children but not as many thresholds", i, children);
        } else if (node.m_BlendType <= kBlend2dFreeformCartesian) {
            if (node.m_Blend2dData.IsNull()) return FormatString("blend tree node %u has no 2-D data", i);
            const Blend2dDataConstant& data = *node.m_Blend2dData;
            const uint64_t pairs = uint64_t(children) * children;
            if (data.m_ChildPositionArray.m_Count != children || data.m_ChildMagnitudeArray.m_Count != children ||
                data.m_ChildNeighborListArray.m_Count != children || data.m_ChildPairVectorArray.m_Count != pairs ||
                data.m_ChildPairAvgMagInvArray.m_Count != pairs)
                return FormatString("blend tree node %u has 2-D arrays that do not match its %u children", i, children);
            for (const MotionNeighborList& list : data.m_ChildNeighborListArray)
                for (uint32_t neighbor : list.m_NeighborArray)
                    if (neighbor >= children) return FormatString("blend tree node %u names neighbour %u", i, neighbor);
        }
    }
    return {};
}

std::string ValidateTransitions(const BlobArray<OffsetPtr<TransitionConstant>>& transitions, uint32_t stateCount,
                                const ValueArrayConstant* values) {
    if (transitions.m_Count >= kTransitionIdentifierRange) return "a state has more transitions than identifiers";
    for (const OffsetPtr<TransitionConstant>& transition : transitions) {
        if (transition->m_DestinationState >= stateCount)
            return FormatString("a transition leads to state %u of %u", transition->m_DestinationState, stateCount);
        // The blend's progress steps by the duration's inverse: below 0 it runs backwards, at an
        // infinity it stands, and either way the transition never ends.
        if (!std::isfinite(transition->m_TransitionDuration) || transition->m_TransitionDuration < 0.0f)
            return "a transition has a duration that is negative or no finite number";
        // The destination starts at the offset, and at an infinity or no number its time stays
        // there: no exit time is ever crossed, so the state is never left.
        if (!std::isfinite(transition->m_TransitionOffset)) return "a transition has an offset that is no finite number";
        std::string error = ValidateConditions(*transition, values);
        if (!error.empty()) return error;
    }
    return {};
}

std::string ValidateState(const StateConstant& state, uint32_t stateCount, uint32_t motionSetCount, const ValueArrayConstant* values) {
    if (state.m_BlendTreeConstantIndexArray.m_Count != state.m_LeafInfoArray.m_Count)
        return FormatString("state %08x stores %u blend tree indices but %u leaf lists", state.m_PathID,
                            state.m_BlendTreeConstantIndexArray.m_Count, state.m_LeafInfoArray.m_Count);
    if (state.GetMotionSetCount() != motionSetCount)
        return FormatString("state %08x has %u motion sets of its machine's %u", state.m_PathID, state.GetMotionSetCount(), motionSetCount);
    // The speed divides the state's clock and the cycle offset moves its clips: one that is no
    // number would stay in their times for good.
    if (std::isnan(state.m_Speed) || !std::isfinite(state.m_CycleOffset))
        return FormatString("state %08x has a speed that is no number or a cycle offset that is no finite number", state.m_PathID);
    if (!IndicesWithin(state.m_BlendTreeConstantIndexArray, state.m_BlendTreeConstantArray.m_Count))
        return FormatString("state %08x names a missing blend tree", state.m_PathID);
    for (const OffsetPtr<BlendTreeConstant>& tree : state.m_BlendTreeConstantArray) {
        std::string error = ValidateBlendTree(*tree, values);
        if (!error.empty()) return error;
    }
    return ValidateTransitions(state.m_TransitionConstantArray, stateCount, values);
}

std::string ValidateStateMachine(const StateMachineConstant& machine, const ValueArrayConstant* values) {
    const uint32_t stateCount = machine.m_StateConstantArray.m_Count;
    if (stateCount != 0 && machine.m_DefaultState >= stateCount)
        return FormatString("the default state %u is not one of %u", machine.m_DefaultState, stateCount);
    if (stateCount >= kTransitionIdentifierRange) return "a state machine has more states than identifiers";
    for (const OffsetPtr<StateConstant>& state : machine.m_StateConstantArray) {
        std::string error = ValidateState(*state, stateCount, machine.m_MotionSetCount, values);
        if (!error.empty()) return error;
    }
    return ValidateTransitions(machine.m_AnyStateTransitionConstantArray, stateCount, values);
}

bool HasBaseLayer(const ControllerConstant& controller, uint32_t machine) {
    for (const OffsetPtr<LayerConstant>& layer : controller.m_LayerArray)
        if (layer->m_StateMachineIndex == machine && layer->m_StateMachineMotionSetIndex == 0) return true;
    return false;
}

std::string ValidateValues(const ValueArrayConstant& values, const ValueArray& defaults) {
    const ValueCounts counts = CountValues(values);
    for (const ValueConstant& value : values.m_ValueArray) {
        const uint32_t* count = counts.Of(value.m_Type);
        if (count != nullptr && value.m_Index >= *count)
            return FormatString("parameter %08x has index %u of %u", value.m_ID, value.m_Index, *count);
    }
    if (defaults.m_BoolValues.m_Count < counts.bools || defaults.m_IntValues.m_Count < counts.ints ||
        defaults.m_FloatValues.m_Count < counts.floats || defaults.m_PositionValues.m_Count < counts.positions ||
        defaults.m_QuaternionValues.m_Count < counts.quaternions || defaults.m_ScaleValues.m_Count < counts.scales)
        return "the default values are fewer than the parameters";
    return {};
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

std::string ValidateSkeleton(const Skeleton& skeleton) {
    const uint32_t count = skeleton.GetNodeCount();
    if (skeleton.m_ID.m_Count != count) return FormatString("skeleton has %u nodes but %u node IDs", count, skeleton.m_ID.m_Count);
    std::vector<uint32_t> depth(count, 0);
    for (uint32_t i = 0; i < count; ++i) {
        const Node& node = skeleton.m_Node[i];
        // The root first, every parent before its children.
        if (i == 0 ? node.m_ParentId != -1 : (node.m_ParentId < 0 || uint32_t(node.m_ParentId) >= i))
            return FormatString("skeleton node %u has parent %d", i, node.m_ParentId);
        if (node.m_AxesId < -1 || (node.m_AxesId >= 0 && uint32_t(node.m_AxesId) >= skeleton.m_AxesArray.m_Count))
            return FormatString("skeleton node %u names axes %d", i, node.m_AxesId);
        if (i != 0 && (depth[i] = depth[uint32_t(node.m_ParentId)] + 1) > ORVEX_FILE_ID::kMaxSkeletonDepth)
            return FormatString("skeleton node %u lies deeper than %u levels", i, ORVEX_FILE_ID::kMaxSkeletonDepth);
    }
    return {};
}

std::string ValidateAvatarConstant(const AvatarConstant& avatar) {
    for (const OffsetPtr<Skeleton>* skeleton : {&avatar.m_AvatarSkeleton, &avatar.m_RootMotionSkeleton}) {
        if (skeleton->IsNull()) continue;
        std::string error = ValidateSkeleton(**skeleton);
        if (!error.empty()) return error;
    }
    const uint32_t nodes = avatar.m_AvatarSkeleton.IsNull() ? 0 : avatar.m_AvatarSkeleton->GetNodeCount();
    const uint32_t humanNodes =
        avatar.m_Human.IsNull() || avatar.m_Human->m_Skeleton.IsNull() ? 0 : avatar.m_Human->m_Skeleton->GetNodeCount();
    const uint32_t rootMotionNodes = avatar.m_RootMotionSkeleton.IsNull() ? 0 : avatar.m_RootMotionSkeleton->GetNodeCount();
    if (!ORVEX_FILE_ID::PoseFits(avatar.m_AvatarSkeletonPose, nodes) || !ORVEX_FILE_ID::PoseFits(avatar.m_DefaultPose, nodes) ||
        !ORVEX_FILE_ID::PoseFits(avatar.m_RootMotionSkeletonPose, rootMotionNodes))
        return "a pose does not match its skeleton";
    if (avatar.m_RootMotionBoneIndex < -1 || (avatar.m_RootMotionBoneIndex >= 0 && uint32_t(avatar.m_RootMotionBoneIndex) >= nodes))
        return FormatString("the root motion bone %d is not a node", avatar.m_RootMotionBoneIndex);
    if (!ORVEX_FILE_ID::IndicesWithin(avatar.m_HumanSkeletonIndexArray, nodes) || !ORVEX_FILE_ID::IndicesWithin(avatar.m_RootMotionSkeletonIndexArray, nodes))
        return "a node map names a node the avatar skeleton lacks";
    if (!ORVEX_FILE_ID::IndicesWithin(avatar.m_HumanSkeletonReverseIndexArray, humanNodes)) return "a node map names a missing human node";
    return avatar.m_Human.IsNull() ? std::string() : ORVEX_FILE_ID::ValidateHuman(*avatar.m_Human);
}

std::string ValidateControllerConstant(const ControllerConstant& controller) {
    const uint32_t machines = controller.m_StateMachineArray.m_Count;
    for (const OffsetPtr<LayerConstant>& layer : controller.m_LayerArray) {
        if (layer->m_StateMachineIndex == kNoStateMachine) continue;
        // The weight scales the layer's values and, synced, its states' clocks, which would keep it.
        if (!std::isfinite(layer->m_DefaultWeight)) return "a layer has a weight that is no finite number";
        if (layer->m_StateMachineIndex >= machines)
            return FormatString("a layer plays state machine %u of %u", layer->m_StateMachineIndex, machines);
        if (layer->m_StateMachineMotionSetIndex >= controller.m_StateMachineArray[layer->m_StateMachineIndex]->m_MotionSetCount)
            return FormatString("a layer plays motion set %u its state machine lacks", layer->m_StateMachineMotionSetIndex);
    }
    if (!controller.m_Values.IsNull() && !controller.m_DefaultValues.IsNull()) {
        std::string error = ORVEX_FILE_ID::ValidateValues(*controller.m_Values, *controller.m_DefaultValues);
        if (!error.empty()) return error;
    }
    for (uint32_t i = 0; i < machines; ++i) {
        const StateMachineConstant& machine = *controller.m_StateMachineArray[i];
        // Each motion set is a layer that plays the machine.
        if (machine.m_MotionSetCount > controller.m_LayerArray.m_Count)
            return FormatString("a state machine has %u motion sets for %u layers", machine.m_MotionSetCount, controller.m_LayerArray.m_Count);
        // The layer of its first motion set holds the jump record that every step of its states uses.
        if (!machine.m_StateConstantArray.empty() && !ORVEX_FILE_ID::HasBaseLayer(controller, i))
            return FormatString("no layer plays the first motion set of state machine %u", i);
        std::string error = ORVEX_FILE_ID::ValidateStateMachine(machine, controller.m_Values.Get());
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace kinemar
