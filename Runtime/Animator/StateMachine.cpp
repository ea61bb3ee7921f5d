/*
 * Advances one state machine by a frame, and builds and frees the data it works on.
 * EvaluateStateMachine advances the current state first, then looks for a jump request or a
 * passing transition, and only then advances the destination, whose start depends on what was
 * found. The memory carries state indices, times and transition progress between frames, and the
 * tree workspaces are scratch. The goto request doubles as an internal channel: TakeTransition
 * leaves a start time in it that EvaluateState consumes for the destination in the same call.
 */
#include "Runtime/Animator/StateMachine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Selects which time and duration fields of the memory EvaluateState reads and writes.
enum class Role { kCurrent, kNext };

float OneWhenZero(float value) { return value == 0.0f ? 1.0f : value; }

// The weighted duration of a state's motions; fills the state's leaves per motion set.
float EvaluateStateMotions(const StateConstant& state, StateBlending& blending, MotionSetWorkspaces& workspaces,
                           const ValueArrayConstant* description, const StateMachineInput& input, const ClipSet* clips) {
    float sum = 0.0f;
    const uint32_t motionSets = state.GetMotionSetCount();
    for (uint32_t i = 0; i < motionSets; ++i) {
        const BlendTreeConstant* tree = GetMotionSetBlendTree(state, i);
        if (tree == nullptr) continue;
        const LeafInfoConstant& leafInfo = state.m_LeafInfoArray[i];
        BlendTreeInput& treeInput = *workspaces.m_Inputs[i];
        BlendTreeOutput& treeOutput = *workspaces.m_Outputs[i];
        treeInput.m_Values = description;
        treeInput.m_ValueArray = input.m_Values;
        // The current and next states share these outputs, so the leaves have to be copied into
        // blending before another state is evaluated.
        EvaluateBlendTree(*tree, treeInput, treeOutput, *workspaces.m_Workspaces[i], clips, leafInfo.m_IndexOffset);
        MotionSetLeaves& leaves = blending.m_MotionSets[i];
        // The search only moves forward, so an ID that occurs twice maps to two positions: with
        // IDs {7, 9, 7}, leaves 7, 9, 7 get positions 0, 1 and 2. This relies on the tree
        // reporting its leaves in the order of m_IDArray.
        uint32_t searchFrom = 0;
        for (uint32_t e = 0; e < treeOutput.m_Capacity && treeOutput.m_Leaves[e].m_ID != kNoID; ++e) {
            const BlendTreeLeaf& entry = treeOutput.m_Leaves[e];
            // m_Count grows only when the ID is found, so an unmatched leaf is overwritten by the
            // one after it.
            const uint32_t slot = leaves.m_Count;
            leaves.m_Weight[slot] = entry.m_Weight;
            // A reversed leaf in a state with negative speed cancels out to forward. The sign has
            // to be applied here because EvaluateState uses only the magnitude of the speed.
            leaves.m_Reverse[slot] = entry.m_Reverse != (state.m_Speed < 0.0f);
            leaves.m_Mirror[slot] = state.m_Mirror != entry.m_Mirror;
            leaves.m_CycleOffset[slot] = entry.m_CycleOffset + state.m_CycleOffset;
            for (uint32_t p = searchFrom; p < leafInfo.m_IDArray.m_Count; ++p) {
                if (leafInfo.m_IDArray[p] != entry.m_ID) continue;
                leaves.m_LeafIndex[slot] = int32_t(leafInfo.m_IndexOffset + p);
                ++leaves.m_Count;
                searchFrom = p + 1;
                break;
            }
        }
        // Later sets take their share from earlier ones, but only if they have a tree. For two
        // such sets with durations 2 and 1 and timing weights 1 and 0.25, the shares are 2 * 1 *
        // 0.75 = 1.5 and 1 * 0.25 = 0.25, so the sum is 1.75.
        float share = treeOutput.m_Duration * input.m_MotionSetTimingWeights[i];
        for (uint32_t j = i + 1; j < motionSets; ++j)
            if (GetMotionSetBlendTree(state, j) != nullptr) share *= 1.0f - input.m_MotionSetTimingWeights[j];
        sum += share;
    }
    return sum;
}

