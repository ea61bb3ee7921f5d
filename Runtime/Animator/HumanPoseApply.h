// A human pose on an avatar's human skeleton: muscles to local rotations (folding the muscles of
// missing optional bones onto their neighbours), the body's centre of mass and orientation, and
// the placement of the hips so that the pose's root stands for both; and the split of a limb
// bone's twist with its child.
#pragma once
#include "Runtime/Animator/AvatarConstant.h"

namespace kinemar {

void HumanPoseFoldMissingBones(const Human& human, HumanPose& pose);
void HumanBoneToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local, int bone);
void HandPoseToSkeleton(const Hand& hand, const Skeleton& skeleton, const HandPose& pose, SkeletonPose& local);
void HumanPoseToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& local);

float4 HumanBoneMassPoint(const Human& human, const SkeletonPose& global, int bone);
// Without a mapped bone the origin.
float4 HumanMassCenter(const Human& human, const SkeletonPose& global);
// Degenerate hips and shoulders (coinciding centres, right and up axes parallel) give the
// human's resting orientation rather than NaN.
float4 HumanBodyOrientation(const Human& human, const SkeletonPose& global);

// Places pose a (its goals from b when given) in the space of x into the work pose, and writes
// the local pose and, before the hips placement, the global pose.
void HumanPoseApply(const Human& human, const HumanPose& a, const HumanPose* b, const xform& x, HumanPose& work, SkeletonPose& local,
                    SkeletonPose& global);
// Keeps the factor's share (lane x) of the parent bone's twist and turns the child back so it
// does not move in space.
void TwistSplit(const Human& human, SkeletonPose& local, SkeletonPose& global, int parentBone, int childBone, const float4& factor);

}  // namespace kinemar
