// The target parts of a human pose on its skeleton: the look-at turning spine, chest, neck, head
// and eyes, the limb goals, and the goal rotations with each end bone's twist handed to the
// limb's middle bone.
#pragma once
#include "Runtime/Animator/AvatarConstant.h"

namespace kinemar {

// The weighted shortest-arc turn about x that brings the look point of (a, frame, axis) onto t.
void LookAtRotation(float4& r, const float4& x, const float4& a, const float4& frame, const float4& axis, const float4& t,
                    const float4& weight);
// Moves the end bone's twist about its own axis onto the middle bone, the end unmoved in space.
void ShiftLimbEndTwist(const Human& human, SkeletonPose& local, SkeletonPose& workspace, int middleBone, int endBone);
void GoalEndRotation(const Human& human, const float4& q, int goal, SkeletonPose& local, const SkeletonPose& global,
                     SkeletonPose& workspace);
// The global pose must be that of the local one on entry; it is left stale.
void HumanIKPass(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& workspace);

}  // namespace kinemar
