// Small geometry helpers of the navigation library. "2-D" means the horizontal plane: x and z,
// with y ignored.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"

inline float dot2D(const Vector3f& a, const Vector3f& b) { return a.x * b.x + a.z * b.z; }
inline float distanceSquared2D(const Vector3f& a, const Vector3f& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return dx * dx + dz * dz;
}
inline float distance2D(const Vector3f& a, const Vector3f& b);
// Twice the signed area of the triangle in x and z, the funnel's and the avoidance's side test.
inline float triangleArea2D(const Vector3f& a, const Vector3f& b, const Vector3f& c) {
    return (c.x - a.x) * (b.z - a.z) - (b.x - a.x) * (c.z - a.z);
}
inline Vector3f lerp3(const Vector3f& a, const Vector3f& b, float t) { return a + (b - a) * t; }

Vector3f closestPointOnTriangle(const Vector3f& p, const Vector3f& a, const Vector3f& b, const Vector3f& c);
bool heightOnTriangle(const Vector3f& p, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& outHeight);
float distancePointSegmentSquared2D(const Vector3f& point, const Vector3f& p, const Vector3f& q, float& outT);
bool pointInConvexPolygon2D(const Vector3f& point, const Vector3f* vertices, int count);
bool distanceToPolygonEdges2D(const Vector3f& point, const Vector3f* vertices, int count, float* outDistances, float* outT);
bool intersectSegmentPolygon2D(const Vector3f& p0, const Vector3f& p1, const Vector3f* vertices, int count,
    float& outTMin, float& outTMax, int& outEntryEdge, int& outExitEdge);
bool overlapPolygons2D(const Vector3f* a, int countA, const Vector3f* b, int countB);
// 0..7 toward the neighbouring cell beyond the bounds, 0xFF inside or on no single side.
uint8_t sideOfBounds(const Vector3f& point, const Vector3f& boundsMin, const Vector3f& boundsMax);

inline float distance2D(const Vector3f& a, const Vector3f& b) { return std::sqrt(distanceSquared2D(a, b)); }
