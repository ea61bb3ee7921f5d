#include "Runtime/Physics2D/Library/p2CircleShape.h"

#include <cmath>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"

p2Shape* p2CircleShape::Clone(p2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(p2CircleShape));
    p2CircleShape* clone = new (mem) p2CircleShape;
    *clone = *this;
    return clone;
}

bool p2CircleShape::TestPoint(const p2Transform& xf, const p2Vec2& p) const {
    p2Vec2 center = xf.p + p2Mul(xf.q, m_p);
    p2Vec2 d = p - center;
    return p2Dot(d, d) <= m_radius * m_radius;
}

namespace { namespace ORVEX_FILE_ID {

// The cast in double of a segment from p1 to p2 whose squares overflow in float, for a circle about
// c: found from the centre's offset across the segment and the ways along it from each end to the
// point of closest approach. The offset is taken as cross(p1, p2) - cross(c, p2 - p1), whose products
// of floats are exact, and each way from its own end, so that a segment from far away passes, enters
// or stops short of the circle as precisely as its own points say. On a hit the fraction and the
// normal before it is normalised.
bool CastFarAgainstCircle(const p2RayCastInput& input, const p2Vec2& c, float radius, float& fraction,
                          p2Vec2& normal) {
    const double p1x = input.p1.x, p1y = input.p1.y, p2x = input.p2.x, p2y = input.p2.y;
    const double dx = p2x - p1x, dy = p2y - p1y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(length) || length < double(p2Epsilon))
        return false;
    const double ux = dx / length, uy = dy / length;
    const double across = ((p1x * p2y - p1y * p2x) - (double(c.x) * dy - double(c.y) * dx)) / length;
    const double half = double(radius) * radius - across * across;
    if (!(half >= 0.0))
        return false;
    const double back = std::sqrt(half);
    // Negative when the ray starts inside the circle, which is no hit.
    const double fromStart = -((p1x - c.x) * ux + (p1y - c.y) * uy) - back;
    const double toEnd = (p2x - c.x) * ux + (p2y - c.y) * uy + back;
    if (!(fromStart >= 0.0 && toEnd >= (1.0 - double(input.maxFraction)) * length))
        return false;
    fraction = float(fromStart <= toEnd ? fromStart / length : 1.0 - toEnd / length);
    // From the point of closest approach back to the rim, without the ray's long way there.
    normal = p2Vec2(float(across * uy - back * ux), float(-across * ux - back * uy));
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool p2CircleShape::RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                            int32_t) const {
    p2Vec2 position = xf.p + p2Mul(xf.q, m_p);
    p2Vec2 s = input.p1 - position;
    float b = p2Dot(s, s) - m_radius * m_radius;
    p2Vec2 r = input.p2 - input.p1;
    float c = p2Dot(s, r);
    float rr = p2Dot(r, r);
    float sigma = c * c - rr * b;
    if (!std::isfinite(sigma) || !std::isfinite(rr)) {
        // A ray some thousands of millions long: its squares overflow, and it would miss every circle.
        if (!ORVEX_FILE_ID::CastFarAgainstCircle(input, position, m_radius, output->fraction, output->normal))
            return false;
        output->normal.Normalize();
        return true;
    }
    if (sigma < 0.0f || rr < p2Epsilon)
        return false;
    float a = -(c + std::sqrt(sigma));
    if (0.0f <= a && a <= input.maxFraction * rr) {
        a /= rr;
        output->fraction = a;
        output->normal = s + a * r;
        output->normal.Normalize();
        return true;
    }
    return false;
}

void p2CircleShape::ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t) const {
    p2Vec2 p = xf.p + p2Mul(xf.q, m_p);
    box->lowerBound.Set(p.x - m_radius, p.y - m_radius);
    box->upperBound.Set(p.x + m_radius, p.y + m_radius);
}

void p2CircleShape::ComputeMass(p2MassData* massData, float density) const {
    massData->mass = density * p2Pi * m_radius * m_radius;
    massData->center = m_p;
    massData->centroidI = massData->mass * 0.5f * m_radius * m_radius;
    massData->I = massData->centroidI + massData->mass * p2Dot(m_p, m_p);
}
