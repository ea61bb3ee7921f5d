// A state's leaves sampled into leaf slots: per leaf the clip time, the clip's curves turned into
// animated values, the additive reference and loop-blend correction, the clip's root motion and
// (human rig) pose, and the played-clip record that events fire from.
#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Runtime/Animator/AnimatorEvaluation.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/HumanPoseOperations.h"
#include "Runtime/Animator/HumanRootMotion.h"
#include "Runtime/Animator/PosePrimitives.h"
#include "Runtime/Animator/RootMotion.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/ValueArrayBlending.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// The calling thread's output of `curveCount` values, for a clip sampled and read at once: one
// buffer serves every Animator the thread evaluates, so it stays in cache. It keeps one float
// spare past the values, as CreateClipOutput does.
ClipOutput& ThreadClipOutput(uint32_t curveCount) {
    thread_local std::vector<float> values;
    thread_local ClipOutput output;
    // The vector only grows, and growing may move it, so the output is pointed at the data anew on
    // each call. The next request on this thread returns the same buffer, so a clip's values must
    // be used up before another is sampled.
    if (values.size() < curveCount + 1) values.resize(curveCount + 1);
    output = {values.data(), curveCount};
    return output;
}

// The flag stores may alias anything: the count and arrays are held apart so that they are read
// once, not after every flag.
template <class Section, class Fill>
void FillSection(Section& values, BlobArray<bool>& mask, const int16_t* curves, const Section& defaults, Fill fill) {
    // The qualifiers promise that output, defaults and mask do not overlap; passing the defaults
    // as the output would break that.
    auto* __restrict out = values.begin();
    const auto* __restrict fallback = defaults.begin();
    bool* __restrict present = mask.begin();
    const uint32_t count = values.m_Count;
    // Without a curve table the clip animates nothing in this section: every flag is cleared and
    // every value is its default.
    if (curves == nullptr) {
        std::fill_n(present, count, false);
        std::copy_n(fallback, count, out);
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        // A curve is the offset of the slot's first float in the clip output, and -1 means the
        // clip does not animate the slot.
        const int16_t curve = curves[i];
        present[i] = curve != -1;
        out[i] = curve != -1 ? fill(uint32_t(curve)) : fallback[i];
    }
}

float4 LoadFloat4(const float* f) {
#if defined(__SSE__)
    float4 v;
    // The load is unaligned because a curve may start at any float, whereas the store needs float4
    // to be 16-byte aligned.
    _mm_store_ps(&v.x, _mm_loadu_ps(f));
    return v;
#else
    return {f[0], f[1], f[2], f[3]};
#endif
}

// Three values and a zero: one load of four, the fourth cleared (a clip output keeps a spare
// float past its last value, so the load stays inside it).
float4 LoadFloat3(const float* f) {
#if defined(__SSE2__)
    float4 v;
    // The intrinsic lists its lanes from the highest down, so the leading 0 clears the fourth
    // value.
    _mm_store_ps(&v.x, _mm_and_ps(_mm_loadu_ps(f), _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1))));
    return v;
#else
    return {f[0], f[1], f[2], 0.0f};
#endif
}

// The values of a root-motion chain node, or the avatar's pose where nothing animates them.
xform NodeFromValues(const EvaluationBindings& bindings, const ValueArray& values, int32_t avatarNode) {
    const AvatarConstant& avatar = *bindings.avatar;
    // Starting from the avatar's pose gives each channel without a slot a sensible value. The
    // unsigned cast turns a node of -1 into a huge number, so the one comparison rejects it too.
    xform x = avatar.m_AvatarSkeletonPose.IsNull() || uint32_t(avatarNode) >= avatar.m_AvatarSkeletonPose->GetCount()
                  ? xform{}
                  : avatar.m_AvatarSkeletonPose->m_X[size_t(avatarNode)];
    if (uint32_t(avatarNode) >= bindings.skeletonNodeCount) return x;
    const SkeletonValueIndices& slots = bindings.skeletonValueMap[avatarNode];
    // Position, rotation and scale are replaced independently; a node may have a slot for one and
    // not for the others.
    if (slots.position != -1 && uint32_t(slots.position) < values.m_PositionValues.m_Count) x.t = values.m_PositionValues[size_t(slots.position)];
    if (slots.rotation != -1 && uint32_t(slots.rotation) < values.m_QuaternionValues.m_Count) x.q = values.m_QuaternionValues[size_t(slots.rotation)];
    if (slots.scale != -1 && uint32_t(slots.scale) < values.m_ScaleValues.m_Count) x.s = values.m_ScaleValues[size_t(slots.scale)];
    return x;
}

