// The manager's scene queries and the ray-cast service.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsRaycast.h"
#include "Runtime/Physics/Rigidbody.h"

// Only positive infinity is replaced. Ordinary lengths, negative ones, negative infinity and NaN
// all reach the kit unchanged.
float KitRayDistance(float distance) { return distance == INFINITY ? FLT_MAX : distance; }

RaycastHit CopyRaycastHit(const PhysicsKit::RaycastHit& hit) {
    RaycastHit copy;
    copy.point = hit.point;
    copy.normal = hit.normal;
    copy.faceID = hit.faceIndex;
    copy.distance = hit.distance;
    copy.uv = Vector2f(hit.u, hit.v);
    // A kit shape's userData holds the Collider it was made for. A hit without a shape, or a shape
    // without userData, gives a record whose collider is null, so callers have to test it.
    copy.collider = hit.shape != nullptr ? static_cast<Collider*>(hit.shape->userData) : nullptr;
    return copy;
}

// The caller's record is written only after the kit reports a hit; on a miss, or with no main
// scene, it keeps its former contents.
bool PhysicsManager::Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask,
                             RaycastHit& hit) {
    PhysicsKit::Scene* scene = GetMainScene();
    PhysicsKit::RaycastHit kitHit;
    if (scene == nullptr ||
        !scene->RaycastClosest(origin, direction, KitRayDistance(maxDistance), layerMask, kitHit))
        return false;
    hit = CopyRaycastHit(kitHit);
    return true;
}

bool PhysicsManager::RaycastTest(const Vector3f& origin, const Vector3f& direction, float maxDistance,
                                 uint32_t layerMask) {
    PhysicsKit::Scene* scene = GetMainScene();
    return scene != nullptr && scene->RaycastAny(origin, direction, KitRayDistance(maxDistance), layerMask);
}

// The answer refers to a member that the next call clears and refills, so a caller that needs the
// hits for longer must copy them. They stay in the order in which the kit delivered them.
const std::vector<RaycastHit>& PhysicsManager::RaycastAll(const Vector3f& origin, const Vector3f& direction,
                                                          float maxDistance, uint32_t layerMask) {
    // Cleared before the scene test, so that a call with no scene answers an empty list and not
    // the hits of the call before.
    m_RaycastAllResults.clear();
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return m_RaycastAllResults;
    std::vector<PhysicsKit::RaycastHit> hits;
    scene->RaycastAll(origin, direction, KitRayDistance(maxDistance), layerMask, hits);
    for (const PhysicsKit::RaycastHit& hit : hits) m_RaycastAllResults.push_back(CopyRaycastHit(hit));
    return m_RaycastAllResults;
}

bool PhysicsManager::CapsuleCast(const Vector3f& point0, const Vector3f& point1, float radius,
                                 const Vector3f& direction, float distance, uint32_t layerMask, RaycastHit& hit) {
    // The negated comparison turns away NaN as well, since NaN >= 0 is false. A distance of
    // exactly 0 is still swept.
    PhysicsKit::Scene* scene = GetMainScene();
    // Negative lengths swept backwards and reported what lay behind, at a negative distance.
    if (scene == nullptr || !(distance >= 0.0f)) return false;
    // An infinite length times a zero direction component would be NaN, so an endless sweep
    // becomes one of 1e6. Longer finite distances are kept as they are.
    if (std::isinf(distance)) distance = 1e6f;
    PhysicsKit::SweepHit sweep;
    if (!scene->SweepCapsule(point0, point1, radius, direction * distance, layerMask, sweep)) return false;
    // Starts from an empty record, because the sweep supplies no uv and the caller's old value
    // would otherwise remain there.
    hit = RaycastHit();
    hit.collider = sweep.shape != nullptr ? static_cast<Collider*>(sweep.shape->userData) : nullptr;
    hit.point = sweep.point;
    hit.normal = sweep.normal;
    hit.faceID = sweep.faceIndex;
    // The kit sweeps along one displacement vector and answers the fraction t of it: with distance
    // 10 and t 0.25 the hit lies at 2.5.
    hit.distance = sweep.t * distance;
    return true;
}

// Fills a member list that lasts until the next call, as RaycastAll does. Shapes without a
// collider are left out, and a collider found through two shapes is listed twice.
const std::vector<Collider*>& PhysicsManager::OverlapSphere(const Vector3f& centre, float radius, uint32_t layerMask) {
    m_OverlapResults.clear();
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr) return m_OverlapResults;
    std::vector<PhysicsKit::Shape*> shapes;
    scene->OverlapSphere(centre, radius, layerMask, shapes);
    for (PhysicsKit::Shape* shape : shapes)
        if (auto* collider = static_cast<Collider*>(shape->userData)) m_OverlapResults.push_back(collider);
    return m_OverlapResults;
}

bool PhysicsManager::CheckSphere(const Vector3f& centre, float radius, uint32_t layerMask) {
    PhysicsKit::Scene* scene = GetMainScene();
    return scene != nullptr && scene->CheckSphere(centre, radius, layerMask);
}

// The service

