/*
 * Creates and frees the records that an Animator's evaluation works on: input, controller memory,
 * scratch, output, leaf slots and clip memories, and a controller constant put together from
 * parts. Sizes come from the controller, the avatar and the animated values; the leaf slot count
 * that the scratch is built with can be worked out by GetLeafSlotCount. The rig decides which
 * optional records exist, and those it does not need are left unset. Records keep their own
 * counts, so the destroy functions need no constants, only the allocator that the record came
 * from.
 */
#include "Runtime/Animator/AnimatorMemory.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

// At least the type's own alignment: a chained allocator packs records as tightly as asked.
template <class T>
T* Allocate(memory::Allocator& allocator, size_t alignment) {
    // The alignment asked for is a lower bound: a caller that passes 4 for a type that needs 8
    // gets 8.
    void* block = allocator.Allocate(sizeof(T), alignment < alignof(T) ? alignof(T) : alignment);
    // The record is value-initialized, which matters because the destroy functions also visit
    // members that the create functions did not set. A failed allocation gives null and constructs
    // nothing.
    return block == nullptr ? nullptr : new (block) T();
}

RootMotionRecord* NewRootMotionRecord(memory::Allocator& allocator) {
    return Allocate<RootMotionRecord>(allocator, 16);
}

HumanPose* NewHumanPose(memory::Allocator& allocator) { return Allocate<HumanPose>(allocator, 16); }

// Every value of a pointer array, then the array.
template <class T, class Destroy>
void DestroyEach(T** array, uint32_t count, memory::Allocator& allocator, Destroy destroy) {
    // There is no array when the rig has no use for it, as with the poses of a rig that is not
    // human.
    if (array == nullptr) return;
    for (uint32_t i = 0; i < count; ++i) destroy(array[i], allocator);
    memory::Free(allocator, array);
}

// Through a void pointer no destructor can run, so this suits only records that own nothing
// further, such as motion records and human poses.
void FreeRecord(void* record, memory::Allocator& allocator) { memory::Free(allocator, record); }

// Both types take a place in the bool values, so both count towards the size of the
// consumed-trigger array.
bool IsBoolOrTrigger(const ValueConstant& value) { return value.m_Type == kBoolType || value.m_Type == kTriggerType; }

}  // namespace ORVEX_FILE_ID
}  // namespace

EvaluationInput* ConstructEvaluationInput(memory::Allocator& allocator, size_t alignment) {
    return ORVEX_FILE_ID::Allocate<EvaluationInput>(allocator, alignment);
}

AvatarMemory* ConstructAvatarMemory(memory::Allocator& allocator, size_t alignment) {
    return ORVEX_FILE_ID::Allocate<AvatarMemory>(allocator, alignment);
}

LayerConstant* ConstructLayerConstant(memory::Allocator& allocator, size_t alignment) {
    return ORVEX_FILE_ID::Allocate<LayerConstant>(allocator, alignment);
}

// Returns null for a count of zero as well as for a failed allocation. Unlike Allocate, it uses
// the alignment as given, so the caller must pass at least the record's own. The count is not
// stored with the block; the caller keeps it.
PlayedClipRecord* ConstructPlayedClipRecords(memory::Allocator& allocator, uint32_t count, size_t alignment) {
    if (count == 0) return nullptr;
    void* block = allocator.Allocate(sizeof(PlayedClipRecord) * count, alignment);
    if (block == nullptr) return nullptr;
    auto* records = static_cast<PlayedClipRecord*>(block);
    for (uint32_t i = 0; i < count; ++i) new (records + i) PlayedClipRecord();
    return records;
}

// Resets a record that already exists, in place; nothing is allocated, and the same record is
// returned.
RootMotionRecord& ConstructRootMotionRecord(RootMotionRecord& record) {
    record.m_DX = record.m_MotionX = record.m_MotionStartX = record.m_MotionStopX = xform();
    record.m_PrevRootX = record.m_PrevLeftFootX = record.m_PrevRightFootX = record.m_TargetX = xform();
    record.m_GravityWeight = 0.0f;
    return record;
}

