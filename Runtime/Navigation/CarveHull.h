// The volume a carving box keeps agents out of: its faces pushed out by the agent's size, and
// for a turned box also its grown world bounds, as at most twelve planes in tile-local space.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"

struct CarveBounds {
    Vector3f min;
    Vector3f max;
};

// A point p is inside when Dot(normal, p) + offset <= 0.
struct CarvePlane {
    Vector3f normal;
    float offset;
};

struct CarveHull {
    static constexpr int kMaxPlanes = 12;
    CarvePlane planes[kMaxPlanes];
    int count = 0;
};

// What a tile was baked for: its centre (the origin of tile-local space) and the agent size.
struct TileCarveFrame {
    Vector3f centre;
    float walkerRadius;
    float walkerHeight;
};

// False for a box with an axis too short to carve anything.
bool BuildCarveHull(const Matrix4x4f& matrix, const Vector3f& halfExtents, const CarveBounds& bounds, const TileCarveFrame& frame,
    CarveHull& outHull);

// The part of the polygon inside the hull, plane by plane; empty as soon as a plane leaves nothing.
void ClipPolygonByHull(const std::vector<Vector3f>& points, const CarveHull& hull, std::vector<Vector3f>& outHole);
