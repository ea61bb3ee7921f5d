/*
 * Derives an agent's or obstacle's size from the upper corner of its object's local bounds.
 */
#include "Runtime/Navigation/AuthoredSize.h"

#include <algorithm>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Shaders/Renderer.h"

AuthoredSize AuthoredSizeFromBounds(Component& component) {
    AABB bounds;
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr || !GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) return AuthoredSize();
    const Vector3f top = bounds.m_Center + bounds.m_Extent;
    // Bounds centred on the pivot with extent (0.5, 1, 0.3) give radius 0.5, height 2 and base
    // offset 1.
    return {std::max(top.x, top.z), 2.0f * top.y, top.y};
}
