// Plane, ray and polygon routines: plane crossings, frustum and pyramid points, bounding spheres,
// polygon clipping and the hulls the shadow and light set-up use.
#pragma once
#include <vector>

#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Math/Plane.h"

class Matrix4x4f;

// t along the ray (written whenever the ray is not parallel); true when t > 0.
bool IntersectRayPlane(const Vector3f& origin, const Vector3f& direction, const Plane& plane, float& t);
// The crossing of segment A-B with the plane, when it lies on the segment.
bool IntersectSegmentPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point);
float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c);
// Of the planes the point lies behind, the smallest distance behind one; 0 when it is behind none.
float SmallestBehindPlaneDistance(const Vector3f& point, const Plane* planes, int count);

// The cube ±1 through the matrix (divided by w), around each z layer.
void GetFrustumCorners(const Matrix4x4f& matrix, Vector3f out[8]);
void GetFrustumSliceCorners(const Vector3f corners[8], float s, float t, Vector3f out[8]);
void GetPyramidPoints(float distance, float divisor, const Matrix4x4f& matrix, Vector3f out[5]);
// Of corners 0, 3, 5 and 7.
void BoundingSphereOf4Points(const Vector3f corners[8], Vector3f& center, float& radius);

// Keeps the part of a convex polygon in front of the plane; the points where edges cross it go
// to `crossings` as well. True when any point is kept.
bool ClipPolygonByPlane(const Vector3f* points, int count, const Plane& plane, std::vector<Vector3f>& out,
                        std::vector<Vector3f>& crossings);
// Narrows [tMin, tMax] by the slab p / q; false when the interval becomes empty.
bool ClipSlabInterval(float& tMin, float& tMax, float q, float p);
// Faces given as points with a point count per face, clipped by the plane and projected: grows
// the box (which the caller initialises), then limits its x and y to ±1.
void CalculateProjectedHullRect(const Vector3f* points, const int* faceCounts, int faceCount, const Plane& plane,
                                const Matrix4x4f& matrix, MinMaxAABB& box);
// The box corners clipped by the bounds, and every point also extruded against the direction to
// the bounds.
void CalculateLightExtrudedHull(const Vector3f corners[8], const Vector3f& direction, const MinMaxAABB& bounds,
                                std::vector<Vector3f>& out);
