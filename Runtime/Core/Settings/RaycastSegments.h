// The segment records of batched raycasts and the two bounds helpers the raycast module uses.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3.h"

struct RaycastSegment {
    // Owned by the caller.
    uint32_t userData;
    Vector3f start;
    Vector3f end;
};

// Bounds of every segment's two ends; an empty list leaves minimum +inf and maximum -inf.
void GetSegmentsBounds(const RaycastSegment* segments, size_t count, Vector3f& outMinimum, Vector3f& outMaximum);
// Whether the box around the segment overlaps any of the boxes (touching counts).
bool SegmentBoundsIntersectAny(const RaycastSegment& segment, const AABB* boxes, size_t count);
