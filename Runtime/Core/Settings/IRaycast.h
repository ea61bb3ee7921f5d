// What subsystems outside physics ask of the ray-cast service through its slot
// (GetRaycastInterface): the closest hit of a ray and batched segment casts. The physics module
// implements it; RaycastSegments may be called from worker jobs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Settings/RaycastSegments.h"

struct RaycastServiceHit {
    Vector3f point;
    Vector3f normal;
    int colliderInstanceID = 0;
    // The collider's attached rigid body, or the collider itself when it has none.
    int bodyInstanceID = 0;
};

struct SegmentHit {
    int segmentIndex = 0;
    RaycastServiceHit hit;
};

class IRaycast {
public:
    virtual ~IRaycast() = default;
    // Answers the number of records written to `hits` (room for one per segment); triggers are
    // never reported.
    virtual size_t RaycastSegments(const RaycastSegment* segments, size_t count, SegmentHit* hits, uint32_t layerMask,
                                   bool staticOnly) = 0;
    virtual bool Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask,
                         RaycastServiceHit& hit) = 0;
};