void DeallocateRecord(void* record, memory::Allocator& allocator) { memory::Free(allocator, record); }

AvatarConstant* CreateDefaultAvatarConstant(memory::Allocator& allocator) {
    return ORVEX_FILE_ID::Allocate<AvatarConstant>(allocator, 16);
}

// Frees the three index arrays and the record, so those arrays must come from this allocator too.
// Skeletons and human data that the avatar points to are left alone.
void DestroyDefaultAvatarConstant(AvatarConstant* avatar, memory::Allocator& allocator) {
    if (avatar == nullptr) return;
    memory::Free(allocator, avatar->m_HumanSkeletonIndexArray.begin());
    memory::Free(allocator, avatar->m_HumanSkeletonReverseIndexArray.begin());
    memory::Free(allocator, avatar->m_RootMotionSkeletonIndexArray.begin());
    memory::Free(allocator, avatar);
}

AvatarMemory* CreateAvatarMemory(memory::Allocator& allocator) { return ConstructAvatarMemory(allocator, 16); }

EvaluationInput* CreateEvaluationInput(memory::Allocator& allocator) { return ConstructEvaluationInput(allocator, 4); }

// Call this once per input, since the array pointer is simply replaced. The count has to match the
// array: StepStateMachines uses it as the bound when it picks a layer's jump request.
void CreateEvaluationInputLayers(EvaluationInput& input, uint32_t layerCount, memory::Allocator& allocator) {
    input.m_GotoStates = memory::ConstructArray<GotoStateRequest>(allocator, layerCount);
    input.m_LayerCount = layerCount;
}

void DestroyEvaluationInput(EvaluationInput* input, memory::Allocator& allocator) {
    if (input == nullptr) return;
    memory::Free(allocator, input->m_GotoStates);
    memory::Free(allocator, input);
}

// A human rig gets its three skeleton poses and the additive reference pose, but only if there is
// an avatar skeleton. Another rig gets the two root-motion poses if it has a root-motion bone and
// skeleton. Human is tested first, so a human rig that also has such a bone gets no root-motion
// poses.
EvaluationScratch* CreateEvaluationScratch(const AvatarConstant& avatar, memory::Allocator& allocator) {
    auto* scratch = ORVEX_FILE_ID::Allocate<EvaluationScratch>(allocator, 16);
    if (avatar.IsHuman()) {
        if (avatar.m_AvatarSkeleton.IsNull()) return scratch;
        const Skeleton& skeleton = *avatar.m_Human->m_Skeleton;
        scratch->m_HumanLocalPose = NewPose(skeleton, allocator);
        scratch->m_HumanGlobalPose = NewPose(skeleton, allocator);
        scratch->m_HumanIKPose = NewPose(skeleton, allocator);
        scratch->m_AdditiveReferencePose = ORVEX_FILE_ID::NewHumanPose(allocator);
    } else if (avatar.m_RootMotionBoneIndex != -1 && !avatar.m_RootMotionSkeleton.IsNull()) {
        scratch->m_RootMotionLocalPose = NewPose(*avatar.m_RootMotionSkeleton, allocator);
        scratch->m_RootMotionGlobalPose = NewPose(*avatar.m_RootMotionSkeleton, allocator);
    }
    return scratch;
}

// Goes through the poses of both kinds of rig without asking which one it was. The controller
// scratch that this record points to is not freed here; DestroyControllerScratch does that.
void DestroyEvaluationScratch(EvaluationScratch* scratch, memory::Allocator& allocator) {
    if (scratch == nullptr) return;
    FreePose(scratch->m_HumanIKPose, allocator);
    FreePose(scratch->m_HumanGlobalPose, allocator);
    FreePose(scratch->m_HumanLocalPose, allocator);
    FreePose(scratch->m_RootMotionGlobalPose, allocator);
    FreePose(scratch->m_RootMotionLocalPose, allocator);
    memory::Free(allocator, scratch->m_AdditiveReferencePose);
    memory::Free(allocator, scratch);
}

