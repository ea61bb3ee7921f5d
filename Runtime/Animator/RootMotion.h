// Root motion: folding one layer's root-motion record into the accumulated one, the clip time of
// a leaf, the motion, root and goal xforms a muscle clip holds, and a generic rig's root motion
// with its loop crossing and bake options.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/HumanBodyTables.h"

namespace kinemar {

// What the leaf sampling hands a clip leaf: normalized state times of this and the previous
// frame, the match target (0 the motion, 1 the root, 2 + g goal g) and its normalized time,
// reversed and mirrored play and the state's cycle offset.
struct ClipLeafInput {
    float m_Time = 0.0f;
    float m_PreviousTime = 0.0f;
    int32_t m_TargetIndex = 0;
    float m_TargetTime = 1.0f;
    bool m_Reverse = false;
    bool m_Mirror = false;
    float m_CycleOffset = 0.0f;
};

// Which parts of a record a layer drives: the root (the step and gravity) for a generic root
// bone or a masked human root, the motion xforms for a generic root bone, the previous root and
// feet for a human layer masking every leg muscle, the target for a masked human root.
void BlendRootMotionAdditive(RootMotionRecord& accumulated, const RootMotionRecord& layer, float weight, bool genericRootMotion,
                             bool human, const HumanPoseMask& bodyMask);
void BlendRootMotionOverride(RootMotionRecord& accumulated, const RootMotionRecord& layer, float weight, bool genericRootMotion,
                             bool human, const HumanPoseMask& bodyMask);
void CopyRootMotionRecord(RootMotionRecord& destination, const RootMotionRecord& source, bool genericRootMotion, bool human,
                          const HumanPoseMask& bodyMask);

// The time inside the clip for a normalized state time: looping takes the signed fractional
// part of time + cycle offset, otherwise time clamped to [0, 1]; reversed play mirrors it.
float ComputeClipTime(float normalizedTime, float startTime, float stopTime, float cycleOffset, bool loop, bool reverse,
                      float* normalizedTimeUsed, float* cycles);

// A quaternion of unit length; one of zero length (a clip whose four curves all read 0) is the
// identity rather than NaN.
float4 QuatNormalizeSafe(const float4& q);
// The rotation of q about the vertical axis.
float4 QuatYaw(const float4& q);
// A rotation of the given degrees about the vertical axis, saturating just below 180.
float4 OrientationOffsetQ(float degrees);

// The xform of seven curve slots from the first one on (translation x, y, z, rotation x, y, z,
// w), each read(curve) of the slot's curve or its default; unit scale.
template <class Read>
xform ReadSlotXform(const ClipMuscleConstant& clip, int firstSlot, Read read) {
    float value[7] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 7; ++i) {
        const int32_t curve = clip.m_IndexArray.elements[size_t(firstSlot + i)];
        if (curve != -1) value[i] = read(curve);
    }
    return {{value[0], value[1], value[2], 0.0f}, QuatNormalizeSafe({value[3], value[4], value[5], value[6]}), {1.0f, 1.0f, 1.0f, 1.0f}};
}

void SampleMotionX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time);
void SampleRootX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time);
void SampleGoalX(xform& x, const ClipMuscleConstant& clip, ClipMemory& memory, float time, int goal);

void EvaluateGenericRootMotion(const ClipMuscleConstant& clip, const ClipLeafInput& input, RootMotionRecord& motion,
                               ClipMemory& memory);
void EvaluatePreviousRootAndFeet(const ClipMuscleConstant& clip, const ClipLeafInput& input, RootMotionRecord& motion,
                                 ClipMemory& memory);

}  // namespace kinemar
