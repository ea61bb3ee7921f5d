// The limb passes of a humanoid: stretching a limb towards a goal at the edge of its reach,
// bending and swinging it so its end reaches the goal, weighted, and spreading the arm and leg
// twist over each limb's bone pairs.
#pragma once
#include "Runtime/Animator/AvatarConstant.h"

namespace kinemar {

// Goal g's limb: the human bones of its top, middle and end.
struct HumanLimb {
    int top, middle, end;
};
HumanLimb GoalLimb(int goal);

// Scales the middle and end translations by up to 1 + stretch as the target nears full reach.
void StretchLimb(const Skeleton& skeleton, int top, int middle, int end, const float4& target, const float4& stretch,
                 SkeletonPose& local, SkeletonPose& global);
// Collinear segments keep the middle rotation and a goal on the top node or straight behind the
// end keeps the top rotation, instead of turning by an undefined axis.
void SolveLimb(const Skeleton& skeleton, int top, int middle, int end, const HumanGoal& goal, float weight, SkeletonPose& local,
               SkeletonPose& global);
// The four goals of a pose with a position weight above 0, in order, each stretched then solved.
void SolveHumanGoals(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global);
void DistributeLimbTwist(const Human& human, SkeletonPose& local, SkeletonPose& global);

}  // namespace kinemar
