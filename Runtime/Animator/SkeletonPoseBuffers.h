// Skeleton poses: creation and copies, node lookups and maps by ID, and the conversions between
// local poses (each node relative to its parent) and global ones, whole or along one chain.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AvatarConstant.h"

namespace kinemar {

SkeletonPose* NewPose(const Skeleton& skeleton, memory::Allocator& allocator);
void FreePose(SkeletonPose* pose, memory::Allocator& allocator);
void CopyPose(const SkeletonPose& source, SkeletonPose& destination);
void CopyPoseToIndices(const SkeletonPose& source, SkeletonPose& destination, uint32_t count, const int32_t* indices);

int32_t FindNodeByID(const Skeleton& skeleton, uint32_t id);
void MapNodesByID(int32_t* output, const Skeleton& a, const Skeleton& b);
void InvertNodeMap(int32_t* output, const int32_t* indices, const Skeleton& a, const Skeleton& b);

void LocalToGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global);
// The global transforms of the node and, root-most first, of its ancestors up to the stop node
// (or the root when the stop node is not an ancestor).
void LocalToGlobalChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stop);
void LocalToGlobalChainRotation(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stop);
void GlobalToLocalChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stop);
void GlobalToLocalChainRotation(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stop);

}  // namespace kinemar