EvaluationOutput* CreateEvaluationOutput(const AvatarConstant& avatar, bool hasTransformHierarchy, memory::Allocator& allocator) {
    auto* output = ORVEX_FILE_ID::Allocate<EvaluationOutput>(allocator, 4);
    const bool human = avatar.IsHuman();
    // When a rig without human data has a transform hierarchy, no avatar skeleton pose is made,
    // even if the skeleton has nodes. A human rig gets the pose with or without the hierarchy, and
    // so does a rig that has no hierarchy.
    const bool drivesTransformsDirectly = hasTransformHierarchy && avatar.m_Human.IsNull();
    if (!avatar.m_AvatarSkeleton.IsNull() && avatar.m_AvatarSkeleton->GetNodeCount() > 0 && !drivesTransformsDirectly)
        output->m_AvatarSkeletonPose = NewPose(*avatar.m_AvatarSkeleton, allocator);
    // A rig that is neither human nor has a root-motion bone keeps a null motion record, and
    // IntegrateRootMotion checks for that.
    if (avatar.m_RootMotionBoneIndex == -1 && !human) return output;
    output->m_RootMotion = ORVEX_FILE_ID::NewRootMotionRecord(allocator);
    if (human) {
        output->m_BaseHumanPose = ORVEX_FILE_ID::NewHumanPose(allocator);
        output->m_FullHumanPose = ORVEX_FILE_ID::NewHumanPose(allocator);
    }
    return output;
}

void DestroyEvaluationOutput(EvaluationOutput* output, memory::Allocator& allocator) {
    if (output == nullptr) return;
    // The values are not made by CreateEvaluationOutput, yet they are freed with the output, so
    // whoever sets them must use the same allocator.
    DestroyValueArray(output->m_Values, allocator);
    FreePose(output->m_AvatarSkeletonPose, allocator);
    memory::Free(allocator, output->m_RootMotion);
    memory::Free(allocator, output->m_FullHumanPose);
    memory::Free(allocator, output->m_BaseHumanPose);
    memory::Free(allocator, output);
}

// Builds the state that lasts from one frame to the next: the parameter values, the layer weights,
// a blending state per layer and the memory of each state machine. The controller's parameters and
// the animated values are two separate sets; the first sizes m_Values, the second the blending
// buffers.
ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant& avatar,
                                         const ValueArrayConstant& animatedValues, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    auto* record = Allocate<ControllerMemory>(allocator, 4);
    const uint32_t machines = controller.m_StateMachineArray.m_Count;
    const uint32_t layers = controller.m_LayerArray.m_Count;
    record->m_StateMachineCount = machines;
    record->m_LayerCount = layers;
    OffsetPtr<StateMachineMemory>* slots = memory::ConstructArray<OffsetPtr<StateMachineMemory>>(allocator, machines);
    BlendingState* blending = memory::ConstructArray<BlendingState>(allocator, layers);
    float* weights = memory::ConstructArray<float>(allocator, layers);
    record->m_StateMachineMemory.Set(slots);
    record->m_InteruptedTransitionsBlendingStateArray.Set(blending);
    record->m_LayerWeights.Set(weights);

    if (!controller.m_Values.IsNull()) {
        ValueArray* values = CreateValueArray(*controller.m_Values, allocator);
        // Parameters start from the controller's defaults. A controller without parameters leaves
        // m_Values null, which StepStateMachines treats as having no bools.
        if (!controller.m_DefaultValues.IsNull()) CopyValueArray(*controller.m_DefaultValues, *values);
        record->m_Values.Set(values);
    }

    const bool human = avatar.IsHuman();
    // A human rig needs motion records even without a root-motion bone.
    const bool rootMotion = human || avatar.m_RootMotionBoneIndex != -1;
    for (uint32_t i = 0; i < layers; ++i) {
        const LayerConstant* layer = controller.m_LayerArray[i].Get();
        // A missing layer gets weight 0 but still has its blending state, so the arrays can be
        // indexed by the controller's layer number.
        weights[i] = layer != nullptr ? layer->m_DefaultWeight : 0.0f;
        BlendingState& state = blending[i];
        state.m_DynamicValuesBlending.Set(CreateValueArray(animatedValues, allocator));
        state.m_DynamicValuesBlendingMask.Set(CreateValueArrayMask(animatedValues, allocator));
        if (rootMotion) state.m_MotionBlending.Set(NewRootMotionRecord(allocator));
        if (human) state.m_HumanPoseBlending.Set(NewHumanPose(allocator));
    }
    // A missing machine leaves its slot unset, so the other machines keep the same index here as
    // in the controller.
    for (uint32_t i = 0; i < machines; ++i)
        if (const StateMachineConstant* machine = controller.m_StateMachineArray[i].Get())
            slots[i].Set(CreateStateMachineMemory(*machine, allocator));
    return record;
}

