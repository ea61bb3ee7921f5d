#include "Runtime/Physics2D/Library/p2EdgeShape.h"

#include <cmath>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"

p2Shape* p2EdgeShape::Clone(p2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(p2EdgeShape));
    p2EdgeShape* clone = new (mem) p2EdgeShape;
    *clone = *this;
    return clone;
}

namespace { namespace ORVEX_FILE_ID {

enum class EdgeCast { kHit, kMiss, kOverflow };

// The cast in the edge's frame with scalars T. In float a ray near the ends of the number line
// overflows, and its no-number fraction passed every test as a hit: such a cast is taken again in
// double, where the products of floats cannot overflow.
template <class T>
EdgeCast CastAgainstEdge(const p2RayCastInput& input, const p2Transform& xf, const p2Vec2& v1, const p2Vec2& v2,
                         const p2Vec2& normal, float& fraction, bool& fromFront) {
    const T c = xf.q.c, sn = xf.q.s;
    const T w1x = T(input.p1.x) - T(xf.p.x), w1y = T(input.p1.y) - T(xf.p.y);
    const T w2x = T(input.p2.x) - T(xf.p.x), w2y = T(input.p2.y) - T(xf.p.y);
    const T p1x = c * w1x + sn * w1y, p1y = -sn * w1x + c * w1y;
    const T p2x = c * w2x + sn * w2y, p2y = -sn * w2x + c * w2y;
    const T dx = p2x - p1x, dy = p2y - p1y;
    const T numerator = T(normal.x) * (T(v1.x) - p1x) + T(normal.y) * (T(v1.y) - p1y);
    const T denominator = T(normal.x) * dx + T(normal.y) * dy;
    if (!std::isfinite(numerator) || !std::isfinite(denominator))
        return EdgeCast::kOverflow;
    if (denominator == T(0))
        return EdgeCast::kMiss;
    const T t = numerator / denominator;
    if (t < T(0) || T(input.maxFraction) < t)
        return EdgeCast::kMiss;
    const T qx = p1x + t * dx, qy = p1y + t * dy;
    if (!std::isfinite(qx) || !std::isfinite(qy))
        return EdgeCast::kOverflow;
    const T ex = T(v2.x) - T(v1.x), ey = T(v2.y) - T(v1.y);
    const T rr = ex * ex + ey * ey;
    if (rr == T(0))
        return EdgeCast::kMiss;
    const T s = ((qx - T(v1.x)) * ex + (qy - T(v1.y)) * ey) / rr;
    if (s < T(0) || T(1) < s)
        return EdgeCast::kMiss;
    fraction = float(t);
    fromFront = numerator > T(0);
    return EdgeCast::kHit;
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
    EdgeCast cast = CastAgainstEdge<float>(input, xf, m_vertex1, m_vertex2, normal, fraction, fromFront);
    if (cast == EdgeCast::kOverflow)
        cast = CastAgainstEdge<double>(input, xf, m_vertex1, m_vertex2, normal, fraction, fromFront);
    if (cast != EdgeCast::kHit)
        return false;
    output->fraction = fraction;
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
    massData->mass = 0.0f;
    massData->center = 0.5f * (m_vertex1 + m_vertex2);
    massData->I = 0.0f;
    massData->centroidI = 0.0f;
}
