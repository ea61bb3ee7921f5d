// A walk over a transform's children for walks whose visits run callbacks (messages, destroy and
// disable callbacks) that may reorder, destroy or move away the children.
#pragma once
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// The children of a transform in the order they have now, handed out one at a time. Each child
// still there is handed out once, in that order, whatever the visits move in the sibling order; one
// destroyed or moved away before its turn is left out.
class ChildrenAsFound {
public:
    // The children of the game object's transform; none when it has no transform.
    explicit ChildrenAsFound(GameObject& gameObject) : m_Children(kMemTempAlloc) {
        if (Transform* transform = gameObject.GetTransformPtr()) *this = ChildrenAsFound(*transform);
    }
    explicit ChildrenAsFound(Transform& transform) : m_Parent(&transform), m_Children(kMemTempAlloc) {
        const int count = transform.GetChildrenCount();
        if (count == 0) return;
        m_Children.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            if (Transform* child = transform.GetChild(i)) m_Children.push_back(Entry{child, child->GetInstanceID()});
        m_DestroyedAtStart = Object::GetDestroyedObjectCount();
    }

    // The next child still under the transform, or null when none is left.
    Transform* Next() {
        while (m_Next < m_Children.size()) {
            const Entry& entry = m_Children[m_Next++];
            if (Object::GetDestroyedObjectCount() != m_DestroyedAtStart && Object::IDToPointer(entry.instanceID) != entry.child)
                continue;
            if (entry.child->GetParent() == m_Parent) return entry.child;
        }
        return nullptr;
    }

private:
    struct Entry {
        Transform* child;
        int instanceID;
    };
    Transform* m_Parent = nullptr;
    dynamic_array<Entry> m_Children;
    size_t m_Next = 0;
    uint64_t m_DestroyedAtStart = 0;
};

template <class Visit>
void ForEachChildAsFound(Transform& transform, Visit visit) {
    ChildrenAsFound children(transform);
    while (Transform* child = children.Next()) visit(*child);
}

// Whether the game object's transform has children. A walk takes a childless object's step at
// once rather than as a level of its own: a lone object is then walked without the stack's block.
inline bool HasChildren(GameObject& gameObject) {
    const Transform* transform = gameObject.GetTransformPtr();
    return transform != nullptr && transform->GetChildrenCount() > 0;
}

// Visits the transform and every one below it, each before its children, the children in order,
// on a stack of its own rather than a call per level, so that a hierarchy of any depth is walked:
// visit(transform, the number of its parent's visit, counted from 0, or -1 for the top one). A
// visit that answers false leaves what lies below its transform out. For visits that leave the
// hierarchy as it is.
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
        if constexpr (std::is_same_v<decltype(visit(*next.transform, next.parentVisit)), bool>) {
            if (!visit(*next.transform, next.parentVisit)) continue;
        } else {
            visit(*next.transform, next.parentVisit);
        }
        // Last child first onto the stack, so that the first is taken next.
        for (int i = next.transform->GetChildrenCount(); i-- > 0;)
            if (Transform* child = next.transform->GetChild(i)) pending.push_back({child, visits});
    }
}

// Visits the game object and every one below it, each before its children, the children in order,
// on a stack of its own rather than a call per level, so that a hierarchy of any depth is walked.
// For visits that leave the hierarchy as it is.
template <class Visit>
void ForEachInHierarchy(GameObject& root, Visit visit) {
    dynamic_array<GameObject*> pending(kMemTempAlloc);
    pending.push_back(&root);
    while (!pending.empty()) {
        GameObject& gameObject = *pending.back();
        pending.pop_back();
        visit(gameObject);
        Transform* transform = gameObject.GetTransformPtr();
        if (transform == nullptr) continue;
        // Last child first onto the stack, so that the first is taken next.
        for (int i = transform->GetChildrenCount(); i-- > 0;) {
            Transform* child = transform->GetChild(i);
            if (child != nullptr && child->GetGameObjectPtr() != nullptr) pending.push_back(child->GetGameObjectPtr());
        }
    }
}

// One step of a walk down a hierarchy kept on a stack of its own rather than a call per level, so
// that a hierarchy of any depth is walked: the game object of the next child on the innermost
// level with one left, each level done on the way handed to `leave` once it is off the stack.
// Null when the walk is over. A level hands out its children with NextChild().
template <class Level, class Leave>
GameObject* NextGameObjectInWalk(std::vector<Level>& levels, Leave leave) {
    while (!levels.empty()) {
        if (Transform* child = levels.back().NextChild()) {
            if (GameObject* childObject = child->GetGameObjectPtr()) return childObject;
            continue;
        }
        Level done = std::move(levels.back());
        levels.pop_back();
        leave(done);
    }
    return nullptr;
}