// Advances one state into its blending; returns the state's duration (raw, possibly 0).
float EvaluateState(const ValueArrayConstant* description, const StateConstant& state, const StateMachineInput& input,
                    StateMachineMemory& memory, StateBlending& blending, MotionSetWorkspaces& workspaces, Role role,
                    const ClipSet* clips) {
    for (uint32_t i = 0; i < state.GetMotionSetCount(); ++i) blending.m_MotionSets[i].m_Count = 0;
    blending.m_IKOnFeet = state.m_IKOnFeet;
    const float motions = EvaluateStateMotions(state, blending, workspaces, description, input, clips);
    // A speed of 0 stands the state's time still.
    const float duration = state.m_Speed == 0.0f ? std::numeric_limits<float>::infinity() : motions / std::fabs(state.m_Speed);
    // A fraction of the state's duration: motions of 2 at speed -2 last 1, so a delta of 0.1
    // advances by 0.1. A negative speed does not turn the time back.
    const float advance = input.m_DeltaTime / OneWhenZero(duration);
    GotoStateRequest& request = *input.m_GotoState;
    // With ID 0 the request is a start time for the state being evaluated, not a jump. A start of
    // 0.25, a carried time of 0.2 and a duration of 4 give 0.25 + 0.2 / 4 = 0.30. Clearing the
    // flag makes it apply once; a nonzero ID stays active for EvaluateStateMachine to handle.
    if (memory.m_ActiveGotoState && request.m_StateID == 0) {
        blending.m_NormalizedTime = request.m_NormalizedTime + request.m_CarriedTime / OneWhenZero(duration);
        // Set back by one advance, so that the two times still span this frame's step.
        blending.m_PreviousTime = blending.m_NormalizedTime - advance;
        memory.m_ActiveGotoState = false;
        request.m_CarriedTime = 0.0f;
    } else {
        blending.m_PreviousTime = role == Role::kCurrent ? memory.m_CurrentStatePreviousTime : memory.m_NextStatePreviousTime;
        blending.m_NormalizedTime = blending.m_PreviousTime + advance;
    }
    if (role == Role::kCurrent) {
        memory.m_CurrentStatePreviousTime = blending.m_NormalizedTime;
        memory.m_CurrentStateDuration = duration;
    } else {
        memory.m_NextStatePreviousTime = blending.m_NormalizedTime;
        memory.m_NextStateDuration = duration;
    }
    return duration;
}

bool HasLeaves(const StateBlending& blending, uint32_t motionSet) { return blending.m_MotionSets[motionSet].m_Count != 0; }