void DestroyControllerMemory(ControllerMemory* record, memory::Allocator& allocator) {
    if (record == nullptr) return;
    // What the blending states point to must be freed before the array that holds them, and the
    // record goes last because the counts and pointers are read from it.
    BlendingState* blending = record->m_InteruptedTransitionsBlendingStateArray.Get();
    for (uint32_t i = 0; i < record->m_LayerCount; ++i) {
        DestroyValueArray(blending[i].m_DynamicValuesBlending.Get(), allocator);
        DestroyValueArrayMask(blending[i].m_DynamicValuesBlendingMask.Get(), allocator);
        memory::Free(allocator, blending[i].m_MotionBlending.Get());
        memory::Free(allocator, blending[i].m_HumanPoseBlending.Get());
    }
    for (uint32_t i = 0; i < record->m_StateMachineCount; ++i)
        DestroyStateMachineMemory(record->m_StateMachineMemory[i].Get(), allocator);
    DestroyValueArray(record->m_Values.Get(), allocator);
    memory::Free(allocator, record->m_LayerWeights.Get());
    memory::Free(allocator, blending);
    memory::Free(allocator, record->m_StateMachineMemory.Get());
    memory::Free(allocator, record);
}

uint32_t GetSimultaneousLeafCount(const BlendTreeConstant& tree) { return CountMaxWeightedLeaves(tree); }

// Finds the blend tree with the most leaves that can have weight at once, among the states of
// machines that layers use, and doubles that number because a current and a next state can be
// sampled together. Trees with 3 and 5 such leaves give 10 slots.
uint32_t GetLeafSlotCount(const ControllerConstant& controller) {
    uint32_t largest = 0;
    for (uint32_t l = 0; l < controller.m_LayerArray.m_Count; ++l) {
        const LayerConstant* layer = controller.m_LayerArray[l].Get();
        // Layers without a machine, or with an index beyond the machine array, are skipped before
        // the array is read.
        if (layer == nullptr || layer->m_StateMachineIndex == kNoStateMachine ||
            layer->m_StateMachineIndex >= controller.m_StateMachineArray.m_Count)
            continue;
        const StateMachineConstant* machine = controller.m_StateMachineArray[layer->m_StateMachineIndex].Get();
        if (machine == nullptr) continue;
        for (const OffsetPtr<StateConstant>& state : machine->m_StateConstantArray)
            for (const OffsetPtr<BlendTreeConstant>& tree : state->m_BlendTreeConstantArray)
                if (!tree.IsNull()) largest = std::max(largest, GetSimultaneousLeafCount(*tree));
    }
    // Without a blend tree there is still one slot for each of the two states.
    return largest == 0 ? 2 : 2 * largest;
}

