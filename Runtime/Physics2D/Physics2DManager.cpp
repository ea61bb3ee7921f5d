#include "Runtime/Physics2D/Physics2DManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"

namespace { namespace ORVEX_FILE_ID {

// Rays whose shadow on the plane is shorter than this meet only what lies under their origin.
constexpr float kMinimumPlaneLength = 1e-5f;
// A ray without an end is followed this far.
constexpr float kLongestRay = 100000.0f;

Collider2D* ColliderOn(const p2Fixture& fixture, uint32_t layerMask) {
    auto* collider = static_cast<Collider2D*>(fixture.GetUserData());
    if (collider == nullptr || collider->GetGameObjectPtr() == nullptr) return nullptr;
    return (layerMask & (1u << collider->GetGameObject().GetLayer())) != 0 ? collider : nullptr;
}

// Every fixture along the segment, each once at its nearest point.
class SegmentHits final : public p2RayCastCallback {
public:
    SegmentHits(uint32_t layerMask, float length) : m_LayerMask(layerMask), m_Length(length) {}
    float ReportFixture(p2Fixture* fixture, const p2Vec2& point, const p2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOn(*fixture, m_LayerMask);
        if (collider == nullptr) return 1.0f;
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& hit) { return hit.collider == collider; });
        if (same != hits.end() && same->fraction <= fraction) return 1.0f;
        RaycastHit2D hit;
        hit.point = hit.centroid = Vector2f(point.x, point.y);
        hit.normal = Vector2f(normal.x, normal.y);
        hit.fraction = fraction;
        hit.distance = fraction * m_Length;
        hit.collider = collider;
        if (same != hits.end()) *same = hit;
        else hits.push_back(hit);
        return 1.0f;
    }
    std::vector<RaycastHit2D> hits;

private:
    uint32_t m_LayerMask;
    float m_Length;
};

// Every fixture holding the point.
class PointHits final : public p2QueryCallback {
public:
    PointHits(uint32_t layerMask, const p2Vec2& point) : m_LayerMask(layerMask), m_Point(point) {}
    bool ReportFixture(p2Fixture* fixture) override {
        Collider2D* collider = ColliderOn(*fixture, m_LayerMask);
        if (collider == nullptr || !fixture->TestPoint(m_Point)) return true;
        for (const RaycastHit2D& hit : hits)
            if (hit.collider == collider) return true;
        RaycastHit2D hit;
        hit.point = hit.centroid = Vector2f(m_Point.x, m_Point.y);
        hit.collider = collider;
        hits.push_back(hit);
        return true;
    }
    std::vector<RaycastHit2D> hits;

private:
    uint32_t m_LayerMask;
    p2Vec2 m_Point;
};

}}  // namespace ::ORVEX_FILE_ID

Physics2DManager::Physics2DManager() : m_World(std::make_unique<p2World>(p2Vec2(0.0f, -9.81f))) {}
Physics2DManager::~Physics2DManager() = default;

int Physics2DManager::GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance,
                                         uint32_t layerMask, RaycastHit2D* hits, int capacity) {
    using namespace ORVEX_FILE_ID;
    if (capacity <= 0) return 0;
    const float length = std::isfinite(distance) ? distance : kLongestRay;
    const Vector3f end = origin + direction * length;
    const p2Vec2 start(origin.x, origin.y);
    std::vector<RaycastHit2D> found;
    if (std::hypot(end.x - origin.x, end.y - origin.y) < kMinimumPlaneLength) {
        PointHits query(layerMask, start);
        p2AABB box;
        box.lowerBound = box.upperBound = start;
        m_World->QueryAABB(&query, box);
        found = std::move(query.hits);
    } else {
        SegmentHits query(layerMask, length * Magnitude(direction));
        m_World->RayCast(&query, start, p2Vec2(end.x, end.y));
        found = std::move(query.hits);
        std::stable_sort(found.begin(), found.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    }
    const int count = std::min(capacity, int(found.size()));
    std::copy_n(found.begin(), count, hits);
    return count;
}

Physics2DManager& GetPhysics2DManager() {
    static Physics2DManager manager;
    return manager;
}
