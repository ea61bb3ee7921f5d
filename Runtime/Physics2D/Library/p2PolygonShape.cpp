/*
 * Turns a point set into a convex counter-clockwise polygon and answers point, ray, bounds and
 * mass queries on it. SetFromPoints welds close points, wraps the rest with p2ComputeHull, then
 * stores the vertices, the outward edge normals and the centroid. Normal i belongs to the edge
 * from vertex i to the next one, and the queries rely on that pairing and on the winding. The
 * shape has to be filled before it is queried, since a newly constructed one has no vertices.
 */
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

#include <cmath>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2SegmentCast.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kThird = 0.33333334f;
// Compared with squared distances, so points closer than 0.05 count as one.
constexpr float kWeldDistanceSquared = 0.0025f;

// Area-weighted centroid; area is set to the polygon's signed area.
p2Vec2 ComputeCentroid(const p2Vec2* vs, int32_t count, float* areaOut) {
    p2Vec2 c(0.0f, 0.0f);
    float area = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        p2Vec2 p2 = vs[i];
        p2Vec2 p3 = i + 1 < count ? vs[i + 1] : vs[0];
        // Signed triangle between the origin and one edge; parts outside the polygon cancel. For
        // (1,0), (2,0), (2,1), (1,1) the terms are 0, 1, 0.5 and -0.5, which add up to area 1.
        float triangleArea = 0.5f * p2Cross(p2, p3);
        area += triangleArea;
        c += triangleArea * kThird * (p2 + p3);
    }
    *areaOut = area;
    // A tiny or negative area skips the division and leaves c as the unscaled weighted sum.
    if (area > p2Epsilon)
        c = (1.0f / area) * c;
    return c;
}

// Clips the segment against each side's plane; the hit is where it enters the last of them.
template <class T>
p2SegmentCast CastAgainstPolygon(const p2Vec2* vertices, const p2Vec2* normals, int32_t count,
                                 const p2RayCastInput& input, const p2Transform& xf, float& fraction, int32_t& index) {
    const p2LocalSegment<T> ray = p2ToLocalSegment<T>(input, xf);
    T lower = T(0), upper = T(input.maxFraction);
    int32_t entered = -1;
    for (int32_t i = 0; i < count; ++i) {
        const T nx = normals[i].x, ny = normals[i].y;
        // A fraction t is inside this side when t * denominator <= numerator. For the default box,
        // a start of (-3, 0) and a delta of (4, 0), the left side gives -2 and -4, so the segment
        // enters at 0.5, where x is -1.
        const T numerator = nx * (T(vertices[i].x) - ray.p1x) + ny * (T(vertices[i].y) - ray.p1y);
        const T denominator = nx * ray.dx + ny * ray.dy;
        // Has to come before the comparisons: they are all false for a NaN, which would silently
        // drop the side.
        if (!std::isfinite(numerator) || !std::isfinite(denominator))
            return p2SegmentCast::kOverflow;
        // Parallel to the side: either wholly outside it, or not restricted by it at all.
        if (denominator == T(0)) {
            if (numerator < T(0))
                return p2SegmentCast::kMiss;
        } else if (denominator < T(0) && numerator < lower * denominator) {
            lower = numerator / denominator;
            entered = i;
        } else if (denominator > T(0) && numerator < upper * denominator) {
            upper = numerator / denominator;
        }
        if (upper < lower)
            return p2SegmentCast::kMiss;
    }
    // No plane was crossed inwards after fraction 0, as when the segment starts inside the
    // polygon; that counts as a miss.
    if (entered < 0)
        return p2SegmentCast::kMiss;
    fraction = float(lower);
    index = entered;
    return p2SegmentCast::kHit;
}

}} // namespace

// Gift wrapping over the welded points; returns the hull size.
int32_t p2ComputeHull(const p2Vec2* ps, int32_t n, p2Vec2* hull) {
    // The rightmost point, the lower one on a tie, is certain to be a hull corner, so the wrap can
    // start and end there. Reading ps[0] needs at least one point.
    int32_t i0 = 0;
    float x0 = ps[0].x;
    for (int32_t i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int32_t indices[p2MaxPolygonVertices];
    int32_t m = 0;
    int32_t ih = i0;
    for (;;) {
        if (m == p2MaxPolygonVertices)
            return 0; // cannot happen for at most eight points; guards the array
        indices[m] = ih;
        int32_t ie = 0;
        for (int32_t j = 1; j < n; ++j) {
            // The candidate is the current corner itself and gives no direction to compare, so the
            // next point replaces it.
            if (ie == ih) {
                ie = j;
                continue;
            }
            p2Vec2 r = ps[ie] - ps[indices[m]];
            p2Vec2 v = ps[j] - ps[indices[m]];
            // Negative when point j lies clockwise of the candidate edge. Taking the most
            // clockwise one leaves the other points on the left, which makes the hull
            // counter-clockwise.
            float c = p2Cross(r, v);
            if (c < 0.0f)
                ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared())
                ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0)
            break;
    }
    for (int32_t i = 0; i < m; ++i)
        hull[i] = ps[indices[i]];
    return m;
}

void p2PolygonShape::SetDefaultBox() {
    m_count = 4;
    m_vertices[0].Set(-1.0f, -1.0f);
    m_vertices[1].Set(1.0f, -1.0f);
    m_vertices[2].Set(1.0f, 1.0f);
    m_vertices[3].Set(-1.0f, 1.0f);
    m_normals[0].Set(0.0f, -1.0f);
    m_normals[1].Set(1.0f, 0.0f);
    m_normals[2].Set(0.0f, 1.0f);
    m_normals[3].Set(-1.0f, 0.0f);
    m_centroid.SetZero();
}

