// One frame of one state machine: the current state's time, the search for a transition (its
// conditions, exit times, interruptions and outside jumps), the running transition's progress and
// completion, and the weighted leaves of both states per motion set.
#pragma once
#include <cstdint>

#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/ControllerConstant.h"

namespace kinemar {

// Transition identifiers: below 20000 a state's own, from 20000 the any-state ones, 30000 a jump.
constexpr uint32_t kAnyStateTransitionBase = 20000;
constexpr uint32_t kGotoTransitionID = 30000;

// Carried from frame to frame. The transition fields describe something only while m_InTransition
// is set; m_TransitionId rests at 0, which is also a valid own transition.
struct StateMachineMemory {
    uint32_t m_MotionSetCount = 0;
    // One weight per motion set, rewritten by each evaluation: 1 or 0 for a settled state, in
    // between while a set fades in or out.
    OffsetPtr<float> m_MotionSetAutoWeightArray;
    uint32_t m_CurrentStateIndex = 0;
    uint32_t m_NextStateIndex = 0;
    uint32_t m_TransitionId = 0;
    // Normalized and not wrapped, so 2.5 is halfway through the third loop; exit times above 1
    // depend on this.
    float m_CurrentStatePreviousTime = 0.0f;
    float m_NextStatePreviousTime = 0.0f;
    // Infinity for a state with speed 0.
    float m_CurrentStateDuration = 0.0f;
    float m_NextStateDuration = 0.0f;
    float m_ExitStateDuration = 0.0f;
    float m_TransitionTime = 0.0f;
    // A fraction of the current state's duration; 0 completes in the frame it starts.
    float m_TransitionDuration = 0.0f;
    float m_TransitionOffset = 0.0f;
    bool m_InInterruptedTransition = false;
    bool m_InTransition = false;
    // Its meaning depends on the request's m_StateID: nonzero is a jump, 0 a start time for the
    // state being evaluated.
    bool m_ActiveGotoState = false;
};

// A layer's jump request, and the start channel of a transition's destination.
struct GotoStateRequest {
    uint32_t m_StateID = 0;
    float m_NormalizedTime = 0.0f;
    float m_TransitionDuration = 0.0f;
    float m_TransitionTime = 0.0f;
    // A time, not a fraction: it is divided by the receiving state's duration and reset to 0 once
    // used.
    float m_CarriedTime = 0.0f;
};

struct StateMachineInput {
    float m_DeltaTime = 0.0f;
    const ValueArray* m_Values = nullptr;
    // One weight per motion set; a later set with a tree takes its weight from the sets before it.
    const float* m_MotionSetTimingWeights = nullptr;
    // Needed even when no jump is wanted, since each state evaluation refers to it and a taken
    // transition writes into it.
    GotoStateRequest* m_GotoState = nullptr;
};

// Parallel arrays whose first m_Count entries are valid. m_LeafIndex already includes the set's
// index offset, so it is not a position within the tree.
struct MotionSetLeaves {
    uint32_t m_Count = 0;
    int32_t* m_LeafIndex = nullptr;
    float* m_Weight = nullptr;
    bool* m_Reverse = nullptr;
    bool* m_Mirror = nullptr;
    float* m_CycleOffset = nullptr;
};

struct StateBlending {
    MotionSetLeaves* m_MotionSets = nullptr;
    float m_NormalizedTime = 0.0f;
    float m_PreviousTime = 0.0f;
    bool m_IKOnFeet = false;
};

// Without a transition m_BlendFactor is 0 and m_Next has no leaves, while its times are left from
// earlier.
struct StateMachineOutput {
    float m_BlendFactor = 0.0f;
    StateBlending m_Current;
    StateBlending m_Next;
    uint32_t m_MotionSetCount = 0;
};

struct MotionSetWorkspaces {
    uint32_t m_Count = 0;
    BlendTreeInput** m_Inputs = nullptr;
    BlendTreeOutput** m_Outputs = nullptr;
    BlendTreeWorkspace** m_Workspaces = nullptr;
};

// Owns only m_MotionSets; DestroyStateMachineWorkspace does not free the two other pointers.
struct StateMachineWorkspace {
    MotionSetWorkspaces* m_MotionSets = nullptr;
    const ValueArrayConstant* m_Values = nullptr;
    bool* m_TriggerConsumed = nullptr;
};

// The state a source state's condition test sees.
struct ConditionContext {
    const ValueArray* m_Values = nullptr;
    float m_StateTime = 0.0f;
    float m_PreviousStateTime = 0.0f;
};

// m_Overshoot is in the source state's normalized time. Read it only when m_Passed is true, as a
// later condition can fail after it was written.
struct ConditionResult {
    bool m_Passed = false;
    float m_Overshoot = 0.0f;
};

void EvaluateConditions(const TransitionConstant& transition, const ConditionContext& context, ConditionResult& result,
                        const ValueArrayConstant* values);

int32_t FindStateIndex(const StateMachineConstant& machine, uint32_t id);
const TransitionConstant* GetTransition(const StateMachineConstant& machine, const StateConstant& state, uint32_t id);
const BlendTreeConstant* GetMotionSetBlendTree(const StateConstant& state, uint32_t motionSet);

StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& machine, memory::Allocator& allocator);
void DestroyStateMachineMemory(StateMachineMemory* record, memory::Allocator& allocator);
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& machine, uint32_t leafCapacity,
                                                   memory::Allocator& allocator);
void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator);
StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& machine, uint32_t leafCapacity,
                                             memory::Allocator& allocator);
void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator);

void EvaluateStateMachine(const StateMachineConstant& machine, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace, const ClipSet* clips);

StateConstant* CreateStateConstant(TransitionConstant* const* transitions, uint32_t transitionCount, float speed, bool ikOnFeet,
                                   bool mirror, float cycleOffset, BlendTreeConstant* const* blendTrees, uint32_t motionSetCount,
                                   uint32_t nameID, uint32_t pathID, uint32_t tagID, bool loop, memory::Allocator& allocator);
StateMachineConstant* CreateStateMachineConstant(StateConstant* const* states, uint32_t stateCount, uint32_t defaultState,
                                                 TransitionConstant* const* anyStateTransitions, uint32_t anyStateCount,
                                                 uint32_t motionSetCount, memory::Allocator& allocator);

// Older data names a state's path ID "m_ID"; called once with the animator's registrations.
void RegisterStateConstantConversions();

}  // namespace kinemar
