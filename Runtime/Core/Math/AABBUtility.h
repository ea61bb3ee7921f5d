// Box routines: transforming boxes, corners, growing and combining, closest points, and the box
// tests against boxes, spheres and planes.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Quaternion.h"

class Matrix4x4f;

// Centre and extent all 0.
extern const AABB kZeroAABB;

void TransformAABB(const AABB& box, const Matrix4x4f& matrix, AABB& out);
// From the eight transformed corners (no perspective division).
void TransformAABBSlow(const AABB& box, const Matrix4x4f& matrix, AABB& out);
// The box from boundsMin to boundsMax through the inverse of the affine matrix, in place (as above).
void InverseTransformBoundsSlow(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& matrix);
void TransformAABBByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out);
void InverseTransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out);
// x fastest, then y, then z.
void GetAABBCorners(const AABB& box, Vector3f out[8]);
// Around each z layer: (min,min), (max,min), (max,max), (min,max), z = min then z = max.
void GetMinMaxAABBCorners(const MinMaxAABB& box, Vector3f out[8]);
void EncapsulatePoint(AABB& box, const Vector3f& point);
void CombineMinMaxAABB(MinMaxAABB& out, const MinMaxAABB& a, const MinMaxAABB& b);
void ClosestPointToAABB(const Vector3f& point, const AABB& box, Vector3f& outPoint, float& outSqrDistance);
float SqrDistancePointAABB(const Vector3f& point, const AABB& box);

bool IntersectAABBAABB(const AABB& a, const AABB& b);
bool IntersectAABBAABBInclusive(const AABB& a, const AABB& b);
bool IntersectSphereAABB(const AABB& box, const Vector3f& center, float radius);
// False when the box lies wholly behind one of the planes.
bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int count);
bool IntersectAABBFrustum(const AABB& box, const Plane planes[6]);
// Only the planes whose bit is set (bits 0 to 31) are tested.
bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, uint32_t mask);
// The first 32 planes at most.
bool TestPlanesAABB(const Plane* planes, int count, const AABB& box);
