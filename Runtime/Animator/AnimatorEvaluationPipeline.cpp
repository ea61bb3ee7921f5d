// The two small steps of an Animator's frame that sit between the larger ones: the state machine
// step (timing weights, jump requests, used triggers) and the root-motion integration into the
// avatar's position.
#include <algorithm>

#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/PosePrimitives.h"

namespace kinemar {

// Runs each state machine once, with the timing weights and jump request gathered from the layers
// that use it, then resets the triggers that were consumed. Without a controller or controller
// memory nothing is written, not even the foot IK flag.
void StepStateMachines(const ControllerConstant* controller, const EvaluationInput& input, AvatarMemory& memory,
                       EvaluationScratch& scratch, const ClipSet* clips) {
    if (controller == nullptr || memory.m_ControllerMemory.IsNull()) return;
    ControllerMemory& controllerMemory = *memory.m_ControllerMemory;
    ControllerScratch& state = *scratch.m_ControllerScratch;
    const ValueArrayConstant* parameters = controller->m_Values.Get();
    const uint32_t boolCount = controllerMemory.m_Values.IsNull() ? 0 : controllerMemory.m_Values->m_BoolValues.m_Count;
    scratch.m_FeetIKRequested = false;
    // The flags are cleared once per step and not per machine, so they collect what all the
    // machines consume. They share their index with m_BoolValues, where the triggers are stored
    // among the bools.
    if (state.m_ConsumedTriggers != nullptr) std::fill_n(state.m_ConsumedTriggers, boolCount, false);

    const uint32_t machines = std::min(controller->m_StateMachineArray.m_Count, state.m_StateMachineCount);
    for (uint32_t i = 0; i < machines; ++i) {
        GotoStateRequest* gotoState = nullptr;
        for (uint32_t j = 0; j < controller->m_LayerArray.m_Count; ++j) {
            const LayerConstant& layer = *controller->m_LayerArray[j];
            if (layer.m_StateMachineIndex != i) continue;
            // The layer on motion set 0 has full timing weight and brings the jump request. A
            // layer on another set counts by its layer weight, or by zero if it does not affect
            // timing: with set 1 at layer weight 0.25 the weights are 1 and 0.25, or else 1 and 0.
            const uint32_t m = layer.m_StateMachineMotionSetIndex;
            if (m == 0) {
                state.m_MotionSetTimingWeights[0] = 1.0f;
                if (j < input.m_LayerCount && input.m_GotoStates != nullptr) gotoState = &input.m_GotoStates[j];
            } else {
                state.m_MotionSetTimingWeights[m] = layer.m_SyncedLayerAffectsTiming ? controllerMemory.m_LayerWeights[j] : 0.0f;
            }
        }
        StateMachineWorkspace& workspace = *state.m_StateMachineWorkspaces[i];
        workspace.m_Values = parameters;
        workspace.m_TriggerConsumed = state.m_ConsumedTriggers;
        const StateMachineInput machineInput{input.m_DeltaTime, controllerMemory.m_Values.Get(), state.m_MotionSetTimingWeights, gotoState};
        StateMachineOutput& result = *state.m_StateMachineResults[i];
        EvaluateStateMachine(*controller->m_StateMachineArray[i], machineInput, result, *controllerMemory.m_StateMachineMemory[i],
                             workspace, clips);
        // One flag serves the whole Animator: a single current or next state that wants foot IK,
        // in whichever machine, turns it on.
        scratch.m_FeetIKRequested = scratch.m_FeetIKRequested || result.m_Current.m_IKOnFeet || result.m_Next.m_IKOnFeet;
    }
    // Consumed triggers are reset only after the loop, so this function does not take a trigger
    // away from a later machine in the same step. The array is null when the controller has no
    // bool or trigger.
    if (state.m_ConsumedTriggers == nullptr) return;
    for (uint32_t b = 0; b < boolCount; ++b)
        if (state.m_ConsumedTriggers[b]) controllerMemory.m_Values->m_BoolValues[b] = false;
}

void IntegrateRootMotion(const AvatarConstant& avatar, const EvaluationOutput& output, AvatarMemory& memory) {
    const bool human = IsHumanRig(avatar);
    if ((!human && !HasRootMotionBone(avatar)) || output.m_RootMotion == nullptr) return;
    const xform& d = output.m_RootMotion->m_DX;
    xform& a = memory.m_AvatarX;
    const float k = human ? avatar.m_Human->m_Scale : 1.0f;
    // With a human m_Scale of 2 and a.s at one, a d.t of 0.5 along an axis gives 1 along it; on a
    // rig that is not human it stays 0.5.
    const float4 v = a.s * (k * d.t);
    // This line must stay ahead of the next two: it needs a.q and a.s as they were before this
    // step's change is multiplied in.
    a.t = a.t + QuatRotate(a.q, v);
    // Normalizing at each step keeps rounding errors from piling up over many frames.
    a.q = QuatNormalize(QuatMul(a.q, d.q));
    a.s = a.s * d.s;
}

}  // namespace kinemar