// The counterpart of NodeFromValues: channels without a slot are dropped, since there is nowhere
// to store them.
void NodeToValues(const EvaluationBindings& bindings, ValueArray& values, int32_t avatarNode, const xform& x) {
    if (uint32_t(avatarNode) >= bindings.skeletonNodeCount) return;
    const SkeletonValueIndices& slots = bindings.skeletonValueMap[avatarNode];
    if (slots.position != -1 && uint32_t(slots.position) < values.m_PositionValues.m_Count) values.m_PositionValues[size_t(slots.position)] = x.t;
    if (slots.rotation != -1 && uint32_t(slots.rotation) < values.m_QuaternionValues.m_Count) values.m_QuaternionValues[size_t(slots.rotation)] = x.q;
    if (slots.scale != -1 && uint32_t(slots.scale) < values.m_ScaleValues.m_Count) values.m_ScaleValues[size_t(slots.scale)] = x.s;
}

// The root-motion bone's values re-expressed under the motion xform, which the avatar carries.
void RerootChainValues(const EvaluationBindings& bindings, const xform& motion, ValueArray& values, SkeletonPose& local,
                       SkeletonPose& global) {
    const AvatarConstant& avatar = *bindings.avatar;
    const Skeleton& chain = *avatar.m_RootMotionSkeleton;
    const int32_t last = int32_t(chain.GetNodeCount()) - 1;
    // With fewer than two nodes there is no bone below the root to re-express.
    if (last < 1) return;
    const int32_t* toAvatar = avatar.m_RootMotionSkeletonIndexArray.begin();
    // Climbs from the last node and stops short of node 0, whose place is taken first by the
    // identity and then by the motion.
    for (int32_t node = last; node > 0; node = chain.m_Node[size_t(node)].m_ParentId)
        local.m_X[size_t(node)] = NodeFromValues(bindings, values, toAvatar[node]);
    local.m_X[0] = xform{};
    // With an identity root, this yields the last bone's global transform before any motion is
    // taken out.
    LocalToGlobal(chain, local, global);
    local.m_X[0] = motion;
    // Moves the nodes above the last one under the motion while the last keeps its earlier global.
    // A stop of -1 matches no node, so the walk runs up to the root.
    if (avatar.m_RootMotionBoneIndex > 0 && last >= 1) LocalToGlobalChain(chain, local, global, last - 1, -1);
    const int32_t parent = chain.m_Node[size_t(last)].m_ParentId;
    // The bone's new local makes up for the moved parents, so motion and local together give the
    // old place. In translations along one axis: with the bone at 5, its parent at 0 and a motion
    // of 3, the parent moves to 3 and the bone's local becomes 2.
    if (parent >= 0) local.m_X[size_t(last)] = xformRelative(global.m_X[size_t(parent)], global.m_X[size_t(last)]);
    // Node 0 goes back to the identity and is not written to the values; the motion stays in the
    // record alone.
    local.m_X[0] = xform{};
    for (int32_t node = last; node > 0; node = chain.m_Node[size_t(node)].m_ParentId)
        NodeToValues(bindings, values, toAvatar[node], local.m_X[size_t(node)]);
}

