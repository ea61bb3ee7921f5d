// The transform under an Animator whose descendants match the avatar skeleton best: by node path
// hashes when the Animator keeps its hierarchy, by the names of direct children otherwise.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// Visits the transform and every one below it, each before its children, the children in order,
// on a stack of its own rather than a call per level, so that a hierarchy of any depth is walked:
// visit(transform, the number of its parent's visit, counted from 0, or -1 for the top one).
template <class Visit>
void ForEachTransformInPreOrder(Transform& top, Visit visit) {
    struct Pending {
        Transform* transform;
        int32_t parentVisit;
    };
    dynamic_array<Pending> pending(kMemTempAlloc);
    pending.push_back({&top, -1});
    for (int32_t visits = 0; !pending.empty(); ++visits) {
        const Pending next = pending.back();
        pending.pop_back();
        visit(*next.transform, next.parentVisit);
        // Last child first onto the stack, so that the first is taken next.
        for (int i = next.transform->GetChildrenCount(); i-- > 0;)
            if (Transform* child = next.transform->GetChild(i)) pending.push_back({child, visits});
    }
}

// The CRC register (before its final complement) of a path extended by one name; 0xFFFFFFFF
// stands for no parent, whose children start a fresh path.
uint32_t AppendPathHash(uint32_t parentRegister, const char* name);
Transform* FindChildByPathHash(Transform& transform, uint32_t parentRegister, uint32_t wantedHash, int startIndex,
                               uint32_t& childRegister);
// Null when no transform matches any node.
Transform* FindAvatarRoot(const kinemar::Skeleton& skeleton, const kinemar::BlobArray<uint32_t>& nameIDs, Transform& top,
                          bool matchPaths);