// Makes only the weights and the pointer arrays; CreateControllerScratch puts the records in. A
// human rig gets motion pointers as well as poses, and a rig with neither human data nor root
// motion gets weights alone.
LeafSlots* CreateLeafSlots(uint32_t count, bool hasRootMotion, bool hasHuman, memory::Allocator& allocator) {
    auto* slots = ORVEX_FILE_ID::Allocate<LeafSlots>(allocator, 4);
    slots->m_Count = count;
    slots->m_Weights = memory::ConstructArray<float>(allocator, count);
    if (hasRootMotion || hasHuman) slots->m_Motions = memory::ConstructArray<RootMotionRecord*>(allocator, count);
    if (hasHuman) slots->m_Poses = memory::ConstructArray<HumanPose*>(allocator, count);
    return slots;
}

void DestroyLeafSlots(LeafSlots* slots, memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    if (slots == nullptr) return;
    DestroyEach(slots->m_Motions, slots->m_Count, allocator, FreeRecord);
    DestroyEach(slots->m_Poses, slots->m_Count, allocator, FreeRecord);
    memory::Free(allocator, slots->m_Weights);
    memory::Free(allocator, slots);
}

// Builds the working buffers that evaluation overwrites. The slot count given here also sizes the
// state machine outputs and workspaces, so all of them agree on how many leaves can be active.
ControllerScratch* CreateControllerScratch(const ControllerConstant& controller, const AvatarConstant& avatar,
                                           uint32_t slotCount, const ValueArrayConstant& animatedValues,
                                           memory::Allocator& allocator) {
    using namespace ORVEX_FILE_ID;
    auto* scratch = Allocate<ControllerScratch>(allocator, 4);
    const uint32_t machines = controller.m_StateMachineArray.m_Count;
    scratch->m_StateMachineCount = machines;
    scratch->m_StateMachineResults = memory::ConstructArray<StateMachineOutput*>(allocator, machines);
    scratch->m_StateMachineWorkspaces = memory::ConstructArray<StateMachineWorkspace*>(allocator, machines);
    // All machines share one array of timing weights, refilled by StepStateMachines before each
    // machine runs, so it is as long as the largest machine needs: machines with 1 and 3 motion
    // sets give 3 weights.
    uint32_t motionSets = 0;
    for (uint32_t i = 0; i < machines; ++i)
        if (const StateMachineConstant* machine = controller.m_StateMachineArray[i].Get())
            motionSets = std::max(motionSets, machine->m_MotionSetCount);
    scratch->m_MotionSetTimingWeights = memory::ConstructArray<float>(allocator, motionSets);
    for (uint32_t i = 0; i < machines; ++i) {
        const StateMachineConstant* machine = controller.m_StateMachineArray[i].Get();
        // The result and workspace of a missing machine stay unset, and the indices still follow
        // the controller.
        if (machine == nullptr) continue;
        scratch->m_StateMachineResults[i] = CreateStateMachineOutput(*machine, slotCount, allocator);
        scratch->m_StateMachineWorkspaces[i] = CreateStateMachineWorkspace(*machine, slotCount, allocator);
    }

    const bool human = avatar.IsHuman();
    const bool rootMotion = avatar.m_RootMotionBoneIndex != -1;
    LeafSlots* slots = CreateLeafSlots(slotCount, rootMotion, human, allocator);
    for (uint32_t k = 0; k < slotCount; ++k) {
        // Whether the arrays exist already says what the rig needs, so the rig is not tested again
        // here.
        if (slots->m_Motions != nullptr) slots->m_Motions[k] = NewRootMotionRecord(allocator);
        if (slots->m_Poses != nullptr) slots->m_Poses[k] = NewHumanPose(allocator);
    }
    scratch->m_LeafSlots = slots;

    scratch->m_LayerValues = CreateValueArray(animatedValues, allocator);
    // Here rootMotion stands for the bone alone, unlike in CreateControllerMemory, so human has to
    // be tested beside it.
    if (human || rootMotion) scratch->m_LayerMotion = NewRootMotionRecord(allocator);
    if (human) scratch->m_LayerPose = NewHumanPose(allocator);
    scratch->m_StartValues = CreateValueArray(animatedValues, allocator);
    scratch->m_StopValues = CreateValueArray(animatedValues, allocator);
    // Each layer may fill all its slots with clips: 3 layers with 10 slots need room for 30
    // records. With no layers the capacity is 0 and the record array is null.
    scratch->m_PlayedClipCapacity = controller.m_LayerArray.m_Count * slotCount;
    scratch->m_PlayedClips = ConstructPlayedClipRecords(allocator, scratch->m_PlayedClipCapacity, 4);

    uint32_t triggers = 0;
    if (!controller.m_Values.IsNull())
        triggers = uint32_t(std::count_if(controller.m_Values->m_ValueArray.begin(), controller.m_Values->m_ValueArray.end(),
                                          IsBoolOrTrigger));
    // The count is used as the size in bytes, one per bool, and the flags are left unset because
    // StepStateMachines clears them at the start of a step. Their number has to match the bool
    // values in the controller memory, which that function uses as its bound.
    if (triggers != 0) scratch->m_ConsumedTriggers = static_cast<bool*>(allocator.Allocate(triggers, 4));
    return scratch;
}