void ExtractGenericRootMotion(const EvaluationBindings& bindings, EvaluationScratch& scratch, RootMotionRecord& motion,
                              ValueArray& values) {
    if (bindings.avatar->m_RootMotionSkeleton.IsNull() || scratch.m_RootMotionLocalPose == nullptr) return;
    ControllerScratch& controller = *scratch.m_ControllerScratch;
    SkeletonPose& local = *scratch.m_RootMotionLocalPose;
    SkeletonPose& global = *scratch.m_RootMotionGlobalPose;
    // Start, stop and current values are each rerooted under the motion of their own moment, so
    // the loop blend that follows compares values in the same frame. The three passes can share
    // the scratch poses because each one refills them.
    RerootChainValues(bindings, motion.m_MotionStartX, *controller.m_StartValues, local, global);
    RerootChainValues(bindings, motion.m_MotionStopX, *controller.m_StopValues, local, global);
    RerootChainValues(bindings, motion.m_MotionX, values, local, global);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

// Every slot of the sections handled here gets either the clip's curve or its default, with
// leafMask recording which. Both are overwritten in full, so nothing of the previous leaf remains.
void FillValuesFromClip(const ValueArray& defaults, const ClipSetClip& clip, const ClipOutput& clipOutput, uint32_t objectTableEntrySize,
                        ValueArray& values, ValueArrayMask& leafMask) {
    using namespace ORVEX_FILE_ID;
    const float* f = clipOutput.m_Values;
    FillSection(values.m_PositionValues, leafMask.m_PositionValues, clip.m_PositionIndex, defaults.m_PositionValues,
                [f](uint32_t i) { return LoadFloat3(f + i); });
    FillSection(values.m_QuaternionValues, leafMask.m_QuaternionValues, clip.m_QuaternionIndex, defaults.m_QuaternionValues,
                [f](uint32_t i) { return LoadFloat4(f + i); });
    // Scale carries 1 in its fourth component where positions carry 0, so floats 2, 2, 2 become
    // {2, 2, 2, 1}.
    FillSection(values.m_ScaleValues, leafMask.m_ScaleValues, clip.m_ScaleIndex, defaults.m_ScaleValues,
                [f](uint32_t i) { return float4{f[i], f[i + 1], f[i + 2], 1.0f}; });
    FillSection(values.m_FloatValues, leafMask.m_FloatValues, clip.m_FloatIndex, defaults.m_FloatValues, [f](uint32_t i) { return f[i]; });
    // The object table holds one 32-bit instance ID per entry; an entry past its end reads none.
    (void)objectTableEntrySize;
    // An int curve holds a position in the clip's object table, not the value itself.
    FillSection(values.m_IntValues, leafMask.m_IntValues, clip.m_IntIndex, defaults.m_IntValues, [&clip, f](uint32_t i) {
        const float entry = f[i];
        // The range is tested before the cast, because converting a float outside the integer's
        // range is undefined; NaN fails the test as well. An entry of 2.7 reads table element 2,
        // while -1 becomes the largest index, which no table count exceeds, and gives 0.
        const uint32_t index = entry >= 0.0f && entry < 4294967296.0f ? uint32_t(entry) : 0xFFFFFFFFu;
        return index < clip.m_ObjectTableCount ? clip.m_ObjectTable[index] : 0;
    });
}

// The deltas are indexed by the same curve offsets as the clip output. Slots outside the mask, or
// whose curves lie past the deltas, keep what an earlier leaf left there, so the results should be
// read only through the same mask.
void CopyClipStartStopValues(const ClipMuscleConstant& muscle, const ClipSetClip& clip, const ValueArrayMask& leafMask,
                             ValueArray& startValues, ValueArray& stopValues) {
    const ValueDelta* d = muscle.m_ValueArrayDelta.data();
    const uint32_t deltas = uint32_t(muscle.m_ValueArrayDelta.size());
    auto copy = [&](BlobArray<float4>& start, BlobArray<float4>& stop, const BlobArray<bool>& mask, const int16_t* curves, int n) {
        for (uint32_t v = 0; v < start.m_Count; ++v) {
            // All n components must lie inside the deltas: a rotation at curve 6 uses entries 6 to
            // 9 and so needs at least 10.
            if (!mask[v] || curves == nullptr || curves[v] < 0 || uint32_t(curves[v] + n) > deltas) continue;
            const uint32_t i = uint32_t(curves[v]);
            float a[4] = {}, b[4] = {};
            for (int k = 0; k < n; ++k) a[k] = d[i + k].m_Start, b[k] = d[i + k].m_Stop;
            start[v] = {a[0], a[1], a[2], a[3]};
            stop[v] = {b[0], b[1], b[2], b[3]};
        }
    };
    copy(startValues.m_PositionValues, stopValues.m_PositionValues, leafMask.m_PositionValues, clip.m_PositionIndex, 3);
    copy(startValues.m_QuaternionValues, stopValues.m_QuaternionValues, leafMask.m_QuaternionValues, clip.m_QuaternionIndex, 4);
    copy(startValues.m_ScaleValues, stopValues.m_ScaleValues, leafMask.m_ScaleValues, clip.m_ScaleIndex, 3);
    // Floats have a loop of their own because they take one delta each and are not stored as
    // float4.
    for (uint32_t v = 0; v < startValues.m_FloatValues.m_Count; ++v) {
        const int16_t curve = clip.m_FloatIndex != nullptr ? clip.m_FloatIndex[v] : int16_t(-1);
        if (!leafMask.m_FloatValues[v] || curve < 0 || uint32_t(curve) >= deltas) continue;
        startValues.m_FloatValues[v] = d[curve].m_Start;
        stopValues.m_FloatValues[v] = d[curve].m_Stop;
    }
}

// Appends one state's leaves from slotCount on, so calls for the current and the next state can
// fill one run of slots. The leaf mask and the start and stop values are scratch that the next
// leaf reuses; what lasts is the slot's content, the layer mask and the played-clip entry.
void SampleStateLeaves(const EvaluationBindings& bindings, const EvaluationInput& /*input*/, uint32_t layerIndex, bool additive,
                       float stateWeight, bool nextState, uint32_t& slotCount, EvaluationScratch& scratch,
                       EvaluationOutput* output, ClipMemories& clipMemories) {
    using namespace ORVEX_FILE_ID;
    const LayerConstant& layer = *bindings.controller->m_LayerArray[layerIndex];
    // A layer without a state machine has no state to sample and adds no slots.
    if (layer.m_StateMachineIndex == kNoStateMachine) return;
    ControllerScratch& controller = *scratch.m_ControllerScratch;
    const StateMachineOutput& result = *controller.m_StateMachineResults[layer.m_StateMachineIndex];
    const StateBlending& state = nextState ? result.m_Next : result.m_Current;
    if (state.m_MotionSets == nullptr || layer.m_StateMachineMotionSetIndex >= result.m_MotionSetCount) return;
    const MotionSetLeaves& leaves = state.m_MotionSets[layer.m_StateMachineMotionSetIndex];
    const AvatarConstant& avatar = *bindings.avatar;
    const bool human = IsHumanRig(avatar), rootBone = HasRootMotionBone(avatar), rootMotion = human || rootBone;
    const ClipSet& clips = *bindings.animationSet;
    LeafSlots& slots = *controller.m_LeafSlots;
    const ValueArray& defaults = *bindings.defaultValues;

    for (uint32_t l = 0; l < leaves.m_Count; ++l) {
        const uint32_t k = slotCount;
        const int32_t clipIndex = leaves.m_LeafIndex[l];
        // A skipped leaf uses no slot, so k and l can drift apart: if the second of three leaves
        // has no clip, the third goes into slot 1.
        if (k >= slots.m_Count || clipIndex < 0 || uint32_t(clipIndex) >= clips.m_Count) continue;
        const ClipSetClip& entry = clips.m_Clips[clipIndex];
        ClipMemory* memory = clipMemories.m_Memories[clipIndex];
        if (entry.m_Clip == nullptr || memory == nullptr) continue;
        const ClipMuscleConstant& muscle = *entry.m_Clip;
        // Stays null for a rig without root motion, so it may be dereferenced only where human or
        // rootBone holds.
        RootMotionRecord* motion = rootMotion ? slots.m_Motions[k] : nullptr;
        HumanPose* pose = human ? slots.m_Poses[k] : nullptr;
        const ClipLeafInput leafInput{state.m_NormalizedTime, state.m_PreviousTime, 0, 1.0f, leaves.m_Reverse[l], leaves.m_Mirror[l],
                                      leaves.m_CycleOffset[l]};
        // A human rig takes this branch even if its avatar also has a root-motion bone.
        if (human)
            EvaluatePreviousRootAndFeet(muscle, leafInput, *motion, *memory);
        else if (rootBone)
            EvaluateGenericRootMotion(muscle, leafInput, *motion, *memory);

        // Given an output, slot 0 writes straight into it and its own value array stays untouched,
        // so whoever reads slot 0 must look in the output.
        ValueArray& values = output != nullptr && k == 0 ? *output->m_Values : *slots.m_Values[k];
        float u = 0.0f;
        // The clip's and the leaf's offsets add up. For a looping clip at normalized time 1.5 with
        // offsets 0.25 and 0.5, the sum is 2.25, and the clip is sampled a quarter of the way
        // through its cycle.
        const float cycleOffset = muscle.m_CycleOffset + leaves.m_CycleOffset[l];
        const float clipTime = ComputeClipTime(state.m_NormalizedTime, muscle.m_StartTime, muscle.m_StopTime, cycleOffset,
                                               muscle.m_LoopTime, leaves.m_Reverse[l], &u, nullptr);
        // Sized by the count shared by all the clip memories, not by this clip's own curves.
        ClipOutput& sampled = ThreadClipOutput(clipMemories.m_OutputCount);
        EvaluateClip(muscle.m_Clip.data, clipTime, *memory, sampled);
        FillValuesFromClip(defaults, entry, sampled, clips.m_ObjectTableEntrySize, values, *controller.m_LeafMask);
        // Has to happen for each leaf, because the next one overwrites the leaf mask; the layer
        // mask gathers whatever any leaf animates.
        OrValueArrayMask(*controller.m_LayerMask, *controller.m_LeafMask);
        const bool loopBlend = muscle.m_LoopTime && muscle.m_LoopBlend;
        // Both the additive subtraction and the loop blend need these values. They are copied
        // before the root motion step, which rewrites them for a generic rig.
        if (additive || loopBlend)
            CopyClipStartStopValues(muscle, entry, *controller.m_LeafMask, *controller.m_StartValues, *controller.m_StopValues);

        if (rootMotion) {
            if (human) {
                // Takes the curves from the thread's buffer, so no other clip may be sampled on
                // this thread between EvaluateClip and here.
                EvaluateHumanRootMotion(muscle, leafInput, sampled.m_Values, *motion, *pose, *memory);
                if (additive) {
                    HumanPose& reference = *scratch.m_AdditiveReferencePose;
                    // The reference is the clip's own pose at its start, built from the deltas and
                    // mirrored when the clip is, so that both sides of the subtraction match.
                    HumanPoseFromStartValues(muscle, muscle.m_ValueArrayDelta.data(), reference);
                    if (muscle.m_Mirror) HumanPoseMirror(reference);
                    // Folds the motion back into the root before the subtraction; the record is
                    // reset below, and the movement would otherwise be lost from the additive
                    // pose.
                    pose->m_RootX = xformCompose(motion->m_MotionX, pose->m_RootX);
                    HumanPoseSub(*pose, *pose, reference);
                    // Goals carry no additive offset, so they are set to the identity after the
                    // subtraction has written the pose.
                    for (HumanGoal& goal : pose->m_GoalArray.elements) goal.m_X = xform{};
                    ResetRootMotionRecord(*motion);
                }
            } else if (additive) {
                // An additive layer on a generic rig contributes no root motion, and its values
                // are not rerooted either.
                ResetRootMotionRecord(*motion);
            } else {
                ExtractGenericRootMotion(bindings, scratch, *motion, values);
            }
            const int32_t gravity = clips.m_GravityWeightIndex;
            // The mask is checked because an unanimated slot holds only the default. In that case
            // the clip's setting decides: 1 when it has m_LoopBlendPositionY, otherwise 0.
            if (gravity != -1 && uint32_t(gravity) < values.m_FloatValues.m_Count && (*controller.m_LeafMask).m_FloatValues[gravity])
                motion->m_GravityWeight = values.m_FloatValues[size_t(gravity)];
            else
                motion->m_GravityWeight = muscle.m_LoopBlendPositionY ? 1.0f : 0.0f;
        }
        // Runs after the gravity weight is read: a weight curve that stays at 1 would be 0 once
        // its start value is taken off.
        if (additive) SubtractValueArray(*controller.m_StartValues, values, *controller.m_LeafMask);
        if (loopBlend)
            AddWeightedValueArrayDelta(*controller.m_StartValues, *controller.m_StopValues, values, u, *controller.m_LeafMask);

        // A leaf of weight 0.5 in a state of weight 0.4 counts 0.2.
        slots.m_Weights[k] = leaves.m_Weight[l] * stateWeight;
        // Once the record is full, further clips are still sampled and blended but leave no entry
        // for events to fire from.
        if (controller.m_PlayedClipCount < controller.m_PlayedClipCapacity) {
            const float previousClipTime = ComputeClipTime(state.m_PreviousTime, muscle.m_StartTime, muscle.m_StopTime,
                                                           muscle.m_CycleOffset, muscle.m_LoopTime, leaves.m_Reverse[l], nullptr, nullptr);
            controller.m_PlayedClips[controller.m_PlayedClipCount++] = {entry.m_ClipIndex, int32_t(layerIndex), slots.m_Weights[k],
                                                                        previousClipTime, clipTime, leaves.m_Reverse[l]};
        }
        // The slot is claimed only now, after all of its parts have been written.
        ++slotCount;
    }
}

}  // namespace kinemar
