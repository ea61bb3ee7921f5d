// The controller's layers folded into one output in layer order: layer 0 sets the values, the
// root-motion record and the human poses, later layers override or add with their weights and
// masks. Then the defaults for what no layer wrote, the parameters that clips animate, and on a
// human rig the root motion corrected around the feet pivot and the next pivot.
#include <cmath>

#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/RootMotion.h"
#include "Runtime/Animator/ValueArrayBlending.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Evaluates the controller's layers one by one and folds each result into the output before the
// next one runs, so every layer blends over those before it. One weight per layer drives the
// values, the root motion and the human poses. The output mask carries state through the loop: a
// bit still set marks a value that no layer has written, and the defaults are copied there at the
// end. Parameters are taken from the finished values. The pivot step comes last and uses
// AvatarMemory to carry the feet pivot from one evaluation to the next.
constexpr int kLeftHandBit = 57;
constexpr int kRightHandBit = 58;

// Does not clamp w: 0 gives a, 1 gives b, and values outside that range extrapolate.
float4 Lerp(const float4& a, const float4& b, float w) { return a + w * (b - a); }

// The parameter of a controller value from the animated value of the same kind.
void CopyAnimatedParameter(const ValueConstant& parameter, const ValueConstant& animated, const ValueArray& from, ValueArray& to) {
    // The two indices belong to different tables, p to the controller's parameters and a to the
    // animated values. The caller has already checked that the types agree, so one switch serves
    // both.
    const uint32_t p = parameter.m_Index, a = animated.m_Index;
    switch (parameter.m_Type) {
        case kFloatType:
            // Both indices are checked against their own array; if either is out of range, the
            // parameter keeps its value.
            if (p < to.m_FloatValues.m_Count && a < from.m_FloatValues.m_Count) to.m_FloatValues[p] = from.m_FloatValues[a];
            break;
        case kInt32Type:
            if (p < to.m_IntValues.m_Count && a < from.m_IntValues.m_Count) to.m_IntValues[p] = from.m_IntValues[a];
            break;
        case kBoolType:
        case kTriggerType:
            if (p < to.m_BoolValues.m_Count && a < from.m_BoolValues.m_Count) to.m_BoolValues[p] = from.m_BoolValues[a];
            break;
        case kPositionType:
            if (p < to.m_PositionValues.m_Count && a < from.m_PositionValues.m_Count) to.m_PositionValues[p] = from.m_PositionValues[a];
            break;
        case kQuaternionType:
            if (p < to.m_QuaternionValues.m_Count && a < from.m_QuaternionValues.m_Count) to.m_QuaternionValues[p] = from.m_QuaternionValues[a];
            break;
        case kScaleType:
            if (p < to.m_ScaleValues.m_Count && a < from.m_ScaleValues.m_Count) to.m_ScaleValues[p] = from.m_ScaleValues[a];
            break;
        default: break;
    }
}

