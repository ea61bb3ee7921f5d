/*
 * Supplies the paths from which the base class builds its fixtures: a default pentagon, the
 * outline of a sprite, or the paths read from a stream. Each source ends in m_Poly, which
 * GetPolygon hands to the base. The code here changes paths only; the fixtures come from the
 * base's CreateShapes.
 */
#include "Runtime/Physics2D/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Graphics/Sprite.h"
#include "Runtime/Graphics/SpriteRenderer.h"
#include "Runtime/Serialize/Vector2fTransfer.h"
#include "Runtime/Shaders/Renderer.h"

void PolygonCollider2D::Reset() {
    PolygonColliderBase2D::Reset();
    MakeRegularPath(5, 1.0f, Vector2f());
}

void PolygonCollider2D::MakeRegularPath(int count, float radius, const Vector2f& center) {
    Polygon2D::Path path(kMemPhysics);
    float angle = 0.0f;
    const float step = 6.2831855f / float(count);
    for (int i = 0; i < count; ++i) {
        // Sine for x and cosine for y put the first point above the centre. With 5 points and
        // radius 1 the step is 1.2566, so the path runs (0, 1), (0.951, 0.309) and on.
        path.push_back(Vector2f(center.x + radius * std::sin(angle), center.y + radius * std::cos(angle)));
        angle += step;
    }
    m_Poly.SetPathCount(1);
    m_Poly.SetPath(0, path);
}

void PolygonCollider2D::ResetWithAuthoredDefaults() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr) return;
    if (auto* renderer = static_cast<SpriteRenderer*>(gameObject->QueryComponentDerived(kClassSpriteRenderer))) {
        if (Sprite* sprite = renderer->GetSprite()) {
            Polygon2D generated;
            generated.GenerateFromSprite(*sprite, Vector2f());
            // A sprite that yields no path falls through to the bounds, so the collider doesn't
            // end up empty.
            if (generated.GetPathCount() > 0) {
                m_Poly = generated;
                return;
            }
        }
    }
    AABB bounds;
    if (GetLocalAABBFromRendererOrMesh(*gameObject, bounds)) {
        // The larger half-size wins: extents 2 and 0.5 give radius 2. Bounds without size would
        // put all points on the centre, hence the 1.
        float radius = std::max(bounds.m_Extent.x, bounds.m_Extent.y);
        if (radius <= 0.0f) radius = 1.0f;
        MakeRegularPath(5, radius, Vector2f(bounds.m_Center.x, bounds.m_Center.y));
        return;
    }
    MakeRegularPath(5, 1.0f, Vector2f());
}

void PolygonCollider2D::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassPolygonColliderBase2D) == nullptr) PolygonColliderBase2D::RegisterClass();
    Object::RegisterClass(kClassPolygonCollider2D, kClassPolygonColliderBase2D, "PolygonCollider2D",
                          sizeof(PolygonCollider2D), &ProduceObject<PolygonCollider2D>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(PolygonCollider2D, kClassPolygonCollider2D, &PolygonCollider2D::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void PolygonCollider2D::Transfer(TransferFunction& transfer) {
    PolygonColliderBase2D::Transfer(transfer);
    // The paths: their count, then each path's point count and points.
    std::vector<std::vector<Vector2f>> paths;
    if (!transfer.IsReading()) {
        for (size_t i = 0; i < m_Poly.GetPathCount(); ++i)
            paths.emplace_back(m_Poly.GetPath(i).begin(), m_Poly.GetPath(i).end());
    }
    transfer.Transfer(paths, "m_Paths");
    if (transfer.IsReading()) {
        // SetPath fills paths by index, so their count is set first.
        m_Poly.SetPathCount(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) m_Poly.SetPath(int(i), paths[i].data(), paths[i].size());
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PolygonCollider2D)
