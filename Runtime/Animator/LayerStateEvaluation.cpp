// One layer's result: the current and next states' leaves sampled into slots and blended by
// weight, the blend kept while a transition runs so that an interruption fades out from it, and
// on a human rig the feet speeds the pivot is chosen from.
#include <cmath>

#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/RootMotion.h"
#include "Runtime/Animator/ValueArrayBlending.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// True for one slot whose weight is within 1e-6 of 1, where a copy can stand in for a blend. One
// slot at 0.5 still has to be blended.
bool IsSingleFullSlot(uint32_t count, const float* weights) { return count == 1 && std::fabs(weights[0] - 1.0f) < 1e-6f; }

float Length3(const float4& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The goal's position in the frame's delta, against where the foot was at the previous frame.
float FootSpeed(const RootMotionRecord& motion, const xform& goal, const xform& previous, float dt) {
    // Scale, then rotation, then translation: the usual order of applying an xform to a point.
    const float4 g = motion.m_DX.t + QuatRotate(motion.m_DX.q, motion.m_DX.s * goal.t);
    const float length = Length3(g - previous.t);
    // dt must not be 0; EvaluateLayerStates checks it before calling.
    return length == 0.0f ? 0.0f : length / dt;
}

// A state without motion sets, or a layer whose motion set lies beyond the count, has no leaves
// instead of an invalid read.
uint32_t LeafCount(const StateBlending& state, uint32_t motionSet, uint32_t motionSetCount) {
    return state.m_MotionSets != nullptr && motionSet < motionSetCount ? state.m_MotionSets[motionSet].m_Count : 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

// Copies, blends or falls back to the defaults, depending on the slots. The result tells where the
// values ended up: true for output, false for layerValues. When output is given, the first slot's
// values are taken from there and slotValues[0] is not read.
bool BlendLeafValues(const ValueArray& defaults, const ValueArrayMask& layerMask, ValueArray* const* slotValues,
                     const float* slotWeights, uint32_t count, ValueArray& layerValues, ValueArray* savedValues,
                     ValueArrayMask* savedMask, ValueArray* output, bool additive) {
    bool inOutput = false;
    if (ORVEX_FILE_ID::IsSingleFullSlot(count, slotWeights)) {
        // The leaf already sits in the output, so there is nothing to copy.
        if (output != nullptr)
            inOutput = true;
        else
            CopyValueArrayMasked(*slotValues[0], layerValues, layerMask);
    } else if (count > 0) {
        const ValueArray* inputs[kMaxBlendInputs];
        // The input array has a fixed size; slots beyond kMaxBlendInputs are left out of the value
        // blend.
        const uint32_t n = count < kMaxBlendInputs ? count : kMaxBlendInputs;
        for (uint32_t i = 0; i < n; ++i) inputs[i] = slotValues[i];
        if (output != nullptr) inputs[0] = output;
        // Layer 0 overriding at full weight would only copy the blend into the output: blend there
        // (each value reads the first slot before it is written).
        inOutput = output != nullptr && !additive;
        // An additive blend gets no defaults and goes to the layer values even when an output is
        // given, since it still has to be added on top of what lies below.
        BlendValueArrays(additive ? nullptr : &defaults, inOutput ? *output : layerValues, inputs, slotWeights, n, layerMask);
    } else {
        // No leaf at all: the masked values take their defaults, and the result stays in the layer
        // values.
        CopyValueArrayMasked(defaults, layerValues, layerMask);
    }
    if (savedValues != nullptr) {
        // A single leaf sampled into the output left the layer values as they were.
        CopyValueArrayMasked(inOutput ? *output : layerValues, *savedValues, layerMask);
        // The mask is saved along with the values, so savedMask must be given whenever savedValues
        // is.
        CopyValueArrayMask(*savedMask, layerMask);
    }
    return inOutput;
}

// Sums translations and sign-aligned rotations by weight, then normalises the rotations. Rig kind
// and body mask decide which parts take part; the others stay at their reset state, with a
// quaternion of zeros and not an identity. Scales are not blended: all eight parts end with scale
// 1.
void BlendRootMotionRecords(RootMotionRecord& destination, RootMotionRecord* const* records, const float* weights, uint32_t count,
                            bool generic, bool human, const HumanPoseMask& bodyMask) {
    const bool rootPart = generic || (human && bodyMask.Test(0));
    const bool motionPart = generic;
    const bool legPart = human && HumanPoseMaskHasLegs(bodyMask);
    const bool targetPart = human && bodyMask.Test(0);
    const float4 zero{0.0f, 0.0f, 0.0f, 0.0f};
    xform accumulator{zero, zero, {1.0f, 1.0f, 1.0f, 1.0f}};
    xform* parts[8] = {&destination.m_DX, &destination.m_MotionX, &destination.m_MotionStartX, &destination.m_MotionStopX,
                       &destination.m_PrevRootX, &destination.m_PrevLeftFootX, &destination.m_PrevRightFootX, &destination.m_TargetX};
    const bool gated[8] = {rootPart, motionPart, motionPart, motionPart, legPart, legPart, legPart, targetPart};
    // The destination is reset before the records are read, so it must not be one of them.
    for (xform* part : parts) *part = accumulator;
    destination.m_GravityWeight = 0.0f;
    float sum = 0.0f;
    for (uint32_t k = 0; k < count; ++k) {
        const float w = weights[k];
        sum += w;
        const RootMotionRecord& source = *records[k];
        const xform* from[8] = {&source.m_DX, &source.m_MotionX, &source.m_MotionStartX, &source.m_MotionStopX,
                                &source.m_PrevRootX, &source.m_PrevLeftFootX, &source.m_PrevRightFootX, &source.m_TargetX};
        for (int p = 0; p < 8; ++p) {
            if (!gated[p]) continue;
            parts[p]->t = parts[p]->t + w * from[p]->t;
            // q and -q are the same rotation. A source on the far side of the running sum is
            // subtracted, or two nearly equal rotations with opposite signs would cancel out.
            parts[p]->q = parts[p]->q + (Dot(parts[p]->q, from[p]->q) < 0.0f ? -w : w) * from[p]->q;
        }
        if (rootPart) destination.m_GravityWeight += w * source.m_GravityWeight;
    }
    // Weight missing from 1 goes to the identity rotation: weights 0.5 and 0.25 leave 0.25, added
    // to w. Translations need no such step, as the missing share counts as zero movement. A sum
    // above 1 gives a rest of 0.
    const float rest = std::fmin(std::fmax(1.0f - sum, 0.0f), 1.0f);
    for (int p = 0; p < 8; ++p)
        if (gated[p]) parts[p]->q = QuatNormalize(parts[p]->q + float4{0.0f, 0.0f, 0.0f, rest});
    // The gravity weight is a true average, unlike the transforms: values 1 and 0 at weights 0.5
    // and 0.25 give 0.5 / 0.75, about 0.67. The test avoids a division by zero.
    if (rootPart && sum > 0.0f) destination.m_GravityWeight /= sum;
}

// With no slots the layer motion is left as it was, and that is also what gets saved.
void BlendLeafMotion(RootMotionRecord* const* slotMotions, const float* slotWeights, uint32_t count, RootMotionRecord& layerMotion,
                     RootMotionRecord* savedMotion, bool generic, bool human, const HumanPoseMask& bodyMask) {
    if (ORVEX_FILE_ID::IsSingleFullSlot(count, slotWeights))
        CopyRootMotionRecord(layerMotion, *slotMotions[0], generic, human, bodyMask);
    else if (count > 0)
        BlendRootMotionRecords(layerMotion, slotMotions, slotWeights, count, generic, human, bodyMask);
    if (savedMotion != nullptr) CopyRootMotionRecord(*savedMotion, layerMotion, generic, human, bodyMask);
}

// Takes the same three ways as BlendLeafMotion: copy for one full slot, weighted blend for several
// or a partial one, and no change for none.
void BlendLeafHumanPoses(HumanPose* const* slotPoses, const float* slotWeights, uint32_t count, HumanPose& layerPose,
                         HumanPose* savedPose) {
    if (ORVEX_FILE_ID::IsSingleFullSlot(count, slotWeights))
        HumanPoseCopy(layerPose, *slotPoses[0], false);
    else if (count > 0)
        HumanPoseBlend(layerPose, slotPoses, slotWeights, int(count));
    if (savedPose != nullptr) HumanPoseCopy(*savedPose, layerPose, false);
}

// Fills the leaf slots from the current state (or the saved blend) and then the next state, blends
// them into the layer's values, motion and pose, and returns the number of slots used.
// valuesInOutput tells the caller that the values went straight to the output and the layer values
// don't hold them.
uint32_t EvaluateLayerStates(const EvaluationBindings& bindings, const EvaluationInput& input, uint32_t layerIndex,
                             AvatarMemory& memory, EvaluationScratch& scratch, EvaluationOutput* output, ClipMemories& clipMemories,
                             bool& valuesInOutput) {
    using namespace ORVEX_FILE_ID;
    valuesInOutput = false;
    ControllerScratch& controller = *scratch.m_ControllerScratch;
    // Cleared before the early return, so a layer without a state machine leaves an empty mask and
    // not the one of the layer evaluated before.
    SetValueArrayMask(*controller.m_LayerMask, false);
    const LayerConstant& layer = *bindings.controller->m_LayerArray[layerIndex];
    if (layer.m_StateMachineIndex == kNoStateMachine) return 0;
    const AvatarConstant& avatar = *bindings.avatar;
    const bool human = IsHumanRig(avatar), rootBone = HasRootMotionBone(avatar), rootMotion = human || rootBone;
    const bool additive = layer.m_LayerBlendingMode == 1;
    ControllerMemory& controllerMemory = *memory.m_ControllerMemory;
    const StateMachineMemory& machine = *controllerMemory.m_StateMachineMemory[layer.m_StateMachineIndex];
    BlendingState& saved = controllerMemory.m_InteruptedTransitionsBlendingStateArray[layerIndex];
    const StateMachineOutput& result = *controller.m_StateMachineResults[layer.m_StateMachineIndex];
    const uint32_t motionSet = layer.m_StateMachineMotionSetIndex;
    const float t = result.m_BlendFactor;
    const uint32_t currentLeaves = LeafCount(result.m_Current, motionSet, result.m_MotionSetCount);
    const uint32_t nextLeaves = LeafCount(result.m_Next, motionSet, result.m_MotionSetCount);
    LeafSlots& slots = *controller.m_LeafSlots;

    uint32_t n = 0;
    const bool frozen = machine.m_InInterruptedTransition;
    // After an interruption the saved blend stands in for the current state as slot 0. At t = 0.25
    // it weighs 0.75 and the next state's leaves share 0.25. It is copied out here, before the
    // saves further down write over the same records.
    if (frozen) {
        slots.m_Weights[0] = 1.0f - t;
        CopyValueArray(*saved.m_DynamicValuesBlending, *slots.m_Values[0]);
        if (rootMotion) CopyRootMotionRecord(*slots.m_Motions[0], *saved.m_MotionBlending, rootBone, human, layer.m_BodyMask);
        if (human) HumanPoseCopy(*slots.m_Poses[0], *saved.m_HumanPoseBlending, false);
        n = 1;
    } else {
        // Without leaves in the next state the current one takes full weight, so a transition into
        // an empty state does not fade the layer out.
        SampleStateLeaves(bindings, input, layerIndex, additive, nextLeaves > 0 ? 1.0f - t : 1.0f, false, n, scratch, output, clipMemories);
    }
    // The mirror case: a current state without leaves gives the next one full weight. In a frozen
    // transition the saved blend already holds 1 - t, so the next state keeps t whatever the
    // current leaf count.
    const float nextWeight = currentLeaves > 0 ? t : (frozen ? t : 1.0f);
    // No direct output when frozen: BlendLeafValues would then read slot 0 from the output and
    // lose the saved blend that was put there.
    SampleStateLeaves(bindings, input, layerIndex, additive, nextWeight, true, n, scratch, frozen ? nullptr : output, clipMemories);

    // While a transition runs, its blend is saved at each evaluation, so an interruption finds the
    // latest one to fade out from.
    const bool inTransition = machine.m_InTransition;
    valuesInOutput = BlendLeafValues(*bindings.defaultValues, *controller.m_LayerMask, slots.m_Values, slots.m_Weights, n,
                                     *controller.m_LayerValues, inTransition ? saved.m_DynamicValuesBlending.Get() : nullptr,
                                     inTransition ? saved.m_DynamicValuesBlendingMask.Get() : nullptr,
                                     output != nullptr && !frozen ? output->m_Values : nullptr, additive);
    if (rootMotion)
        BlendLeafMotion(slots.m_Motions, slots.m_Weights, n, *controller.m_LayerMotion, inTransition ? saved.m_MotionBlending.Get() : nullptr,
                        rootBone, human, layer.m_BodyMask);
    if (human)
        BlendLeafHumanPoses(slots.m_Poses, slots.m_Weights, n, *controller.m_LayerPose,
                            inTransition ? saved.m_HumanPoseBlending.Get() : nullptr);

    const float dt = input.m_DeltaTime;
    // A zero time step would divide by zero, so the speeds are left as they are. Otherwise each
    // foot takes its fastest leaf, unweighted. The maxima are not reset here and so carry on from
    // whatever the scratch already held, such as an earlier layer's.
    if (human && dt != 0.0f) {
        for (uint32_t k = 0; k < n; ++k) {
            const RootMotionRecord& motion = *slots.m_Motions[k];
            const HumanPose& pose = *slots.m_Poses[k];
            scratch.m_LeftFootSpeed =
                std::fmax(scratch.m_LeftFootSpeed, FootSpeed(motion, pose.m_GoalArray.elements[0].m_X, motion.m_PrevLeftFootX, dt));
            scratch.m_RightFootSpeed =
                std::fmax(scratch.m_RightFootSpeed, FootSpeed(motion, pose.m_GoalArray.elements[1].m_X, motion.m_PrevRightFootX, dt));
        }
    }
    return n;
}

}  // namespace kinemar
