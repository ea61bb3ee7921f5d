/*
 * Fills a human pose from a muscle clip by looking up each slot's curve in the clip's index array,
 * and adds up the clip's curves. Both entry points go through one template and differ only in the
 * reader they pass: one returns the float at the curve index, the other the start value stored for
 * that curve.
 */
#include "Runtime/Animator/HumanPoseFromClip.h"

#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/RootMotion.h"

namespace kinemar {

namespace {
namespace ORVEX_FILE_ID {

template <class Read>
void ReadPose(const ClipMuscleConstant& clip, HumanPose& pose, Read read) {
    // An index of -1 marks a slot without a curve: it reads 0 and the reader is not called, so the
    // value array is not indexed with -1.
    const auto slot = [&](int s) {
        const int32_t index = clip.m_IndexArray.elements[size_t(s)];
        return index == -1 ? 0.0f : read(index);
    };
    pose.m_RootX = ReadSlotXform(clip, kRootSlot, read);
    for (int g = 0; g < kHumanGoalCount; ++g) {
        const xform goal = ReadSlotXform(clip, GoalSlot(g), read);
        pose.m_GoalArray.elements[size_t(g)].m_X.t = goal.t;
        pose.m_GoalArray.elements[size_t(g)].m_X.q = goal.q;
    }
    for (int i = 0; i < kHumanMuscleCount; ++i) pose.m_DoFArray.elements[size_t(i)] = slot(kMuscleSlot + i);
    for (int j = 0; j < kHandDoFCount; ++j) {
        pose.m_LeftHandPose.m_DoFArray.elements[size_t(j)] = slot(kLeftFingerSlot + j);
        pose.m_RightHandPose.m_DoFArray.elements[size_t(j)] = slot(kRightFingerSlot + j);
    }
}

}  // namespace ORVEX_FILE_ID
}  // namespace

void HumanPoseFromValues(const ClipMuscleConstant& clip, const float* values, HumanPose& pose) {
    ORVEX_FILE_ID::ReadPose(clip, pose, [values](int32_t index) { return values[index]; });
}

void HumanPoseFromStartValues(const ClipMuscleConstant& clip, const ValueDelta* startValues, HumanPose& pose) {
    ORVEX_FILE_ID::ReadPose(clip, pose, [startValues](int32_t index) { return startValues[index].m_Start; });
}

uint32_t GetClipCurveCount(const ClipMuscleConstant& clip) {
    const Clip& curves = clip.m_Clip.data;
    return curves.m_StreamedClip.curveCount + curves.m_DenseClip.m_CurveCount + uint32_t(curves.m_ConstantClip.data.size());
}

}  // namespace kinemar
