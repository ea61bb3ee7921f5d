#include "Runtime/Animator/AvatarRootSearch.h"

#include <cstring>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr uint32_t kNoParent = 0xFFFFFFFFu;

int SubtreeMatchCount(const Skeleton& skeleton, Transform& transform, int node, uint32_t reg) {
    int found = 0, total = 0;
    for (uint32_t m = uint32_t(node); m < skeleton.GetNodeCount(); ++m) {
        if (skeleton.m_Node[m].m_ParentId != node) continue;
        uint32_t childRegister = 0;
        Transform* child = FindChildByPathHash(transform, reg, skeleton.m_ID[m], found, childRegister);
        if (child == nullptr) continue;
        total += 1 + SubtreeMatchCount(skeleton, *child, int(m), childRegister);
        ++found;
    }
    return total;
}

int DirectChildMatchCount(const BlobArray<uint32_t>& nameIDs, uint32_t nodeCount, Transform& transform) {
    int count = 0;
    const uint32_t names = nameIDs.m_Count < nodeCount ? nameIDs.m_Count : nodeCount;
    for (int i = 0; i < transform.GetChildrenCount(); ++i) {
        Transform* child = transform.GetChild(i);
        if (child == nullptr) continue;
        const uint32_t hash = ~AppendPathHash(kNoParent, child->GetName());
        for (uint32_t k = 0; k < names; ++k) count += nameIDs[k] == hash ? 1 : 0;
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
    dynamic_array<Transform*> transforms(kMemTempAlloc);
    transforms.reserve(size_t(skeleton.GetNodeCount()) * 2);
    ForEachTransformInPreOrder(top, [&transforms](Transform& transform, int32_t) { transforms.push_back(&transform); });
    int best = 0;
    Transform* result = nullptr;
    for (size_t i = 0; i < transforms.size(); ++i) {
        const int score = matchPaths ? SubtreeMatchCount(skeleton, *transforms[i], 0, kNoParent)
                                     : DirectChildMatchCount(nameIDs, skeleton.GetNodeCount(), *transforms[i]);
        if (score > best) {
            best = score;
            result = transforms[i];
        }
        if (size_t(best) >= transforms.size() - i - 1) break;
    }
    return result;
}