// Searches the any-state transitions (pass 0), then the state's own (pass 1); true when one was
// taken, with its overshoot.
bool TakeTransition(const StateMachineConstant& machine, const StateConstant& state, const TransitionConstant* running,
                    bool wasInTransition, const ConditionContext& context, StateMachineMemory& memory,
                    StateMachineWorkspace& workspace, const StateMachineInput& input, float currentDuration, float& overshoot) {
    const uint32_t anyCount = machine.m_AnyStateTransitionConstantArray.m_Count;
    const uint32_t ownCount = state.m_TransitionConstantArray.m_Count;
    uint32_t limits[2] = {anyCount, ownCount};
    // A running transition yields only to one of higher priority, which is a lower place in the
    // search order. With own transition 2 running, the any-state ones and own 0 and 1 are tried;
    // with 20003 running, just any-state 0 to 2; an atomic one blocks the search. The caller keeps
    // jump IDs out of here.
    if (wasInTransition) {
        const uint32_t id = memory.m_TransitionId;
        if (running != nullptr && running->m_Atomic)
            limits[0] = limits[1] = 0;
        else if (id < kAnyStateTransitionBase)
            limits[1] = std::min(id, ownCount);
        else {
            limits[0] = std::min(id - kAnyStateTransitionBase, anyCount);
            limits[1] = 0;
        }
    }
    const uint32_t startState = memory.m_CurrentStateIndex;
    for (int pass = 0; pass < 2; ++pass) {
        const BlobArray<OffsetPtr<TransitionConstant>>& list =
            pass == 0 ? machine.m_AnyStateTransitionConstantArray : state.m_TransitionConstantArray;
        for (uint32_t k = 0; k < limits[pass]; ++k) {
            const TransitionConstant& transition = *list[k];
            ConditionResult result;
            EvaluateConditions(transition, context, result, workspace.m_Values);
            if (!result.m_Passed) continue;
            // Compared with the source state even during a transition, so an interruption may lead
            // to the state now being blended in. A refused self-transition does not end the
            // search.
            if (!transition.m_CanTransitionToSelf && transition.m_DestinationState == startState) continue;
            // The current state remains the source, so an interruption swaps the destination and
            // starts progress again from 0.
            memory.m_InTransition = true;
            memory.m_NextStateIndex = transition.m_DestinationState;
            // The ID encodes the list as well as the index, so GetTransition finds the same
            // transition in later frames: own index 3 is stored as 3, any-state index 3 as 20003.
            memory.m_TransitionId = pass == 1 ? k : kAnyStateTransitionBase + k;
            memory.m_TransitionDuration = transition.m_TransitionDuration;
            memory.m_TransitionOffset = transition.m_TransitionOffset;
            memory.m_TransitionTime = 0.0f;
            memory.m_InInterruptedTransition = wasInTransition;
            overshoot = result.m_Overshoot;
            memory.m_ActiveGotoState = true;
            // The overshoot is a fraction of the source's duration, and the destination has its
            // own, so it is handed over as time: 0.1 of a source lasting 2 becomes 0.2.
            // EvaluateState turns it back into a fraction.
            GotoStateRequest& start = *input.m_GotoState;
            start.m_StateID = 0;
            start.m_NormalizedTime = memory.m_TransitionOffset;
            // A frozen source (infinite duration) carries nothing, rather than h times infinity.
            start.m_CarriedTime = std::isinf(currentDuration) ? 0.0f : overshoot * currentDuration;
            return true;
        }
    }
    return false;
}

// Flags the triggers that a finished transition tested. Plain bools tested by the same mode are
// left alone, and flags are only set here, not cleared. A null transition, as after a jump, or a
// null flag array makes this do nothing.
void MarkConsumedTriggers(const TransitionConstant* done, StateMachineWorkspace& workspace) {
    if (done == nullptr || workspace.m_TriggerConsumed == nullptr) return;
    for (const OffsetPtr<ConditionConstant>& condition : done->m_ConditionConstantArray) {
        if (condition->m_ConditionMode != kConditionModeIf) continue;
        const int32_t found = FindValueIndex(workspace.m_Values, condition->m_EventID);
        if (found < 0) continue;
        const ValueConstant& value = workspace.m_Values->m_ValueArray[uint32_t(found)];
        if (value.m_Type == kTriggerType) workspace.m_TriggerConsumed[value.m_Index] = true;
    }
}

void CreateMotionSetLeaves(StateBlending& blending, uint32_t motionSets, uint32_t capacity, memory::Allocator& allocator) {
    blending.m_MotionSets = memory::ConstructArray<MotionSetLeaves>(allocator, motionSets);
    for (uint32_t i = 0; i < motionSets; ++i) {
        MotionSetLeaves& leaves = blending.m_MotionSets[i];
        leaves.m_LeafIndex = memory::ConstructArray<int32_t>(allocator, capacity);
        leaves.m_Weight = memory::ConstructArray<float>(allocator, capacity);
        leaves.m_Reverse = memory::ConstructArray<bool>(allocator, capacity, 1);
        leaves.m_Mirror = memory::ConstructArray<bool>(allocator, capacity, 1);
        leaves.m_CycleOffset = memory::ConstructArray<float>(allocator, capacity);
    }
}