void DestroyControllerScratch(ControllerScratch* scratch, memory::Allocator& allocator) {
    if (scratch == nullptr) return;
    // Outputs and workspaces own buffers of their own, so they go through their destroy functions,
    // and before the two arrays that hold their pointers.
    for (uint32_t i = 0; i < scratch->m_StateMachineCount; ++i) {
        DestroyStateMachineOutput(scratch->m_StateMachineResults[i], allocator);
        DestroyStateMachineWorkspace(scratch->m_StateMachineWorkspaces[i], allocator);
    }
    DestroyLeafSlots(scratch->m_LeafSlots, allocator);
    DestroyValueArray(scratch->m_LayerValues, allocator);
    memory::Free(allocator, scratch->m_LayerMotion);
    memory::Free(allocator, scratch->m_LayerPose);
    memory::Free(allocator, scratch->m_PlayedClips);
    memory::Free(allocator, scratch->m_MotionSetTimingWeights);
    memory::Free(allocator, scratch->m_StateMachineResults);
    memory::Free(allocator, scratch->m_StateMachineWorkspaces);
    DestroyValueArray(scratch->m_StartValues, allocator);
    DestroyValueArray(scratch->m_StopValues, allocator);
    memory::Free(allocator, scratch->m_ConsumedTriggers);
    memory::Free(allocator, scratch);
}

// Makes one clip memory per clip, at the clip's index in the set. An entry without a clip keeps
// its place but gets no memory. CreateClipMemory is handed the refusal list to report to.
ClipMemories* CreateClipMemories(const ClipSet& clips, const uint32_t* storedCurveCounts, memory::Allocator& allocator,
                                 std::vector<std::string>* refusals) {
    auto* memories = ORVEX_FILE_ID::Allocate<ClipMemories>(allocator, 4);
    memories->m_Count = clips.m_Count;
    memories->m_Memories = memory::ConstructArray<ClipMemory*>(allocator, clips.m_Count);
    uint32_t longest = 0;
    for (uint32_t i = 0; i < clips.m_Count; ++i) {
        const ClipMuscleConstant* muscle = clips.m_Clips[i].m_Clip;
        if (muscle == nullptr) continue;
        // Curve counts that the caller already has take precedence over counting, and must be
        // indexed like the clips.
        const uint32_t curves = storedCurveCounts != nullptr ? storedCurveCounts[i] : GetClipCurveCount(*muscle);
        memories->m_Memories[i] = CreateClipMemory(muscle->m_Clip.data, curves, allocator, refusals);
        longest = std::max(longest, curves);
    }
    // The output count is the largest curve count in the set, so it is enough for each clip:
    // counts of 12, 40 and 7 give 40.
    memories->m_OutputCount = longest;
    return memories;
}