// Shifts the root motion so that the pivot stored by the last evaluation stays in place, then
// picks the pivot for the next one. With the stored pivot at x = 1, the previous feet blending to
// x = 0.75, and no rotation or scale in m_DX, the translation gains 0.25 in x.
void CorrectPivotAndChoose(AvatarMemory& memory, const EvaluationScratch& scratch, EvaluationOutput& output) {
    RootMotionRecord& m = *output.m_RootMotion;
    // On the first evaluation no earlier pivot exists to correct against.
    if (!memory.m_FirstEval) {
        // Needs the weight that produced the stored pivot, so this has to run before m_PivotWeight
        // is replaced below.
        const float4 p = Lerp(m.m_PrevLeftFootX.t, m.m_PrevRightFootX.t, memory.m_PivotWeight);
        float4 d = memory.m_Pivot - p;
        // The height difference is dropped, so a foot that is higher or lower than before does not
        // lift or sink the body.
        d.y = 0.0f;
        // The offset is scaled and rotated as m_DX treats any point, so m_DX now carries p to
        // where it would have carried p + d.
        m.m_DX.t = m.m_DX.t + QuatRotate(m.m_DX.q, m.m_DX.s * d);
    }
    memory.m_PivotWeight = FeetPivotWeight(scratch.m_LeftFootSpeed, scratch.m_RightFootSpeed);
    const HumanPose& pose = *output.m_FullHumanPose;
    // Goals 0 and 1 take the places that the left and right foot have in the blend above; the
    // order must match, or the weight would favor the wrong foot.
    memory.m_Pivot = Lerp(pose.m_GoalArray.elements[0].m_X.t, pose.m_GoalArray.elements[1].m_X.t, memory.m_PivotWeight);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void ResetRootMotionRecord(RootMotionRecord& record) { record = RootMotionRecord{}; }

float FeetPivotWeight(float leftSpeed, float rightSpeed) {
    return std::fmin(std::fmax((leftSpeed + 0.25f) / (leftSpeed + rightSpeed + 0.5f), 0.0f), 1.0f);
}

void MixLayerMotion(const RootMotionRecord& layerMotion, uint32_t layerIndex, float weight, bool additive, RootMotionRecord& output,
                    bool generic, bool human, const HumanPoseMask& bodyMask) {
    // The first layer replaces the record whole, ignoring weight, mode and body mask. A later
    // layer without positive weight changes nothing.
    if (layerIndex == 0)
        output = layerMotion;
    else if (weight > 0.0f && additive)
        BlendRootMotionAdditive(output, layerMotion, weight, generic, human, bodyMask);
    else if (weight > 0.0f)
        BlendRootMotionOverride(output, layerMotion, weight, generic, human, bodyMask);
}

void MixLayerHumanPose(const Human& human, const HumanPose& layerPose, const HumanPoseMask& bodyMask, uint32_t layerIndex,
                       float weight, bool additive, HumanPose& fullPose, HumanPose& basePose) {
    using namespace ORVEX_FILE_ID;
    // The first layer ignores weight and mode but not the mask: parts outside bodyMask keep what
    // the two poses held before.
    if (layerIndex == 0) {
        HumanPoseCopyMasked(basePose, layerPose, bodyMask);
        HumanPoseCopyMasked(fullPose, layerPose, bodyMask);
        return;
    }
    if (weight <= 0.0f) return;
    HumanPoseMask mask = bodyMask;
    // A hand the rig lacks is dropped from a copy of the mask, so the blend skips it even when the
    // layer asks for it.
    mask.Set(kLeftHandBit, mask.Test(kLeftHandBit) && human.m_HasLeftHand);
    mask.Set(kRightHandBit, mask.Test(kRightHandBit) && human.m_HasRightHand);
    auto mix = additive ? &HumanPoseAddMasked : &HumanPoseBlendMasked;
    mix(fullPose, layerPose, weight, mask);
    // The full pose takes every later layer that has weight, the base pose only those whose mask
    // has bit 0 set.
    if (mask.Test(0)) mix(basePose, layerPose, weight, mask);
}

// Without a controller, its memory or any state machine, the loop, the defaults and the parameters
// are skipped, and the output values stay as they came. The root motion reset and the pivot step
// still run where the rig has them.
void MixControllerLayers(const EvaluationBindings& bindings, const EvaluationInput& input, EvaluationOutput& output,
                         AvatarMemory& memory, EvaluationScratch& scratch, ClipMemories& clipMemories) {
    using namespace ORVEX_FILE_ID;
    const AvatarConstant& avatar = *bindings.avatar;
    const bool human = IsHumanRig(avatar), rootBone = HasRootMotionBone(avatar), rootMotion = human || rootBone;
    ControllerScratch& controller = *scratch.m_ControllerScratch;
    // The controller scratch only borrows these arrays and masks, so they are assigned again on
    // every call, before EvaluateLayerStates needs them.
    const ValueArrayScratch shared = ThreadValueArrayScratch(*output.m_Values, controller.m_LeafSlots->m_Count, 3);
    controller.m_LeafSlots->m_Values = shared.arrays;
    controller.m_LeafMask = shared.masks[0];
    controller.m_LayerMask = shared.masks[1];
    controller.m_OutputMask = shared.masks[2];
    // The output mask starts all set; a layer 0 sampled into the output overwrites it whole, so
    // it is set only when something reads it first.
    bool outputMaskSet = false;
    auto setOutputMask = [&] {
        if (!outputMaskSet) SetValueArrayMask(*controller.m_OutputMask, true);
        outputMaskSet = true;
    };
    controller.m_PlayedClipCount = 0;
    if (rootMotion) ResetRootMotionRecord(*output.m_RootMotion);
    // If no layer plays anything, the speeds stay 0 and the pivot weight comes out as 0.5, midway
    // between the feet.
    if (human) scratch.m_LeftFootSpeed = scratch.m_RightFootSpeed = 0.0f;

    const ControllerConstant* constant = bindings.controller;
    ControllerMemory* controllerMemory = memory.m_ControllerMemory.Get();
    if (constant != nullptr && controllerMemory != nullptr && controllerMemory->m_StateMachineCount > 0) {
        const ClipSet& clips = *bindings.animationSet;
        for (uint32_t i = 0; i < constant->m_LayerArray.m_Count; ++i) {
            const LayerConstant& layer = *constant->m_LayerArray[i];
            if (layer.m_StateMachineIndex == kNoStateMachine) continue;
            const StateMachineMemory& machine = *controllerMemory->m_StateMachineMemory[layer.m_StateMachineIndex];
            // A layer weight of 0.5 with an automatic motion set weight of 0.4 gives 0.2. The
            // first layer counts fully whatever its stored weight.
            const float w = i == 0 ? 1.0f
                                   : controllerMemory->m_LayerWeights[i] *
                                         (layer.m_StateMachineMotionSetIndex < machine.m_MotionSetCount
                                              ? machine.m_MotionSetAutoWeightArray[layer.m_StateMachineMotionSetIndex]
                                              : 0.0f);
            const bool additive = layer.m_LayerBlendingMode == 1;
            bool inOutput = false;
            // Only the first layer is offered the output to sample into directly; inOutput reports
            // whether that happened, and then no value blend is needed.
            const uint32_t n = EvaluateLayerStates(bindings, input, i, memory, scratch, i == 0 ? &output : nullptr, clipMemories, inOutput);
            // Has to precede both branches below: a value the layer may not touch must be neither
            // blended nor counted as written.
            if (i < clips.m_LayerCount && clips.m_LayerMasks[i] != nullptr) AndValueArrayMask(*controller.m_LayerMask, *clips.m_LayerMasks[i]);
            if (!inOutput) {
                setOutputMask();
                BlendValueArrayLayer(*bindings.defaultValues, *controller.m_LayerValues, *controller.m_LayerMask, w, additive ? 1 : 0,
                                     *output.m_Values, *controller.m_OutputMask);
            } else {
                // Whatever the first layer did not write, or its mask forbids, becomes a set bit
                // and receives its default after the loop.
                CopyInvertedValueArrayMask(*controller.m_OutputMask, *controller.m_LayerMask);
                // Keeps a later setOutputMask from setting every bit again, which would let the
                // defaults overwrite the first layer's values.
                outputMaskSet = true;
            }
            if (rootMotion) {
                // MixLayerMotion would copy the first layer's record whole, so when nothing played
                // the output is reset instead.
                if (n == 0 && i == 0)
                    ResetRootMotionRecord(*output.m_RootMotion);
                else
                    MixLayerMotion(*controller.m_LayerMotion, i, w, additive, *output.m_RootMotion,
                                   rootBone && i < bindings.layerCount && bindings.layerRootMotionFlags[i] != 0, human, layer.m_BodyMask);
            }
            if (human) {
                if (n == 0 && i == 0) {
                    HumanPoseReset(*output.m_FullHumanPose);
                    HumanPoseReset(*output.m_BaseHumanPose);
                } else {
                    MixLayerHumanPose(*avatar.m_Human, *controller.m_LayerPose, layer.m_BodyMask, i, w, additive,
                                      *output.m_FullHumanPose, *output.m_BaseHumanPose);
                }
            }
        }
        // Matters when every layer was skipped: the mask is still unset then, and all values must
        // take their defaults.
        setOutputMask();
        CopyValueArrayMasked(*bindings.defaultValues, *output.m_Values, *controller.m_OutputMask);
        if (!constant->m_Values.IsNull()) {
            const ValueArrayConstant& parameters = *constant->m_Values;
            const ValueArrayConstant& animated = *bindings.values;
            for (uint32_t k = 0; k < parameters.m_ValueArray.m_Count && k < clips.m_ParameterCount; ++k) {
                // The map only tells whether the parameter is animated; the entry itself is looked
                // up by ID below.
                const int32_t index = clips.m_ParameterMap[k];
                if (index < 0) continue;
                const int32_t entry = FindValueIndex(&animated, parameters.m_ValueArray[k].m_ID);
                // Indices count within a kind, so with different types the animated index would
                // address the wrong array.
                if (entry < 0 || animated.m_ValueArray[entry].m_Type != parameters.m_ValueArray[k].m_Type) continue;
                // Runs after the defaults are in, so a parameter whose value no layer wrote
                // receives the default. The layers above have already been evaluated and did not
                // see this change.
                CopyAnimatedParameter(parameters.m_ValueArray[k], animated.m_ValueArray[entry], *output.m_Values, *controllerMemory->m_Values);
            }
        }
    }
    // Covers the path that skipped the controller block, so the mask is defined on return in every
    // case.
    setOutputMask();
    if (human) CorrectPivotAndChoose(memory, scratch, output);
}

}  // namespace kinemar