// The per-set arrays go before the array that holds their pointers; motionSets must be the count
// they were created with.
void DestroyMotionSetLeaves(StateBlending& blending, uint32_t motionSets, memory::Allocator& allocator) {
    for (uint32_t i = 0; i < motionSets; ++i) {
        MotionSetLeaves& leaves = blending.m_MotionSets[i];
        memory::Free(allocator, leaves.m_LeafIndex);
        memory::Free(allocator, leaves.m_Weight);
        memory::Free(allocator, leaves.m_Reverse);
        memory::Free(allocator, leaves.m_Mirror);
        memory::Free(allocator, leaves.m_CycleOffset);
    }
    memory::Free(allocator, blending.m_MotionSets);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

// Path and name IDs are tried together in one pass, so an earlier state whose name ID fits wins
// over a later one whose path ID does. Returns -1 if no state fits.
int32_t FindStateIndex(const StateMachineConstant& machine, uint32_t id) {
    for (uint32_t i = 0; i < machine.m_StateConstantArray.m_Count; ++i) {
        const StateConstant& state = *machine.m_StateConstantArray[i];
        if (state.m_PathID == id || state.m_NameID == id) return int32_t(i);
    }
    return -1;
}

// Own IDs are indices into the given state's list, so pass the state the transition starts from,
// not its destination. 2 is own transition 2 and 20002 any-state transition 2; a jump ID or an
// index past the end of its list gives null.
const TransitionConstant* GetTransition(const StateMachineConstant& machine, const StateConstant& state, uint32_t id) {
    if (id >= kGotoTransitionID) return nullptr;
    if (id < kAnyStateTransitionBase)
        return id < state.m_TransitionConstantArray.m_Count ? state.m_TransitionConstantArray[id].Get() : nullptr;
    const uint32_t any = id - kAnyStateTransitionBase;
    return any < machine.m_AnyStateTransitionConstantArray.m_Count ? machine.m_AnyStateTransitionConstantArray[any].Get() : nullptr;
}

// Null means the state has no motion in this set. motionSet indexes the array directly and must be
// below the state's motion set count.
const BlendTreeConstant* GetMotionSetBlendTree(const StateConstant& state, uint32_t motionSet) {
    const int32_t index = state.m_BlendTreeConstantIndexArray[motionSet];
    return index < 0 ? nullptr : state.m_BlendTreeConstantArray[uint32_t(index)].Get();
}

StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& machine, memory::Allocator& allocator) {
    auto* record = memory::Construct<StateMachineMemory>(allocator);
    record->m_CurrentStateIndex = machine.m_DefaultState;
    record->m_NextStateIndex = machine.m_DefaultState;
    record->m_MotionSetCount = machine.m_MotionSetCount;
    record->m_MotionSetAutoWeightArray.Set(memory::ConstructArray<float>(allocator, machine.m_MotionSetCount));
    return record;
}

void DestroyStateMachineMemory(StateMachineMemory* record, memory::Allocator& allocator) {
    if (record == nullptr) return;
    memory::Free(allocator, record->m_MotionSetAutoWeightArray.Get());
    memory::Free(allocator, record);
}

// One input, output and scratch per motion set serve all states, so the scratch is sized for the
// largest tree: 9 nodes if the trees have 4, 9 and 6. m_Values and m_TriggerConsumed are not set
// here.
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& machine, uint32_t leafCapacity,
                                                   memory::Allocator& allocator) {
    uint32_t largestTree = 0;
    for (const OffsetPtr<StateConstant>& state : machine.m_StateConstantArray)
        for (uint32_t i = 0; i < state->GetMotionSetCount(); ++i)
            if (const BlendTreeConstant* tree = GetMotionSetBlendTree(*state, i))
                largestTree = std::max(largestTree, tree->m_NodeArray.m_Count);
    const uint32_t motionSets = machine.m_MotionSetCount;
    auto* workspace = memory::Construct<StateMachineWorkspace>(allocator);
    auto* sets = memory::Construct<MotionSetWorkspaces>(allocator);
    sets->m_Count = motionSets;
    sets->m_Inputs = memory::ConstructArray<BlendTreeInput*>(allocator, motionSets);
    sets->m_Outputs = memory::ConstructArray<BlendTreeOutput*>(allocator, motionSets);
    sets->m_Workspaces = memory::ConstructArray<BlendTreeWorkspace*>(allocator, motionSets);
    for (uint32_t i = 0; i < motionSets; ++i) {
        sets->m_Inputs[i] = CreateBlendTreeInput(allocator);
        sets->m_Outputs[i] = CreateBlendTreeOutput(leafCapacity, allocator);
        sets->m_Workspaces[i] = CreateBlendTreeWorkspace(largestTree, allocator);
    }
    workspace->m_MotionSets = sets;
    return workspace;
}

