#include "Runtime/Animator/AvatarRootSearch.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr uint32_t kNoParent = 0xFFFFFFFFu;

// The skeleton's nodes grouped by parent, each group in index order: the children of node n are
// children[first[n]] up to children[first[n + 1]]. A search that scanned every later node for the
// children of each one took the square of the node count, which a forged skeleton makes huge.
struct NodeChildren {
    dynamic_array<uint32_t> first{kMemTempAlloc};
    dynamic_array<uint32_t> children{kMemTempAlloc};

    NodeChildren() = default;
    explicit NodeChildren(const Skeleton& skeleton) {
        const uint32_t count = skeleton.GetNodeCount();
        first.resize(size_t(count) + 1, 0u);
        for (uint32_t m = 0; m < count; ++m)
            if (const int parent = ParentWithin(skeleton, m); parent >= 0) ++first[size_t(parent) + 1];
        for (uint32_t n = 0; n < count; ++n) first[size_t(n) + 1] += first[n];
        children.resize_uninitialized(first[count]);
        dynamic_array<uint32_t> next(kMemTempAlloc);
        next.assign(first.begin(), first.end() - 1);
        for (uint32_t m = 0; m < count; ++m)
            if (const int parent = ParentWithin(skeleton, m); parent >= 0) children[next[size_t(parent)]++] = m;
    }
    // A node's parent, or -1 when it names none of the skeleton's nodes.
    static int ParentWithin(const Skeleton& skeleton, uint32_t node) {
        const int32_t parent = skeleton.m_Node[node].m_ParentId;
        return parent >= 0 && uint32_t(parent) < skeleton.GetNodeCount() ? int(parent) : -1;
    }
};

int SubtreeMatchCount(const Skeleton& skeleton, const NodeChildren& nodes, Transform& transform, uint32_t node, uint32_t reg) {
    int found = 0, total = 0;
    for (uint32_t k = nodes.first[node]; k < nodes.first[size_t(node) + 1]; ++k) {
        const uint32_t m = nodes.children[k];
        // Only the nodes after it are searched, as a skeleton lists parents first.
        if (m < node) continue;
        uint32_t childRegister = 0;
        Transform* child = FindChildByPathHash(transform, reg, skeleton.m_ID[m], found, childRegister);
        if (child == nullptr) continue;
        total += 1 + SubtreeMatchCount(skeleton, nodes, *child, m, childRegister);
        ++found;
    }
    return total;
}

// The name IDs in order, so that the entries equal to one hash are counted by a binary search
// rather than a pass over all of them per child.
dynamic_array<uint32_t> SortedNameIDs(const BlobArray<uint32_t>& nameIDs, uint32_t nodeCount) {
    const uint32_t names = nameIDs.m_Count < nodeCount ? nameIDs.m_Count : nodeCount;
    dynamic_array<uint32_t> sorted(kMemTempAlloc);
    sorted.reserve(names);
    for (uint32_t k = 0; k < names; ++k) sorted.push_back(nameIDs[k]);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

int DirectChildMatchCount(const dynamic_array<uint32_t>& sortedNameIDs, Transform& transform) {
    int count = 0;
    for (int i = 0; i < transform.GetChildrenCount(); ++i) {
        Transform* child = transform.GetChild(i);
        if (child == nullptr) continue;
        const uint32_t hash = ~AppendPathHash(kNoParent, child->GetName());
        const auto [from, to] = std::equal_range(sortedNameIDs.begin(), sortedNameIDs.end(), hash);
        count += int(to - from);
    }
    return count;
}

}}  // namespace ::ORVEX_FILE_ID

uint32_t AppendPathHash(uint32_t parentRegister, const char* name) {
    uint32_t hash = ~parentRegister;
    if (parentRegister != ORVEX_FILE_ID::kNoParent) hash = kinemar::NameHashAppend(hash, "/", 1);
    return ~kinemar::NameHashAppend(hash, name, std::strlen(name));
}

Transform* FindChildByPathHash(Transform& transform, uint32_t parentRegister, uint32_t wantedHash, int startIndex,
                               uint32_t& childRegister) {
    const int count = transform.GetChildrenCount();
    for (int k = 0; k < count; ++k) {
        Transform* child = transform.GetChild((startIndex + k) % count);
        if (child == nullptr) continue;
        const uint32_t reg = AppendPathHash(parentRegister, child->GetName());
        if (~reg == wantedHash) {
            childRegister = reg;
            return child;
        }
    }
    return nullptr;
}

Transform* FindAvatarRoot(const kinemar::Skeleton& skeleton, const kinemar::BlobArray<uint32_t>& nameIDs, Transform& top,
                          bool matchPaths) {
    using namespace ORVEX_FILE_ID;
    if (skeleton.GetNodeCount() == 0) return nullptr;
    dynamic_array<Transform*> transforms(kMemTempAlloc);
    transforms.reserve(size_t(skeleton.GetNodeCount()) * 2);
    ForEachTransformInPreOrder(top, [&transforms](Transform& transform, int32_t) { transforms.push_back(&transform); });
    const NodeChildren nodes = matchPaths ? NodeChildren(skeleton) : NodeChildren();
    const dynamic_array<uint32_t> sortedNameIDs = matchPaths ? dynamic_array<uint32_t>(kMemTempAlloc) : SortedNameIDs(nameIDs, skeleton.GetNodeCount());
    int best = 0;
    Transform* result = nullptr;
    for (size_t i = 0; i < transforms.size(); ++i) {
        const int score = matchPaths ? SubtreeMatchCount(skeleton, nodes, *transforms[i], 0, kNoParent)
                                     : DirectChildMatchCount(sortedNameIDs, *transforms[i]);
        if (score > best) {
            best = score;
            result = transforms[i];
        }
        if (size_t(best) >= transforms.size() - i - 1) break;
    }
    return result;
}
