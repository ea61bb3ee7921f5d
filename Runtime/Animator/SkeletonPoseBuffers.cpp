/*
 * Allocates, copies and remaps skeleton poses, and converts them between parent-relative and
 * global transforms. The whole-skeleton conversion is a single forward pass, while the chain
 * versions follow parent ids: WalkUp climbs from the node, and ChainDown recurses to the top and
 * composes on the way back. Nothing is kept between calls, and apart from CopyPose the pose
 * functions check no sizes, so the caller's poses and maps must fit the skeleton.
 */
#include "Runtime/Animator/SkeletonPoseBuffers.h"

#include <algorithm>

#include "Runtime/Animator/PosePrimitives.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

int Parent(const Skeleton& skeleton, int node) { return skeleton.m_Node[uint32_t(node)].m_ParentId; }

// Visits the node and each ancestor, ending after the stop node or after the root.
template <class Visit>
void WalkUp(const Skeleton& skeleton, int node, int stop, Visit visit) {
    for (int current = node; current != -1; current = Parent(skeleton, current)) {
        visit(current);
        if (current == stop) break;
    }
}

// Recursing before composing makes each parent's global ready for its child. The stop node is
// composed too, with its parent's global as it stands, so the caller must have filled that in. In
// a chain 0-1-2-3 with node 3 and stop 2, node 2 is composed from the existing global of 1, then
// node 3 from the new global of 2.
template <class Compose>
void ChainDown(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stop, Compose compose) {
    const int parent = Parent(skeleton, node);
    if (parent == -1) {
        // The root takes its whole local xform, translation and scale included, even in the
        // rotation-only variant.
        global.m_X[uint32_t(node)] = local.m_X[uint32_t(node)];
        return;
    }
    if (node != stop) ChainDown(skeleton, local, global, parent, stop, compose);
    compose(global.m_X[uint32_t(node)], global.m_X[uint32_t(parent)], local.m_X[uint32_t(node)]);
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

// Makes two allocations, the pose and its xform array, so it must be released through FreePose
// with the same allocator.
SkeletonPose* NewPose(const Skeleton& skeleton, memory::Allocator& allocator) {
    auto* pose = new (allocator.Allocate(sizeof(SkeletonPose), 16)) SkeletonPose();
    const uint32_t count = skeleton.GetNodeCount();
    pose->m_X.Set(memory::ConstructArray<xform>(allocator, count, 16), count);
    return pose;
}

void FreePose(SkeletonPose* pose, memory::Allocator& allocator) {
    if (pose == nullptr) return;
    // The array goes first, since its pointer lives inside the pose.
    memory::Free(allocator, pose->m_X.begin());
    memory::Free(allocator, pose);
}

// Copies only as many nodes as both poses have; further nodes of the destination keep their
// values.
void CopyPose(const SkeletonPose& source, SkeletonPose& destination) {
    std::copy_n(source.m_X.begin(), std::min(source.GetCount(), destination.GetCount()), destination.m_X.begin());
}

// Source node i lands at indices[i]. The indices are used unchecked, so a map holding -1 for an
// unmatched node must not be passed here.
void CopyPoseToIndices(const SkeletonPose& source, SkeletonPose& destination, uint32_t count, const int32_t* indices) {
    for (uint32_t i = 0; i < count; ++i) destination.m_X[uint32_t(indices[i])] = source.m_X[i];
}

// A linear search in which the first of several equal IDs wins.
int32_t FindNodeByID(const Skeleton& skeleton, uint32_t id) {
    for (uint32_t i = 0; i < skeleton.m_ID.m_Count; ++i)
        if (skeleton.m_ID[i] == id) return int32_t(i);
    return -1;
}

void MapNodesByID(int32_t* output, const Skeleton& a, const Skeleton& b) {
    for (uint32_t i = 0; i < a.GetNodeCount(); ++i) output[i] = FindNodeByID(b, a.m_ID[i]);
}

// The output needs one entry per node of b. With indices {2, -1, 0} and four nodes in b it becomes
// {2, -1, 0, -1}; if two nodes of a map to the same node, the later one wins.
void InvertNodeMap(int32_t* output, const int32_t* indices, const Skeleton& a, const Skeleton& b) {
    std::fill_n(output, b.GetNodeCount(), -1);
    for (uint32_t i = 0; i < a.GetNodeCount(); ++i)
        if (indices[i] != -1) output[indices[i]] = int32_t(i);
}

void LocalToGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global) {
    const uint32_t count = skeleton.GetNodeCount();
    if (count == 0) return;
    global.m_X[0] = local.m_X[0];
    // Needs every parent stored before its children, with node 0 as the only root, because each
    // step reads the parent's finished global.
    for (uint32_t i = 1; i < count; ++i)
        global.m_X[i] = xformCompose(global.m_X[uint32_t(skeleton.m_Node[i].m_ParentId)], local.m_X[i]);
}

void LocalToGlobalChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stop) {
    ORVEX_FILE_ID::ChainDown(skeleton, local, global, node, stop, [](xform& out, const xform& parent, const xform& own) {
        out = xformCompose(parent, own);
    });
}

void LocalToGlobalChainRotation(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stop) {
    ORVEX_FILE_ID::ChainDown(skeleton, local, global, node, stop, [](xform& out, const xform& parent, const xform& own) {
        // Only q is written, so the node's global translation and scale stay as they were;
        // normalizing keeps rounding errors from building up along the chain.
        out.q = QuatNormalize(QuatMul(parent.q, own.q));
    });
}

// Reads only globals, so the upward order is harmless. The stop node is converted as well and
// needs a valid global for its parent.
void GlobalToLocalChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stop) {
    ORVEX_FILE_ID::WalkUp(skeleton, node, stop, [&](int current) {
        const int parent = ORVEX_FILE_ID::Parent(skeleton, current);
        local.m_X[uint32_t(current)] =
            parent == -1 ? global.m_X[uint32_t(current)] : xformRelative(global.m_X[uint32_t(parent)], global.m_X[uint32_t(current)]);
    });
}

void GlobalToLocalChainRotation(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stop) {
    ORVEX_FILE_ID::WalkUp(skeleton, node, stop, [&](int current) {
        const int parent = ORVEX_FILE_ID::Parent(skeleton, current);
        const float4& q = global.m_X[uint32_t(current)].q;
        local.m_X[uint32_t(current)].q = parent == -1 ? q : QuatNormalize(QuatMul(QuatConj(global.m_X[uint32_t(parent)].q), q));
    });
}

}  // namespace kinemar
