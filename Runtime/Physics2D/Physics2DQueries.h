// What scripts ask of the 2-D world: the colliders holding a point, those a segment meets, and
// those a 3-D ray passes through at their plane z. All filter by layer mask and by a depth range
// on the colliders' transform z, and follow the settings' trigger and start-inside switches.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"

class Collider2D;

// One hit, in the field order of the managed RaycastHit2D (the collider pointer widened to 64 bits).
struct RaycastHit2D {
    Vector2f centroid;
    Vector2f point;
    Vector2f normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;
};

// Ordered by the colliders' transform z.
int OverlapPoint(const Vector2f& point, uint32_t layerMask, float minDepth, float maxDepth,
                 std::vector<Collider2D*>& results);
// Ordered by fraction; each collider once, at its nearest hit.
int Raycast(const Vector2f& start, const Vector2f& end, uint32_t layerMask, float minDepth, float maxDepth,
            std::vector<RaycastHit2D>& results);
// In the order the ray reaches the colliders' planes.
int GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance, uint32_t layerMask,
                       std::vector<RaycastHit2D>& results);
// The first `capacity` hits of GetRayIntersection.
int GetRayIntersectionNonAlloc(const Vector3f& origin, const Vector3f& direction, float distance, uint32_t layerMask,
                               RaycastHit2D* hits, int capacity);
