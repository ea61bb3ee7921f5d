/*
 * Works on boxes held either as centre and half size or as two corners, and keeps no state between
 * calls. The transforms either push the extent through absolute matrix terms or rebuild the box
 * from its eight moved corners. Sphere tests go through the closest-point routine, and the
 * frustum, masked and counted plane tests all end in one shared per-plane check that can only
 * reject.
 */
#include "Runtime/Core/Math/AABBUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Matrix3x3.h"
#include "Runtime/Core/Math/Matrix4x4.h"

namespace { namespace ORVEX_FILE_ID {

float Axis(const Vector3f& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Extent of a box under the 3x3 part m(row, column): sum of |m[i][k] · extent_k|.
template <class M>
Vector3f RotatedExtent(const M& m, const Vector3f& extent) {
    float out[3];
    // Some corner has the signs that make all three terms of a row add up, hence the absolute
    // values. Turning extent (1,1,1) by 45 degrees about z gives about 1.41 in x and y.
    for (int i = 0; i < 3; ++i)
        out[i] = std::fabs(m.Get(i, 0) * extent.x) + std::fabs(m.Get(i, 1) * extent.y) + std::fabs(m.Get(i, 2) * extent.z);
    return Vector3f(out[0], out[1], out[2]);
}

// The plane test of one plane: false when the box lies wholly behind it.
bool InFrontOrAcross(const AABB& box, const Plane& plane) {
    const Vector3f& n = plane.normal;
    const float d = Dot(n, box.m_Center) + plane.distance;
    // The box's reach along the normal, in the same scale as d, so the normal need not have unit
    // length. With normal (0,1,0), distance 0, centre y -3 and extent y 2, d + r is -1: wholly
    // behind.
    const float r = std::fabs(n.x) * box.m_Extent.x + std::fabs(n.y) * box.m_Extent.y + std::fabs(n.z) * box.m_Extent.z;
    return !(d + r < 0.0f);
}

// One corner at its infinity is enough; the other is not looked at.
bool IsEmpty(const MinMaxAABB& box) {
    const float inf = std::numeric_limits<float>::infinity();
    return box.m_Min == Vector3f(inf, inf, inf) || box.m_Max == Vector3f(-inf, -inf, -inf);
}

}}  // namespace ::ORVEX_FILE_ID

const AABB kZeroAABB = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));

void TransformAABB(const AABB& box, const Matrix4x4f& matrix, AABB& out) {
    const Vector3f center = matrix.MultiplyPoint3(box.m_Center);
    // The new box is complete before the assignment, so out may be the input box.
    out = AABB(center, ORVEX_FILE_ID::RotatedExtent(matrix, box.m_Extent));
}

void TransformAABBSlow(const AABB& box, const Matrix4x4f& matrix, AABB& out) {
    Vector3f corners[8];
    GetAABBCorners(box, corners);
    MinMaxAABB bounds;
    for (const Vector3f& corner : corners) bounds.Encapsulate(matrix.MultiplyPoint3(corner));
    out = AABB((bounds.m_Max + bounds.m_Min) * 0.5f, (bounds.m_Max - bounds.m_Min) * 0.5f);
}

void InverseTransformBoundsSlow(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& matrix) {
    Matrix4x4f inverse;
    Matrix4x4f::Invert3x4(matrix, inverse);
    // Corners 2 and 6 on an axis become centre 4 and half size 2.
    AABB box((boundsMin + boundsMax) * 0.5f, (boundsMax - boundsMin) * 0.5f), out;
    TransformAABBSlow(box, inverse, out);
    boundsMin = out.m_Center - out.m_Extent;
    boundsMax = out.m_Center + out.m_Extent;
}

void TransformAABBByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out) {
    Matrix3x3f r;
    QuaternionToMatrix(rotation, r);
    // The position is added after the rotation and moves the centre alone.
    out = AABB(r.MultiplyVector3(box.m_Center) + position, ORVEX_FILE_ID::RotatedExtent(r, box.m_Extent));
}

void InverseTransformAABB(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out) {
    Matrix3x3f r;
    // The conjugate is the inverse rotation only for a unit quaternion.
    QuaternionToMatrix(Conjugate(rotation), r);
    // Undoes the forward order: the position comes off before the rotation is reversed.
    out = AABB(r.MultiplyVector3(box.m_Center - position), ORVEX_FILE_ID::RotatedExtent(r, box.m_Extent));
}

void GetAABBCorners(const AABB& box, Vector3f out[8]) {
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the x, y and z side: corner 5 is (+,-,+).
        const Vector3f sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        out[i] = box.m_Center + Scale(sign, box.m_Extent);
    }
}

void GetMinMaxAABBCorners(const MinMaxAABB& box, Vector3f out[8]) {
    const Vector3f& lo = box.m_Min;
    const Vector3f& hi = box.m_Max;
    for (int layer = 0; layer < 2; ++layer) {
        const float z = layer == 0 ? lo.z : hi.z;
        out[layer * 4 + 0] = Vector3f(lo.x, lo.y, z);
        out[layer * 4 + 1] = Vector3f(hi.x, lo.y, z);
        out[layer * 4 + 2] = Vector3f(hi.x, hi.y, z);
        out[layer * 4 + 3] = Vector3f(lo.x, hi.y, z);
    }
}

