#include "Runtime/Physics2D/Library/p2CircleShape.h"

#include <cmath>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2SegmentCast.h"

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

// The cast in double of a segment whose squares overflow in float, the centre at the origin: found
// from the centre's offset across the segment and its way along it to the point of closest approach,
// each one product of the segment's start and its run, which keeps a segment from far away as precise
// as its own points. On a hit the fraction and the normal before it is normalised.
bool CastFarAgainstCircle(const p2LocalSegment<double>& ray, float radius, float maxFraction, float& fraction,
                          p2Vec2& normal) {
    const double length = std::sqrt(ray.dx * ray.dx + ray.dy * ray.dy);
    if (!std::isfinite(length) || length < double(p2Epsilon))
        return false;
    const double ux = ray.dx / length, uy = ray.dy / length;
    const double across = (ray.p1x * ray.dy - ray.p1y * ray.dx) / length;
    const double closest = -(ray.p1x * ray.dx + ray.p1y * ray.dy) / length;
    const double half = double(radius) * radius - across * across;
    if (!(half >= 0.0))
        return false;
    // Negative when the ray starts inside the circle, which is no hit.
    const double back = std::sqrt(half);
    const double enter = closest - back;
    if (!(enter >= 0.0 && enter <= double(maxFraction) * length))
        return false;
    fraction = float(enter / length);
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
        // Its start and length are taken from its points in double, where they cannot overflow either.
        p2Rotation unrotated;
        unrotated.SetIdentity();
        const p2LocalSegment<double> ray = p2ToLocalSegment<double>(input, p2Transform(position, unrotated));
        if (!ORVEX_FILE_ID::CastFarAgainstCircle(ray, m_radius, input.maxFraction, output->fraction, output->normal))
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
