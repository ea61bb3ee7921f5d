/*
 * Implements a line segment as a collision shape. RayCast builds the edge normal and hands a
 * generic lambda to p2CastInFloatOrDouble, whose argument type decides the precision
 * CastAgainstEdge computes in. Ray casts treat the segment as infinitely thin, while ComputeAABB
 * widens the box by m_radius.
 */
#include "Runtime/Physics2D/Library/p2EdgeShape.h"

#include <cmath>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2SegmentCast.h"

p2Shape* p2EdgeShape::Clone(p2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(p2EdgeShape));
    // Constructing in place gives the raw block a valid object to assign to. The block is sized
    // for exactly this type, and p2Fixture::Destroy frees it with the same size.
    p2EdgeShape* clone = new (mem) p2EdgeShape;
    *clone = *this;
    return clone;
}

namespace { namespace ORVEX_FILE_ID {

template <class T>
p2SegmentCast CastAgainstEdge(const p2RayCastInput& input, const p2Transform& xf, const p2Vec2& v1, const p2Vec2& v2,
                              const p2Vec2& normal, float& fraction, bool& fromFront) {
    const p2LocalSegment<T> ray = p2ToLocalSegment<T>(input, xf);
    const T numerator = T(normal.x) * (T(v1.x) - ray.p1x) + T(normal.y) * (T(v1.y) - ray.p1y);
    const T denominator = T(normal.x) * ray.dx + T(normal.y) * ray.dy;
    if (!std::isfinite(numerator) || !std::isfinite(denominator))
        return p2SegmentCast::kOverflow;
    // A ray parallel to the edge misses, even when it runs along it.
    if (denominator == T(0))
        return p2SegmentCast::kMiss;
    // For an edge from (-1,0) to (1,0) the normal is (0,-1). A ray from (0,2) moving by (0,-4)
    // gives 2 / 4, so t is 0.5 and s, the position along the edge, is 0.5 too.
    const T t = numerator / denominator;
    if (t < T(0) || T(input.maxFraction) < t)
        return p2SegmentCast::kMiss;
    const T qx = ray.p1x + t * ray.dx, qy = ray.p1y + t * ray.dy;
    if (!std::isfinite(qx) || !std::isfinite(qy))
        return p2SegmentCast::kOverflow;
    const T ex = T(v2.x) - T(v1.x), ey = T(v2.y) - T(v1.y);
    const T rr = ex * ex + ey * ey;
    if (rr == T(0))
        return p2SegmentCast::kMiss;
    const T s = ((qx - T(v1.x)) * ex + (qy - T(v1.y)) * ey) / rr;
    if (s < T(0) || T(1) < s)
        return p2SegmentCast::kMiss;
    // The two results are written only on a hit.
    fraction = float(t);
    fromFront = numerator > T(0);
    return p2SegmentCast::kHit;
}

}}  // namespace ::ORVEX_FILE_ID

// Two-sided: the normal faces the ray's start.
bool p2EdgeShape::RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                          int32_t) const {
    using namespace ORVEX_FILE_ID;
    p2Vec2 e = m_vertex2 - m_vertex1;
    p2Vec2 normal(e.y, -e.x);
    normal.Normalize();
    float fraction = 0.0f;
    bool fromFront = false;
    const bool hit = p2CastInFloatOrDouble([&](auto scalar) {
        return CastAgainstEdge<decltype(scalar)>(input, xf, m_vertex1, m_vertex2, normal, fraction, fromFront);
    });
    if (!hit)
        return false;
    output->fraction = fraction;
    // A positive numerator means the normal points away from the ray's start, so it is flipped.
    output->normal = fromFront ? -p2Mul(xf.q, normal) : p2Mul(xf.q, normal);
    return true;
}

void p2EdgeShape::ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t) const {
    p2Vec2 v1 = p2Mul(xf, m_vertex1);
    p2Vec2 v2 = p2Mul(xf, m_vertex2);
    p2Vec2 r(m_radius, m_radius);
    box->lowerBound = p2Min(v1, v2) - r;
    box->upperBound = p2Max(v1, v2) + r;
}

void p2EdgeShape::ComputeMass(p2MassData* massData, float) const {
    // A segment has no area, so the density is ignored and the mass is zero.
    massData->mass = 0.0f;
    massData->center = 0.5f * (m_vertex1 + m_vertex2);
    massData->I = 0.0f;
    massData->centroidI = 0.0f;
}
