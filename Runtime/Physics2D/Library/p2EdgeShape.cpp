#include "Runtime/Physics2D/Library/p2EdgeShape.h"

#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"

p2Shape* p2EdgeShape::Clone(p2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(p2EdgeShape));
    p2EdgeShape* clone = new (mem) p2EdgeShape;
    *clone = *this;
    return clone;
}

// Two-sided: the normal faces the ray's start.
bool p2EdgeShape::RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                          int32_t) const {
    p2Vec2 p1 = p2MulT(xf.q, input.p1 - xf.p);
    p2Vec2 p2 = p2MulT(xf.q, input.p2 - xf.p);
    p2Vec2 d = p2 - p1;
    p2Vec2 v1 = m_vertex1;
    p2Vec2 v2 = m_vertex2;
    p2Vec2 e = v2 - v1;
    p2Vec2 normal(e.y, -e.x);
    normal.Normalize();

    float numerator = p2Dot(normal, v1 - p1);
    float denominator = p2Dot(normal, d);
    if (denominator == 0.0f)
        return false;
    float t = numerator / denominator;
    if (t < 0.0f || input.maxFraction < t)
        return false;
    p2Vec2 q = p1 + t * d;
    float rr = p2Dot(e, e);
    if (rr == 0.0f)
        return false;
    float s = p2Dot(q - v1, e) / rr;
    if (s < 0.0f || 1.0f < s)
        return false;
    output->fraction = t;
    output->normal = numerator > 0.0f ? -p2Mul(xf.q, normal) : p2Mul(xf.q, normal);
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