void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator) {
    if (workspace == nullptr) return;
    MotionSetWorkspaces* sets = workspace->m_MotionSets;
    for (uint32_t i = 0; i < sets->m_Count; ++i) {
        DestroyBlendTreeInput(sets->m_Inputs[i], allocator);
        DestroyBlendTreeOutput(sets->m_Outputs[i], allocator);
        DestroyBlendTreeWorkspace(sets->m_Workspaces[i], allocator);
    }
    memory::Free(allocator, sets->m_Inputs);
    memory::Free(allocator, sets->m_Outputs);
    memory::Free(allocator, sets->m_Workspaces);
    memory::Free(allocator, sets);
    memory::Free(allocator, workspace);
}

// leafCapacity must be at least the one given to CreateStateMachineWorkspace, because the loop
// that copies leaves is bounded by the tree output's capacity.
StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& machine, uint32_t leafCapacity,
                                             memory::Allocator& allocator) {
    auto* output = memory::Construct<StateMachineOutput>(allocator);
    output->m_MotionSetCount = machine.m_MotionSetCount;
    ORVEX_FILE_ID::CreateMotionSetLeaves(output->m_Current, machine.m_MotionSetCount, leafCapacity, allocator);
    ORVEX_FILE_ID::CreateMotionSetLeaves(output->m_Next, machine.m_MotionSetCount, leafCapacity, allocator);
    return output;
}

void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator) {
    if (output == nullptr) return;
    ORVEX_FILE_ID::DestroyMotionSetLeaves(output->m_Current, output->m_MotionSetCount, allocator);
    ORVEX_FILE_ID::DestroyMotionSetLeaves(output->m_Next, output->m_MotionSetCount, allocator);
    memory::Free(allocator, output);
}