void DestroyClipMemories(ClipMemories* memories, memory::Allocator& allocator) {
    if (memories == nullptr) return;
    // Each memory goes through DestroyClipMemory and not FreeRecord, in the same way as
    // CreateClipMemory made it.
    ORVEX_FILE_ID::DestroyEach(memories->m_Memories, memories->m_Count, allocator, DestroyClipMemory);
    memory::Free(allocator, memories);
}

// Links the given layers, machines and values into a new controller without copying them, so they
// must outlive it. The parts are also changed: the leaf offsets are written into the states of the
// machines.
ControllerConstant* CreateControllerConstantFromParts(uint32_t layerCount, LayerConstant* const* layers,
                                                      uint32_t stateMachineCount, StateMachineConstant* const* machines,
                                                      ValueArrayConstant* values, ValueArray* defaultValues,
                                                      memory::Allocator& allocator) {
    auto* controller = ORVEX_FILE_ID::Allocate<ControllerConstant>(allocator, 4);
    auto* layerSlots = memory::ConstructArray<OffsetPtr<LayerConstant>>(allocator, layerCount);
    auto* machineSlots = memory::ConstructArray<OffsetPtr<StateMachineConstant>>(allocator, stateMachineCount);
    for (uint32_t i = 0; i < layerCount; ++i) layerSlots[i].Set(layers[i]);
    for (uint32_t i = 0; i < stateMachineCount; ++i) machineSlots[i].Set(machines[i]);
    controller->m_LayerArray.Set(layerSlots, layerCount);
    controller->m_StateMachineArray.Set(machineSlots, stateMachineCount);

    // Leaves are numbered in one run over all layers. If the first layer's two states have 2 and 3
    // leaf IDs, their offsets are 0 and 2, and the next layer starts at 5.
    uint32_t leaf = 0;
    for (uint32_t l = 0; l < layerCount; ++l) {
        const LayerConstant* layer = layers[l];
        if (layer == nullptr || layer->m_StateMachineIndex == kNoStateMachine || layer->m_StateMachineIndex >= stateMachineCount)
            continue;
        const StateMachineConstant* machine = machines[layer->m_StateMachineIndex];
        if (machine == nullptr) continue;
        for (const OffsetPtr<StateConstant>& state : machine->m_StateConstantArray) {
            // A state that has no leaf info for this layer's motion set uses up no numbers.
            if (layer->m_StateMachineMotionSetIndex >= state->m_LeafInfoArray.m_Count) continue;
            LeafInfoConstant& info = state->m_LeafInfoArray[layer->m_StateMachineMotionSetIndex];
            info.m_IndexOffset = leaf;
            leaf += info.m_IDArray.m_Count;
        }
    }
    controller->m_Values.Set(values);
    controller->m_DefaultValues.Set(defaultValues);
    return controller;
}

// Frees only what CreateControllerConstantFromParts allocated, the two pointer arrays and the
// record. Layers, machines and values still belong to the caller.
void DestroyControllerConstantFromParts(ControllerConstant* controller, memory::Allocator& allocator) {
    if (controller == nullptr) return;
    memory::Free(allocator, controller->m_LayerArray.begin());
    memory::Free(allocator, controller->m_StateMachineArray.begin());
    memory::Free(allocator, controller);
}

// Sets just the two indices; the other fields keep their initial values. In StepStateMachines,
// motion set 0 makes this the layer that leads its machine's timing and passes on jump requests,
// while a higher set makes it follow.
LayerConstant* CreateLayerConstant(uint32_t stateMachineIndex, uint32_t motionSetIndex, memory::Allocator& allocator) {
    LayerConstant* layer = ConstructLayerConstant(allocator, 4);
    layer->m_StateMachineIndex = stateMachineIndex;
    layer->m_StateMachineMotionSetIndex = motionSetIndex;
    return layer;
}

}  // namespace kinemar
