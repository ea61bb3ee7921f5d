// A walk over a transform's children for walks whose visits run callbacks (messages, destroy and
// disable callbacks) that may reorder, destroy or move away the children.
#pragma once
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

// Visits the children in the order they have now. Each child still there is visited once, in that
// order, whatever the visits move in the sibling order; one destroyed or moved away before its
// turn is left out.
template <class Visit>
void ForEachChildAsFound(Transform& transform, Visit visit) {
    struct Entry {
        Transform* child;
        int instanceID;
    };
    const int count = transform.GetChildrenCount();
    if (count == 0) return;
    dynamic_array<Entry> children(kMemTempAlloc);
    children.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        if (Transform* child = transform.GetChild(i)) children.push_back(Entry{child, child->GetInstanceID()});
    const uint64_t destroyedAtStart = Object::GetDestroyedObjectCount();
    for (const Entry& entry : children) {
        if (Object::GetDestroyedObjectCount() != destroyedAtStart && Object::IDToPointer(entry.instanceID) != entry.child)
            continue;
        if (entry.child->GetParent() == &transform) visit(*entry.child);
    }
}