// Memory, output and workspace must fit this machine: their arrays are indexed by its motion set
// count, and the stored state indices go straight into its state array.
void EvaluateStateMachine(const StateMachineConstant& machine, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace, const ClipSet* clips) {
    using namespace ORVEX_FILE_ID;
    const uint32_t motionSets = machine.m_MotionSetCount;
    float* autoWeights = memory.m_MotionSetAutoWeightArray.Get();
    output.m_BlendFactor = 0.0f;
    // Clearing both sides makes the next state read as empty on frames without a transition.
    for (uint32_t i = 0; i < motionSets; ++i) output.m_Current.m_MotionSets[i].m_Count = output.m_Next.m_MotionSets[i].m_Count = 0;
    if (machine.m_StateConstantArray.empty()) {
        std::fill_n(autoWeights, motionSets, 0.0f);
        return;
    }
    MotionSetWorkspaces& sets = *workspace.m_MotionSets;
    const StateConstant& current = *machine.m_StateConstantArray[memory.m_CurrentStateIndex];
    const float currentDuration =
        EvaluateState(workspace.m_Values, current, input, memory, output.m_Current, sets, Role::kCurrent, clips);
    const ConditionContext context{input.m_Values, output.m_Current.m_NormalizedTime, output.m_Current.m_PreviousTime};
    const bool wasInTransition = memory.m_InTransition;
    // Looked up before the search, which may overwrite m_TransitionId. The flag is tested because
    // the idle ID 0 is also the state's first own transition.
    const TransitionConstant* running = wasInTransition ? GetTransition(machine, current, memory.m_TransitionId) : nullptr;
    for (uint32_t i = 0; i < motionSets; ++i) autoWeights[i] = HasLeaves(output.m_Current, i) ? 1.0f : 0.0f;

    float overshoot = 0.0f;
    bool jumped = false;
    // A request still active here has a nonzero ID, as EvaluateState has already consumed one with
    // ID 0. It can replace a running transition; an ID that matches no state leaves it active.
    if (memory.m_ActiveGotoState) {
        GotoStateRequest& request = *input.m_GotoState;
        const int32_t target = FindStateIndex(machine, request.m_StateID);
        if (target >= 0) {
            memory.m_ActiveGotoState = false;
            memory.m_InTransition = true;
            memory.m_NextStateIndex = uint32_t(target);
            memory.m_TransitionId = kGotoTransitionID;
            memory.m_TransitionDuration = request.m_TransitionDuration;
            memory.m_TransitionOffset = request.m_NormalizedTime;
            memory.m_TransitionTime = request.m_TransitionTime;
            // Seeds the destination's time. With the flag cleared, EvaluateState takes its
            // ordinary path and advances from this value.
            memory.m_NextStatePreviousTime = request.m_TransitionTime + request.m_NormalizedTime;
            memory.m_InInterruptedTransition = wasInTransition;
            jumped = true;
        }
    }
    bool taken = false;
    // Conditions cannot interrupt a running jump; only another jump can. Completion resets the ID
    // to 0, which opens the search again.
    if (!jumped && memory.m_TransitionId != kGotoTransitionID)
        taken = TakeTransition(machine, current, running, wasInTransition, context, memory, workspace, input, currentDuration,
                               overshoot);
    if (!memory.m_InTransition) return;

    // Progress is counted in the source's normalized time. For a transition already running, a
    // delta of 0.1, a current duration of 2 and a transition duration of 0.25 give 0.05 / 0.25 =
    // 0.2 per frame. A transition duration of 0 completes at once.
    const float increment = memory.m_TransitionDuration == 0.0f
                                ? 1.0f
                                : ((input.m_DeltaTime / OneWhenZero(currentDuration)) - (taken ? overshoot : 0.0f)) /
                                      memory.m_TransitionDuration;
    memory.m_TransitionTime += increment;
    output.m_BlendFactor = std::clamp(memory.m_TransitionTime, 0.0f, 1.0f);

    const StateConstant& next = *machine.m_StateConstantArray[memory.m_NextStateIndex];
    EvaluateState(workspace.m_Values, next, input, memory, output.m_Next, sets, Role::kNext, clips);
    // A set filled by one state only fades with the blend: at 0.3 it weighs 0.3 if just the next
    // state has leaves, 0.7 if just the current one has. Sets filled by both keep 1, by neither 0.
    for (uint32_t i = 0; i < motionSets; ++i) {
        const bool fromCurrent = HasLeaves(output.m_Current, i), fromNext = HasLeaves(output.m_Next, i);
        if (!fromCurrent && fromNext) autoWeights[i] = output.m_BlendFactor;
        if (fromCurrent && !fromNext) autoWeights[i] = 1.0f - output.m_BlendFactor;
    }

    if (memory.m_TransitionTime < 1.0f) return;
    // Marking on completion means an interrupted transition leaves its triggers unmarked. This has
    // to precede the reset of m_TransitionId, which it looks up.
    MarkConsumedTriggers(GetTransition(machine, current, memory.m_TransitionId), workspace);
    memory.m_InTransition = false;
    memory.m_TransitionTime = 0.0f;
    memory.m_TransitionId = 0;
    memory.m_TransitionDuration = 0.0f;
    memory.m_TransitionOffset = 0.0f;
    // The destination's index, time and duration move over together, so the next frame continues
    // where this one ended.
    memory.m_CurrentStateIndex = memory.m_NextStateIndex;
    memory.m_InInterruptedTransition = false;
    memory.m_CurrentStatePreviousTime = memory.m_NextStatePreviousTime;
    memory.m_CurrentStateDuration = memory.m_NextStateDuration;
    // The output still holds the old state in m_Current and the new one in m_Next, so 1 selects
    // the destination until the next call evaluates it as current.
    output.m_BlendFactor = 1.0f;
}

