// Hierarchy links set directly, for hierarchies too deep to build by reparenting: each reparenting
// tells the child's whole subtree, as deep as it is, again.
#pragma once
#include "Runtime/Core/Objects/Transform.h"

namespace OrvexTest {

inline void LinkUnder(Transform& child, Transform& parent) {
    child.GetFatherInternal() = &parent;
    parent.GetChildrenInternal().push_back(CachedRef<Transform>(&child));
}

// Takes a transform's links apart again, so that it is destroyed as a root.
inline void UnlinkDirectly(Transform& transform) {
    transform.GetFatherInternal() = nullptr;
    transform.GetChildrenInternal().clear();
}

}  // namespace OrvexTest
