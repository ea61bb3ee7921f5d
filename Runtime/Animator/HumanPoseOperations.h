// Whole-pose operations of the human evaluation: construction, reset, copies (whole, muscles
// only, through a body mask), addition, subtraction, weighting, mirroring and weighted blends.
// They touch the animated parts only (root, goal transforms, muscles and finger muscles); the
// look-at, goal weights and grab values stay as they are except on construction.
#pragma once
#include "Runtime/Animator/HumanBodyTables.h"

namespace kinemar {

void ConstructHandPose(HandPose& hand);
void ConstructHumanPose(HumanPose& pose);
void HandPoseCopyDoF(const HandPose& source, HandPose& destination);
void HumanPoseReset(HumanPose& pose);
void HumanPoseCopy(HumanPose& destination, const HumanPose& source, bool musclesOnly);
void HumanPoseCopyMasked(HumanPose& destination, const HumanPose& source, const HumanPoseMask& mask);
// The output may be one of the inputs.
void HumanPoseAdd(HumanPose& out, const HumanPose& a, const HumanPose& b);
void HumanPoseSub(HumanPose& out, const HumanPose& a, const HumanPose& b);
void HumanPoseWeight(HumanPose& out, const HumanPose& in, float weight);
void HumanPoseMirror(HumanPose& pose);
void HumanPoseBlend(HumanPose& out, const HumanPose* const* poses, const float* weights, int count);
// Layer blends in place; nothing happens unless the weight is positive.
void HumanPoseBlendMasked(HumanPose& a, const HumanPose& b, float weight, const HumanPoseMask& mask);
void HumanPoseAddMasked(HumanPose& a, const HumanPose& b, float weight, const HumanPoseMask& mask);

}  // namespace kinemar
