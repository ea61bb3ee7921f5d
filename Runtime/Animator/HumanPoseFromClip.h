// Laying a muscle clip's slot values into a human pose: from the floats a clip evaluation
// produced, or from the clip's stored first-frame values; and the clip's curve count.
#pragma once
#include <cstdint>

#include "Runtime/Animation/ClipMuscleConstant.h"

namespace kinemar {

// Root, goals (relative to the root), muscles and finger values; unbound slots read their
// defaults. Look-at, goal weights and grab values keep what the pose held.
void HumanPoseFromValues(const ClipMuscleConstant& clip, const float* values, HumanPose& pose);
void HumanPoseFromStartValues(const ClipMuscleConstant& clip, const ValueDelta* startValues, HumanPose& pose);

// Streamed, dense and constant curves together.
uint32_t GetClipCurveCount(const ClipMuscleConstant& clip);

}  // namespace kinemar
