/*
 * Answers point, segment and 3-D ray queries by collecting colliders in the world's callbacks and
 * sorting them afterwards. One common filter decides for all of them by trigger setting, layer and
 * depth. The segment query first runs the point query at its start, then casts; the ray query runs
 * the segment query on its x-y projection and tests each candidate again at that collider's own
 * plane. Result vectors are cleared first, and without a world every query finds nothing.
 */
#include "Runtime/Physics2D/Physics2DQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Library/p2Fixture.h"
#include "Runtime/Physics2D/Library/p2World.h"
#include "Runtime/Physics2D/Library/p2WorldCallbacks.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Physics2DSettings.h"

namespace { namespace ORVEX_FILE_ID {

// The largest finite float, which takes the place of an infinite depth bound.
constexpr float kLargest = 3.4028235e38f;
// Compared with a squared length: a segment of about 1.2e-7 or shorter counts as a point and is
// not cast.
constexpr float kDegenerateSquared = 1.4210855e-14f;
// The length used for a ray of infinite distance, since its end point has to be finite.
constexpr float kLongestRay = 100000.0f;
constexpr float kParallel = 0.000001f;

struct DepthRange {
    float minimum;
    float maximum;
};

// Puts a reversed pair in order, so (5, -2) becomes -2 to 5. The ray query relies on this when it
// runs toward negative z and passes its start depth as the minimum. A bound that is no number
// fails its comparison in Accepted, and nothing is found.
DepthRange PrepareDepth(float minimum, float maximum) {
    if (minimum == -std::numeric_limits<float>::infinity()) minimum = -kLargest;
    if (maximum == std::numeric_limits<float>::infinity()) maximum = kLargest;
    if (!(minimum < maximum)) std::swap(minimum, maximum);
    return {minimum, maximum};
}

// |a - b|. Where its squares overflow in float it is measured in double, where they cannot: a hit some
// 1e19 along a long segment was reported at an infinite distance.
float Distance(const p2Vec2& a, const p2Vec2& b) {
    const float inFloat = (a - b).Length();
    if (std::isfinite(inFloat)) return inFloat;
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return float(std::sqrt(dx * dx + dy * dy));
}

// The unit vector along v, (0, 0) for a zero one. A vector whose squares overflow is divided by its
// largest component first, so that it keeps its direction instead of dividing down to zero.
Vector2f Unit(const p2Vec2& v, float lengthSquared) {
    if (std::isfinite(lengthSquared)) {
        const float length = std::sqrt(lengthSquared);
        return length == 0.0f ? Vector2f() : Vector2f(v.x / length, v.y / length);
    }
    // For (3e20, 4e20) the squares overflow; scaling gives (0.75, 1) with length 1.25, and so
    // (0.6, 0.8).
    const float largest = std::max(std::fabs(v.x), std::fabs(v.y));
    const Vector2f scaled(v.x / largest, v.y / largest);
    const float length = std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y);
    return Vector2f(scaled.x / length, scaled.y / length);
}

// The collider must have a game object. Accepted checks this before it calls here, and the sorts
// only see colliders it let through.
float DepthOf(Collider2D& collider) { return collider.GetGameObject().GetTransformPtr()->GetPosition().z; }

// The fixture's collider when it passes the common filters, else null.
Collider2D* Accepted(const p2Fixture& fixture, uint32_t layerMask, const DepthRange& depth) {
    const Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    // Without a settings object triggers are hit as well.
    if (fixture.IsSensor() && settings != nullptr && !settings->GetRaycastsHitTriggers()) return nullptr;
    auto* collider = static_cast<Collider2D*>(fixture.GetUserData());
    if (collider == nullptr || collider->GetGameObjectPtr() == nullptr) return nullptr;
    const uint32_t layer = collider->GetGameObject().GetLayer();
    // The test against 32 has to come first, because shifting a 32-bit value by 32 or more is
    // undefined.
    if (layer >= 32 || (layerMask & (1u << layer)) == 0) return nullptr;
    const float z = DepthOf(*collider);
    // Both ends of the range belong to it; a z that is no number fails and rejects the collider.
    return z >= depth.minimum && z <= depth.maximum ? collider : nullptr;
}

// The box query only proposes fixtures; TestPoint makes the exact decision. A collider with
// several fixtures is listed once, and a miss on one fixture still leaves its others to be tried.
// Each path returns true so that the query goes on after a hit.
class OverlapPointQuery2D final : public p2QueryCallback {
public:
    OverlapPointQuery2D(const p2Vec2& point, uint32_t layerMask, DepthRange depth, std::vector<Collider2D*>& results)
        : m_Point(point), m_LayerMask(layerMask), m_Depth(depth), m_Results(results) {}
    bool ReportFixture(p2Fixture* fixture) override {
        Collider2D* collider = Accepted(*fixture, m_LayerMask, m_Depth);
        if (collider == nullptr || std::find(m_Results.begin(), m_Results.end(), collider) != m_Results.end()) return true;
        if (fixture->TestPoint(m_Point)) m_Results.push_back(collider);
        return true;
    }

private:
    p2Vec2 m_Point;
    uint32_t m_LayerMask;
    DepthRange m_Depth;
    // A reference to the caller's vector, which must outlive the query object.
    std::vector<Collider2D*>& m_Results;
};

class Raycast2DQuery final : public p2RayCastCallback {
public:
    Raycast2DQuery(uint32_t layerMask, DepthRange depth, const p2Vec2& start, std::vector<RaycastHit2D>& results)
        : m_LayerMask(layerMask), m_Depth(depth), m_Start(start), m_Results(results) {}
    float ReportFixture(p2Fixture* fixture, const p2Vec2& point, const p2Vec2& normal, float fraction) override {
        Collider2D* collider = Accepted(*fixture, m_LayerMask, m_Depth);
        // -1 passes over this fixture as if the ray had not met it.
        if (collider == nullptr) return -1.0f;
        RaycastHit2D hit;
        hit.centroid = hit.point = Vector2f(point.x, point.y);
        hit.normal = Vector2f(normal.x, normal.y);
        hit.distance = fraction > 0.0f ? Distance(point, m_Start) : 0.0f;
        hit.fraction = fraction;
        hit.collider = collider;
        // Keeps one hit for each collider, the nearest: fixtures met at 0.6 and then 0.3 leave
        // 0.3. Start-inside hits are already in the list with fraction 0, and as no fraction is
        // below that, the cast cannot replace them.
        auto same = std::find_if(m_Results.begin(), m_Results.end(),
                                 [collider](const RaycastHit2D& other) { return other.collider == collider; });
        if (same == m_Results.end()) m_Results.push_back(hit);
        else if (fraction < same->fraction) *same = hit;
        // 1 leaves the ray at its full length. A smaller value would clip it and lose colliders
        // farther on.
        return 1.0f;
    }

private:
    uint32_t m_LayerMask;
    DepthRange m_Depth;
    p2Vec2 m_Start;
    std::vector<RaycastHit2D>& m_Results;
};

int OverlapPointIn(const p2Vec2& point, uint32_t layerMask, const DepthRange& depth, std::vector<Collider2D*>& results) {
    results.clear();
    p2World* world = GetPhysics2DWorld();
    if (world == nullptr) return 0;
    OverlapPointQuery2D query(point, layerMask, depth, results);
    // A box of no size, so the broad phase offers just the fixtures whose bounds hold the point.
    p2AABB box;
    box.lowerBound = box.upperBound = point;
    world->QueryAABB(&query, box);
    // The sort is stable, so colliders at equal z stay in the order the world reported them.
    std::stable_sort(results.begin(), results.end(), [](Collider2D* a, Collider2D* b) { return DepthOf(*a) < DepthOf(*b); });
    return int(results.size());
}

}}  // namespace ::ORVEX_FILE_ID

