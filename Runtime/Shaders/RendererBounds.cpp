/*
 * Measures a game object in world or in local space. Both queries prefer a drawable renderer and
 * otherwise ask the functions held in s_Sources, which stay null until SetRendererBoundsSources is
 * called. When nothing can be measured they write zero bounds and return false.
 */
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

RendererBoundsSources s_Sources;

// Null also for a renderer that exists but is on an inactive game object or is not renderable,
// which sends the callers on to their fallback.
Renderer* FindDrawableRenderer(GameObject& gameObject) {
    Renderer* renderer = static_cast<Renderer*>(gameObject.QueryComponentDerived(kClassRenderer));
    if (renderer == nullptr || !gameObject.IsActive() || !renderer->IsRenderable()) return nullptr;
    return renderer;
}

bool MeshFilterBounds(GameObject& gameObject, AABB& bounds) {
    return s_Sources.meshFilterLocalBounds != nullptr && s_Sources.meshFilterLocalBounds(gameObject, bounds);
}

}}  // namespace ::ORVEX_FILE_ID

// Replaces both functions together, so a source left null in the argument is unset.
void SetRendererBoundsSources(const RendererBoundsSources& sources) { ORVEX_FILE_ID::s_Sources = sources; }
const RendererBoundsSources& GetRendererBoundsSources() { return ORVEX_FILE_ID::s_Sources; }

bool CalculateWorldBounds(GameObject& gameObject, AABB& bounds) {
    using namespace ORVEX_FILE_ID;
    if (Renderer* renderer = FindDrawableRenderer(gameObject)) {
        bounds = renderer->GetWorldAABB();
        return true;
    }
    AABB local;
    // The sprite is asked only when the mesh filter gave nothing.
    const bool found = MeshFilterBounds(gameObject, local) ||
                       (s_Sources.spriteRendererLocalBounds != nullptr && s_Sources.spriteRendererLocalBounds(gameObject, local));
    Transform* transform = gameObject.GetTransformPtr();
    // Local bounds can't be placed in the world without a transform, so they count as not found.
    if (!found || transform == nullptr) {
        bounds = kZeroAABB;
        return false;
    }
    TransformAABB(local, transform->GetLocalToWorldMatrix(), bounds);
    return true;
}

bool GetLocalAABBFromRendererOrMesh(GameObject& gameObject, AABB& bounds) {
    using namespace ORVEX_FILE_ID;
    Renderer* renderer = FindDrawableRenderer(gameObject);
    Transform* transform = gameObject.GetTransformPtr();
    if (renderer != nullptr && transform != nullptr) {
        // The local bounds and world matrix read next are refreshed first if stale.
        if (renderer->IsDirty()) renderer->RefreshTransformInfo();
        // Goes from the renderer's space to the world and then into the game object's space. With
        // the renderer matrix at x 5 and the transform at x 3, unrotated and unscaled, the box
        // moves by 2.
        TransformAABB(renderer->GetLocalAABB(), transform->GetWorldToLocalMatrix() * renderer->GetWorldMatrix(), bounds);
        return true;
    }
    // Already in local space, so no matrix is applied. Sprites are not consulted here.
    if (MeshFilterBounds(gameObject, bounds)) return true;
    bounds = kZeroAABB;
    return false;
}