// Goes through the two corners, since growing one side shifts the centre too. On an axis from 0 to
// 2, point 5 gives centre 2.5 and extent 2.5.
void EncapsulatePoint(AABB& box, const Vector3f& point) {
    const Vector3f lo = box.m_Center - box.m_Extent;
    const Vector3f hi = box.m_Center + box.m_Extent;
    const Vector3f newLo(std::min(point.x, lo.x), std::min(point.y, lo.y), std::min(point.z, lo.z));
    const Vector3f newHi(std::max(point.x, hi.x), std::max(point.y, hi.y), std::max(point.z, hi.z));
    box = AABB((newLo + newHi) * 0.5f, (newHi - newLo) * 0.5f);
}

void CombineMinMaxAABB(MinMaxAABB& out, const MinMaxAABB& a, const MinMaxAABB& b) {
    using namespace ORVEX_FILE_ID;
    // Built apart from out, so out may be a or b.
    MinMaxAABB result;
    if (!IsEmpty(a)) result = a;
    // An empty box is skipped whole, because a finite corner left in it would otherwise stretch
    // the result.
    if (!IsEmpty(b)) {
        result.m_Min = Vector3f(std::min(result.m_Min.x, b.m_Min.x), std::min(result.m_Min.y, b.m_Min.y),
                                std::min(result.m_Min.z, b.m_Min.z));
        result.m_Max = Vector3f(std::max(result.m_Max.x, b.m_Max.x), std::max(result.m_Max.y, b.m_Max.y),
                                std::max(result.m_Max.z, b.m_Max.z));
    }
    out = result;
}

void ClosestPointToAABB(const Vector3f& point, const AABB& box, Vector3f& outPoint, float& outSqrDistance) {
    using namespace ORVEX_FILE_ID;
    const Vector3f offset = point - box.m_Center;
    float clamped[3];
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float e = Axis(box.m_Extent, i);
        const float o = Axis(offset, i);
        // Needs extents that are not negative: std::clamp requires the low bound not to exceed the
        // high one.
        clamped[i] = std::clamp(o, -e, e);
        sum += (o - clamped[i]) * (o - clamped[i]);
    }
    // An inside point is returned as it came, without the rounding of subtracting and re-adding
    // the centre.
    if (sum == 0.0f) {
        outPoint = point;
        outSqrDistance = 0.0f;
        return;
    }
    outPoint = box.m_Center + Vector3f(clamped[0], clamped[1], clamped[2]);
    // For a box at the origin with extent 1, point (3,0,2) clamps to (1,0,1) and gives 4 + 1 = 5.
    outSqrDistance = sum;
}

float SqrDistancePointAABB(const Vector3f& point, const AABB& box) {
    Vector3f closest;
    float distance = 0.0f;
    ClosestPointToAABB(point, box, closest, distance);
    return distance;
}

bool IntersectAABBAABB(const AABB& a, const AABB& b) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < 3; ++i) {
        // Strict, so touching boxes do not meet: centres 0 and 2 with extents 1 and 1 give 2 < 2.
        // The negated form also rejects a NaN.
        if (!(std::fabs(Axis(a.m_Center, i) - Axis(b.m_Center, i)) < Axis(a.m_Extent, i) + Axis(b.m_Extent, i)))
            return false;
    }
    return true;
}

bool IntersectAABBAABBInclusive(const AABB& a, const AABB& b) {
    using namespace ORVEX_FILE_ID;
    for (int i = 0; i < 3; ++i) {
        // Touching faces count here, as 2 <= 2 holds.
        if (!(std::fabs(Axis(a.m_Center, i) - Axis(b.m_Center, i)) <= Axis(a.m_Extent, i) + Axis(b.m_Extent, i)))
            return false;
    }
    return true;
}

bool IntersectSphereAABB(const AABB& box, const Vector3f& center, float radius) {
    // A sphere that just touches the box misses, and radius 0 misses even from inside.
    return SqrDistancePointAABB(center, box) < radius * radius;
}

bool IntersectAABBPlaneBounds(const AABB& box, const Plane* planes, int count) {
    // True is conservative: a box near an edge of the volume can lie outside it yet behind no
    // single plane. No planes gives true.
    for (int i = 0; i < count; ++i) {
        if (!ORVEX_FILE_ID::InFrontOrAcross(box, planes[i])) return false;
    }
    return true;
}

bool IntersectAABBFrustum(const AABB& box, const Plane planes[6]) { return IntersectAABBPlaneBounds(box, planes, 6); }

bool IntersectAABBPlaneBoundsMasked(const AABB& box, const Plane* planes, uint32_t mask) {
    // Ends once no higher bit can be set: mask 5 stops at i = 3, so planes past the highest set
    // bit are not read. Checking i < 32 first keeps the shift in range.
    for (uint32_t i = 0; i < 32 && mask >= (1u << i); ++i) {
        if ((mask & (1u << i)) != 0 && !ORVEX_FILE_ID::InFrontOrAcross(box, planes[i])) return false;
    }
    return true;
}

bool TestPlanesAABB(const Plane* planes, int count, const AABB& box) {
    uint32_t mask = 0;
    if (count == 6) {
        mask = 63;
    } else if (count > 0) {
        // Shifting a 32-bit value by 32 is undefined, so larger counts take the full mask. Count 3
        // gives 7; zero or less leaves mask 0, which passes every box.
        mask = count >= 32 ? 0xFFFFFFFFu : (1u << count) - 1u;
    }
    return IntersectAABBPlaneBoundsMasked(box, planes, mask);
}