// blendTrees has one entry per motion set, null for no motion. Transitions keep their order, which
// sets both their IDs and their priority; an index of 20000 or more would read as an any-state ID.
StateConstant* CreateStateConstant(TransitionConstant* const* transitions, uint32_t transitionCount, float speed, bool ikOnFeet,
                                   bool mirror, float cycleOffset, BlendTreeConstant* const* blendTrees, uint32_t motionSetCount,
                                   uint32_t nameID, uint32_t pathID, uint32_t tagID, bool loop, memory::Allocator& allocator) {
    auto* state = memory::Construct<StateConstant>(allocator);
    auto* transitionSlots = memory::ConstructArray<OffsetPtr<TransitionConstant>>(allocator, transitionCount);
    for (uint32_t i = 0; i < transitionCount; ++i) transitionSlots[i].Set(transitions[i]);
    state->m_TransitionConstantArray.Set(transitionSlots, transitionCount);
    state->m_Speed = speed;
    state->m_IKOnFeet = ikOnFeet;
    state->m_Mirror = mirror;
    state->m_CycleOffset = cycleOffset;
    state->m_NameID = nameID;
    state->m_PathID = pathID;
    state->m_TagID = tagID;
    state->m_Loop = loop;
    auto* indices = memory::ConstructArray<int32_t>(allocator, motionSetCount);
    auto* leafInfos = memory::ConstructArray<LeafInfoConstant>(allocator, motionSetCount);
    auto* treeSlots = memory::ConstructArray<OffsetPtr<BlendTreeConstant>>(allocator, motionSetCount);
    uint32_t trees = 0;
    // Trees are packed while the indices keep one entry per set: tree, null, tree gives indices
    // {0, -1, 1} and two tree slots.
    for (uint32_t i = 0; i < motionSetCount; ++i) {
        if (blendTrees[i] == nullptr) {
            indices[i] = -1;
            continue;
        }
        indices[i] = int32_t(trees);
        // EvaluateStateMotions searches these IDs to turn a leaf into its index. m_IndexOffset is
        // not set here and keeps its constructed value.
        const uint32_t leaves = GetLeafCount(*blendTrees[i]);
        uint32_t* ids = memory::ConstructArray<uint32_t>(allocator, leaves);
        FillLeafIDs(*blendTrees[i], ids);
        leafInfos[i].m_IDArray.Set(ids, leaves);
        treeSlots[trees++].Set(blendTrees[i]);
    }
    state->m_BlendTreeConstantIndexArray.Set(indices, motionSetCount);
    state->m_LeafInfoArray.Set(leafInfos, motionSetCount);
    state->m_BlendTreeConstantArray.Set(treeSlots, trees);
    return state;
}

// States are referred to by index, so defaultState must be below stateCount unless there are no
// states. Any-state transitions are tried in array order. No state may have more than
// motionSetCount motion sets, since the output and workspace arrays have that size.
StateMachineConstant* CreateStateMachineConstant(StateConstant* const* states, uint32_t stateCount, uint32_t defaultState,
                                                 TransitionConstant* const* anyStateTransitions, uint32_t anyStateCount,
                                                 uint32_t motionSetCount, memory::Allocator& allocator) {
    auto* machine = memory::Construct<StateMachineConstant>(allocator);
    auto* stateSlots = memory::ConstructArray<OffsetPtr<StateConstant>>(allocator, stateCount);
    for (uint32_t i = 0; i < stateCount; ++i) stateSlots[i].Set(states[i]);
    machine->m_StateConstantArray.Set(stateSlots, stateCount);
    auto* anySlots = memory::ConstructArray<OffsetPtr<TransitionConstant>>(allocator, anyStateCount);
    for (uint32_t i = 0; i < anyStateCount; ++i) anySlots[i].Set(anyStateTransitions[i]);
    machine->m_AnyStateTransitionConstantArray.Set(anySlots, anyStateCount);
    machine->m_DefaultState = defaultState;
    machine->m_MotionSetCount = motionSetCount;
    return machine;
}

void RegisterStateConstantConversions() { RegisterRenamedField("StateConstant", "m_ID", "m_PathID"); }

}  // namespace kinemar