bool p2PolygonShape::SetFromPoints(const p2Vec2* points, int32_t count) {
    using namespace ORVEX_FILE_ID;
    if (count < 3) {
        SetDefaultBox();
        return true;
    }
    int32_t n = p2MinT(count, p2MaxPolygonVertices);
    p2Vec2 ps[p2MaxPolygonVertices];
    int32_t tempCount = 0;
    for (int32_t i = 0; i < n; ++i) {
        p2Vec2 v = points[i];
        bool unique = true;
        // Compares with kept points only, so the result depends on the order: of x = 0, 0.04 and
        // 0.08 on a line, the second is dropped and the third kept.
        for (int32_t j = 0; j < tempCount; ++j) {
            if (p2DistanceSquared(v, ps[j]) < kWeldDistanceSquared) {
                unique = false;
                break;
            }
        }
        if (unique)
            ps[tempCount++] = v;
    }
    if (tempCount < 3) {
        SetDefaultBox();
        return true;
    }

    p2Vec2 hull[p2MaxPolygonVertices];
    int32_t m = p2ComputeHull(ps, tempCount, hull);
    float area = 0.0f;
    if (m >= 3)
        ComputeCentroid(hull, m, &area);
    // Collinear points make a hull without area, whose centroid and mass would divide by zero.
    if (m < 3 || !(area > p2Epsilon)) {
        SetDefaultBox();
        return false;
    }

    m_count = m;
    for (int32_t i = 0; i < m; ++i)
        m_vertices[i] = hull[i];
    for (int32_t i = 0; i < m; ++i) {
        p2Vec2 edge = m_vertices[i + 1 < m ? i + 1 : 0] - m_vertices[i];
        // A clockwise quarter turn points outwards for this winding: a bottom edge of (2, 0) gives
        // (0, -2), normalized to (0, -1).
        m_normals[i] = p2Vec2(edge.y, -edge.x);
        m_normals[i].Normalize();
    }
    m_centroid = ComputeCentroid(m_vertices, m, &area);
    return true;
}

p2Shape* p2PolygonShape::Clone(p2BlockAllocator* allocator) const {
    // The clone lives in the allocator's memory, so it must not be released with delete.
    void* mem = allocator->Allocate(sizeof(p2PolygonShape));
    p2PolygonShape* clone = new (mem) p2PolygonShape;
    *clone = *this;
    return clone;
}

bool p2PolygonShape::TestPoint(const p2Transform& xf, const p2Vec2& p) const {
    // Moving the one point into local space saves transforming each vertex and normal. A point
    // exactly on an edge counts as inside.
    p2Vec2 pLocal = p2MulT(xf.q, p - xf.p);
    for (int32_t i = 0; i < m_count; ++i) {
        if (p2Dot(m_normals[i], pLocal - m_vertices[i]) > 0.0f)
            return false;
    }
    return true;
}

bool p2PolygonShape::RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                             int32_t) const {
    using namespace ORVEX_FILE_ID;
    float fraction = 0.0f;
    int32_t index = -1;
    // The generic lambda lets one routine run in either scalar type. The results go to locals
    // first, so a miss leaves output untouched.
    if (!p2CastInFloatOrDouble([&](auto scalar) {
            return CastAgainstPolygon<decltype(scalar)>(m_vertices, m_normals, m_count, input, xf, fraction, index);
        }))
        return false;
    output->fraction = fraction;
    output->normal = p2Mul(xf.q, m_normals[index]);
    return true;
}

void p2PolygonShape::ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t) const {
    p2Vec2 lower = p2Mul(xf, m_vertices[0]);
    p2Vec2 upper = lower;
    for (int32_t i = 1; i < m_count; ++i) {
        p2Vec2 v = p2Mul(xf, m_vertices[i]);
        lower = p2Min(lower, v);
        upper = p2Max(upper, v);
    }
    p2Vec2 r(m_radius, m_radius);
    box->lowerBound = lower - r;
    box->upperBound = upper + r;
}

void p2PolygonShape::ComputeMass(p2MassData* massData, float density) const {
    using namespace ORVEX_FILE_ID;
    // Triangles are fanned from the vertex average rather than the origin, which keeps the terms
    // small for a polygon far from its origin.
    p2Vec2 s(0.0f, 0.0f);
    for (int32_t i = 0; i < m_count; ++i)
        s += m_vertices[i];
    s *= 1.0f / (float)m_count;

    p2Vec2 center(0.0f, 0.0f);
    float area = 0.0f;
    float I = 0.0f;
    for (int32_t i = 0; i < m_count; ++i) {
        p2Vec2 e1 = m_vertices[i] - s;
        p2Vec2 e2 = i + 1 < m_count ? m_vertices[i + 1] - s : m_vertices[0] - s;
        float D = p2Cross(e1, e2);
        float triangleArea = 0.5f * D;
        area += triangleArea;
        center += triangleArea * kThird * (e1 + e2);
        // Second moments of the triangle about s. For the bottom edge of the default box D is 2
        // and the sums are 1 and 3, which adds 2/12 * 4 = 0.667; the four edges give 2.667.
        float intx2 = e1.x * e1.x + e2.x * e1.x + e2.x * e2.x;
        float inty2 = e1.y * e1.y + e2.y * e1.y + e2.y * e2.y;
        I += (0.083333336f * D) * (intx2 + inty2);
    }
    massData->mass = density * area;
    // Needs a nonzero area, which SetFromPoints checks before it stores a hull.
    center *= 1.0f / area;
    massData->center = center + s;
    massData->centroidI = density * I - massData->mass * p2Dot(center, center);
    massData->I = massData->centroidI + massData->mass * p2Dot(massData->center, massData->center);
}