int OverlapPoint(const Vector2f& point, uint32_t layerMask, float minDepth, float maxDepth,
                 std::vector<Collider2D*>& results) {
    using namespace ORVEX_FILE_ID;
    // A point that is infinite or no number meets nothing: it passes every plane test of a polygon
    // and the broad phase's box test, and would lie inside every box and polygon collider.
    if (!IsFinite(point)) {
        results.clear();
        return 0;
    }
    return OverlapPointIn(p2Vec2(point.x, point.y), layerMask, PrepareDepth(minDepth, maxDepth), results);
}

int Raycast(const Vector2f& start, const Vector2f& end, uint32_t layerMask, float minDepth, float maxDepth,
            std::vector<RaycastHit2D>& results) {
    using namespace ORVEX_FILE_ID;
    results.clear();
    p2World* world = GetPhysics2DWorld();
    if (world == nullptr || !IsFinite(start) || !IsFinite(end)) return 0;
    const DepthRange depth = PrepareDepth(minDepth, maxDepth);
    const p2Vec2 from(start.x, start.y), to(end.x, end.y);
    const p2Vec2 back = from - to;
    const float lengthSquared = back.LengthSquared();
    // Such a segment can still report the colliders around its start, but has no direction to cast
    // along or to take a normal from.
    const bool degenerate = lengthSquared <= kDegenerateSquared;
    const Physics2DSettings* settings = GetPhysics2DSettingsPtr();
    if (settings == nullptr || settings->GetRaycastsStartInColliders()) {
        std::vector<Collider2D*> inside;
        OverlapPointIn(from, layerMask, depth, inside);
        // With no surface crossed, the normal points back along the segment: from (0, 0) to (10,
        // 0) it is (-1, 0).
        const Vector2f normal = degenerate ? Vector2f() : Unit(back, lengthSquared);
        for (Collider2D* collider : inside) {
            // Distance and fraction keep their defaults of 0, which puts these hits at the front
            // when the list is sorted by fraction.
            RaycastHit2D hit;
            hit.centroid = hit.point = start;
            hit.normal = normal;
            hit.collider = collider;
            results.push_back(hit);
        }
    }
    if (!degenerate) {
        Raycast2DQuery query(layerMask, depth, from, results);
        world->RayCast(&query, from, to);
        std::stable_sort(results.begin(), results.end(),
                         [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    }
    return int(results.size());
}

int GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance, uint32_t layerMask,
                       std::vector<RaycastHit2D>& results) {
    using namespace ORVEX_FILE_ID;
    results.clear();
    // Divided by its largest component first, a direction too long for its squares keeps its length.
    const float largest = std::max({std::fabs(direction.x), std::fabs(direction.y), std::fabs(direction.z)});
    const Vector3f scaled = largest > 0.0f ? direction / largest : direction;
    const float size = Magnitude(scaled);
    // A zero direction stays zero here; its end depth then equals its start depth, and the check
    // below returns no hits.
    const Vector3f d = size > 0.0f ? scaled / size : scaled;
    const bool endless = distance == std::numeric_limits<float>::infinity();
    const float length = endless ? kLongestRay : distance;
    const float endDepth = origin.z + d.z * length;
    // A ray that hardly changes depth crosses no collider plane.
    if (std::fabs(origin.z - endDepth) < kParallel) return 0;
    std::vector<RaycastHit2D> scratch;
    // The point where the ray meets a plane lies on this projected segment, so the segment query
    // gives the candidates, limited to the depths the ray passes. A ray straight along z projects
    // to a single point, and its candidates are the colliders around the start.
    Raycast(Vector2f(origin.x, origin.y), Vector2f(origin.x + d.x * length, origin.y + d.y * length), layerMask, origin.z,
            endDepth, scratch);
    const bool towardPositive = d.z > 0.0f;
    std::stable_sort(scratch.begin(), scratch.end(), [towardPositive](const RaycastHit2D& a, const RaycastHit2D& b) {
        return towardPositive ? DepthOf(*a.collider) < DepthOf(*b.collider) : DepthOf(*a.collider) > DepthOf(*b.collider);
    });
    for (const RaycastHit2D& found : scratch) {
        const float z = DepthOf(*found.collider);
        // The plane z = const meets the ray where origin.z + d.z * t = z.
        if (std::fabs(d.z) < kParallel) continue;
        // From z = -10 with d.z = 1, a collider at z = 0 gives t = 10.
        const float t = (z - origin.z) / d.z;
        // Drops planes at or behind the origin, and a t that is no number.
        if (!(t > 0.0f)) continue;
        const Vector2f point(origin.x + d.x * t, origin.y + d.y * t);
        // Meeting the projected segment is not enough: the collider has to hold the very point
        // where the ray crosses its plane.
        if (!found.collider->OverlapPoint(point)) continue;
        RaycastHit2D hit = found;
        hit.point = point;
        hit.distance = hit.fraction = endless ? t : t / length;
        results.push_back(hit);
    }
    return int(results.size());
}

int GetRayIntersectionNonAlloc(const Vector3f& origin, const Vector3f& direction, float distance, uint32_t layerMask,
                               RaycastHit2D* hits, int capacity) {
    // Returns before the array is touched, so hits may be null when the capacity is zero or less.
    if (capacity <= 0) return 0;
    std::vector<RaycastHit2D> scratch;
    // All hits are found and ordered before the cut: with room for 2 and 5 found, the first two
    // planes on the ray's way are copied and 2 is returned.
    const int count = std::min(capacity, GetRayIntersection(origin, direction, distance, layerMask, scratch));
    std::copy_n(scratch.begin(), count, hits);
    return count;
}
