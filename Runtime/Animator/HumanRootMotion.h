// A human clip leaf's root motion and pose: the motion from the clip's motion curves or, without
// them, from its root by the bake options; the step with loop crossing, the match target, the
// previous feet in the previous motion frame, the pose riding on the motion, the loop-blend
// correction of looping clips and left-right mirroring.
#pragma once
#include "Runtime/Animator/RootMotion.h"

namespace kinemar {

// Any of the seven motion slots bound.
bool HasMotionCurves(const ClipMuscleConstant& clip);
// a ∘ b⁻¹, scale included.
void XformMulInverse(xform& out, const xform& a, const xform& b);

// Runs after the previous root and feet were sampled into the record and the clip at the current
// time into the values.
void EvaluateHumanRootMotion(const ClipMuscleConstant& clip, const ClipLeafInput& input, const float* values, RootMotionRecord& motion,
                             HumanPose& pose, ClipMemory& memory);

}  // namespace kinemar
