// A node's local rotation as three limit-scaled axes values (twist about the limb's axis and two
// swings) and back, and the transfer of one rotation's twist onto another.
#pragma once
#include "Runtime/Animator/AvatarConstant.h"

namespace kinemar {

void AxesValuesFromRotation(float4& values, const Skeleton& skeleton, const SkeletonPose& local, int node);
void AxesValuesToRotation(const Skeleton& skeleton, SkeletonPose& local, const float4& values, int node);
// r with its twist about the node's axis taken from q; q unchanged for a node without axes.
void TransferTwist(const Skeleton& skeleton, const float4& r, float4& q, int node);

}  // namespace kinemar