void PhysicsRaycast::Lock() {
    // m_Waiting counts the holder together with those waiting. The first caller raises it from 0
    // to 1 and enters without touching the semaphore; a second makes it 2 and waits. A thread that
    // locks twice would wait for itself.
    if (m_Waiting.fetch_add(1) + 1 != 1) m_Semaphore.WaitForSignal();
}

void PhysicsRaycast::Unlock() {
    // With one holder and one waiter the count falls from 2 to 1, so one signal hands the lock on;
    // from 1 to 0 nobody waits and none is sent. A signal sent before the waiter reaches its wait
    // is kept by the semaphore.
    if (m_Waiting.fetch_sub(1) - 1 != 0) m_Semaphore.Signal();
}

bool PhysicsRaycast::Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask,
                             RaycastServiceHit& hit) {
    PhysicsManager* manager = GetPhysicsManagerPtr();
    RaycastHit found;
    if (manager == nullptr || !manager->Raycast(origin, direction, maxDistance, layerMask, found)) return false;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.colliderInstanceID = found.collider != nullptr ? found.collider->GetInstanceID() : 0;
    Rigidbody* body = found.collider != nullptr ? found.collider->GetAttachedRigidbody() : nullptr;
    // A collider with no rigidbody stands in as its own body, so both IDs are then equal; both are
    // 0 when the hit has no collider.
    hit.bodyInstanceID = body != nullptr ? body->GetInstanceID() : hit.colliderInstanceID;
    return true;
}

// One overlap query gathers the shapes near the whole batch, then each segment is cast against
// those whose bounds it meets. At most one hit, the nearest, is written per segment, so the output
// needs room for count entries. Misses leave no gap: segmentIndex ties each entry to its segment.
size_t PhysicsRaycast::RaycastSegments(const RaycastSegment* segments, size_t count, SegmentHit* hits,
                                       uint32_t layerMask, bool staticOnly) {
    PhysicsKit::Scene* scene = GetMainScene();
    if (scene == nullptr || count == 0) return 0;
    // Gives flat boxes some thickness: a segment along x at y = 2 would otherwise have bounds of
    // no height.
    const Vector3f grow(1e-5f, 1e-5f, 1e-5f);
    Vector3f min, max;
    GetSegmentsBounds(segments, count, min, max);
    std::vector<PhysicsKit::Shape*> candidates;
    scene->OverlapBoxBounds(min - grow, max + grow, layerMask, staticOnly, candidates);
    // The limit holds for the whole batch, not for each segment; shapes past the first 256 are not
    // tested.
    if (candidates.size() > kMaxCandidateShapes) candidates.resize(kMaxCandidateShapes);
    std::vector<AABB> bounds;
    for (PhysicsKit::Shape* shape : candidates) {
        Vector3f shapeMin, shapeMax;
        shape->GetWorldBounds(shapeMin, shapeMax);
        // Centre and half size, at the same index as the candidate: from 1 to 3 gives centre 2 and
        // extent 1 plus the margin. The loop below relies on the two lists staying parallel.
        bounds.push_back(AABB((shapeMin + shapeMax) * 0.5f, (shapeMax - shapeMin) * 0.5f + grow));
    }
    size_t written = 0;
    for (size_t s = 0; s < count; ++s) {
        const RaycastSegment& segment = segments[s];
        const Vector3f delta = segment.end - segment.start;
        // In double: the square of a segment longer than 10^19 overflows a float.
        const double length = std::sqrt(double(delta.x) * delta.x + double(delta.y) * delta.y + double(delta.z) * delta.z);
        // Drops segments too short to give a direction before the division below, and those that
        // meet none of the boxes before any kit call.
        if (length <= 1e-6 || !SegmentBoundsIntersectAny(segment, bounds.data(), bounds.size())) continue;
        const Vector3f direction(float(delta.x / length), float(delta.y / length), float(delta.z / length));
        float best = FLT_MAX;
        PhysicsKit::RaycastHit kept;
        for (size_t c = 0; c < candidates.size(); ++c) {
            if (!SegmentBoundsIntersectAny(segment, &bounds[c], 1)) continue;
            const auto* collider = static_cast<const Collider*>(candidates[c]->userData);
            // Triggers never stop a segment, and a shape without a collider has no ID to report.
            if (collider == nullptr || collider->GetIsTrigger()) continue;
            PhysicsKit::RaycastHit hit;
            // Held for one shape test only, so that jobs casting other segments can take turns
            // between shapes.
            Lock();
            const bool found = candidates[c]->Raycast(segment.start, direction, float(length), hit);
            Unlock();
            // The distance along the ray orders hits as their squared distance would, without
            // overflowing for far segments.
            if (found && (kept.shape == nullptr || hit.distance < best)) {
                best = hit.distance;
                kept = hit;
            }
        }
        if (kept.shape == nullptr) continue;
        const auto* collider = static_cast<Collider*>(kept.shape->userData);
        const Rigidbody* body = collider->GetAttachedRigidbody();
        SegmentHit& out = hits[written++];
        out.segmentIndex = int(s);
        out.hit.point = kept.point;
        out.hit.normal = kept.normal;
        out.hit.colliderInstanceID = collider->GetInstanceID();
        out.hit.bodyInstanceID = body != nullptr ? body->GetInstanceID() : collider->GetInstanceID();
    }
    return written;
}
