/*
 * Finds the closest points of two convex shapes by searching the differences B minus A for the
 * point nearest the origin. SetShape reduces a shape to a vertex list and a radius.
 * p2ComputeDistance seeds a simplex of up to three such differences from the cache, then
 * repeatedly solves it, takes a direction towards the origin and adds the support point found
 * there. Radii stay out of the search and are taken off at the end. The cache is both read and
 * written, so its count must be set before the first call, as p2TestShapeOverlap does with zero.
 */
#include "Runtime/Physics2D/Library/p2Distance.h"

#include "Runtime/Physics2D/Library/p2ChainShape.h"
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

// The proxy borrows the shape's vertices instead of copying them, so the shape must outlive it.
// For a chain it points into its own m_buffer, and a copied proxy would still point into the
// original's buffer.
void p2DistanceProxy::SetShape(const p2Shape* shape, int32_t index) {
    switch (shape->GetType()) {
        case p2Shape::e_circle: {
            const p2CircleShape* circle = static_cast<const p2CircleShape*>(shape);
            m_vertices = &circle->m_p;
            m_count = 1;
            m_radius = circle->m_radius;
            break;
        }
        case p2Shape::e_polygon: {
            const p2PolygonShape* polygon = static_cast<const p2PolygonShape*>(shape);
            m_vertices = polygon->m_vertices;
            m_count = polygon->m_count;
            m_radius = polygon->m_radius;
            break;
        }
        case p2Shape::e_chain: {
            const p2ChainShape* chain = static_cast<const p2ChainShape*>(shape);
            m_buffer[0] = chain->m_vertices[index];
            // The segment after the last vertex wraps round to vertex 0. Its ends aren't
            // neighbours in memory, which is why both are copied to the buffer.
            m_buffer[1] = index + 1 < chain->m_count ? chain->m_vertices[index + 1] : chain->m_vertices[0];
            m_vertices = m_buffer;
            m_count = 2;
            m_radius = chain->m_radius;
            break;
        }
        case p2Shape::e_edge: {
            const p2EdgeShape* edge = static_cast<const p2EdgeShape*>(shape);
            // Reads m_vertex1 and m_vertex2 as a two-element array, which relies on their being
            // declared next to each other.
            m_vertices = &edge->m_vertex1;
            m_count = 2;
            m_radius = edge->m_radius;
            break;
        }
        default:
            break;
    }
}

int32_t p2DistanceProxy::GetSupport(const p2Vec2& d) const {
    int32_t bestIndex = 0;
    float bestValue = p2Dot(m_vertices[0], d);
    for (int32_t i = 1; i < m_count; ++i) {
        float value = p2Dot(m_vertices[i], d);
        // The strict comparison keeps the lowest index on a tie, so equal inputs give the same
        // vertex again and the duplicate test can end the search.
        if (value > bestValue) {
            bestIndex = i;
            bestValue = value;
        }
    }
    return bestIndex;
}

namespace { namespace ORVEX_FILE_ID {

// One support pair: wA and wB are world points on the two shapes, w is wB - wA, and a is the
// weight of this vertex in the closest point. The indices identify the pair for the cache and the
// duplicate test.
struct p2SimplexVertex {
    p2Vec2 wA;
    p2Vec2 wB;
    p2Vec2 w;
    float a;
    int32_t indexA;
    int32_t indexB;
};

struct p2Simplex {
    // Code below walks these three as an array starting at m_v1, so they must stay adjacent and in
    // this order.
    p2SimplexVertex m_v1, m_v2, m_v3;
    int32_t m_count;

    // Measures the simplex so a cached one can be compared later: length for two points, twice the
    // signed area for three.
    float GetMetric() const {
        switch (m_count) {
            case 1: return 0.0f;
            case 2: return p2Distance(m_v1.w, m_v2.w);
            case 3: return p2Cross(m_v2.w - m_v1.w, m_v3.w - m_v1.w);
            default: return 0.0f;
        }
    }

    void ReadCache(const p2SimplexCache* cache, const p2DistanceProxy* proxyA, const p2Transform& transformA,
                   const p2DistanceProxy* proxyB, const p2Transform& transformB) {
        m_count = cache->count;
        p2SimplexVertex* vertices = &m_v1;
        for (int32_t i = 0; i < m_count; ++i) {
            p2SimplexVertex* v = vertices + i;
            v->indexA = cache->indexA[i];
            v->indexB = cache->indexB[i];
            v->wA = p2Mul(transformA, proxyA->GetVertex(v->indexA));
            v->wB = p2Mul(transformB, proxyB->GetVertex(v->indexB));
            v->w = v->wB - v->wA;
            v->a = 0.0f;
        }
        // Drop the cache when the geometry changed markedly.
        if (m_count > 1) {
            float metric1 = cache->metric;
            float metric2 = GetMetric();
            // With a cached metric of 4, a new one from 2 to 8 keeps the simplex. A value below
            // p2Epsilon, which includes a negative area, means it is degenerate or flipped and
            // can't be solved reliably.
            if (metric2 < 0.5f * metric1 || 2.0f * metric1 < metric2 || metric2 < p2Epsilon)
                m_count = 0;
        }
        // Reached for an empty cache as well as a dropped one; the search needs at least one
        // vertex to start from.
        if (m_count == 0) {
            p2SimplexVertex* v = vertices + 0;
            v->indexA = 0;
            v->indexB = 0;
            v->wA = p2Mul(transformA, proxyA->GetVertex(0));
            v->wB = p2Mul(transformB, proxyB->GetVertex(0));
            v->w = v->wB - v->wA;
            v->a = 1.0f;
            m_count = 1;
        }
    }

    void WriteCache(p2SimplexCache* cache) const {
        cache->metric = GetMetric();
        cache->count = (uint16_t)m_count;
        const p2SimplexVertex* vertices = &m_v1;
        for (int32_t i = 0; i < m_count; ++i) {
            // Indices are narrowed to eight bits, so only vertex indices up to 255 survive the
            // round trip.
            cache->indexA[i] = (uint8_t)vertices[i].indexA;
            cache->indexB[i] = (uint8_t)vertices[i].indexB;
        }
    }

    p2Vec2 GetSearchDirection() const {
        if (m_count == 1)
            return -m_v1.w;
        p2Vec2 e12 = m_v2.w - m_v1.w;
        // The sign tells on which side of the edge the origin lies, and the perpendicular pointing
        // to that side is chosen.
        float sgn = p2Cross(e12, -m_v1.w);
        return sgn > 0.0f ? p2Cross(1.0f, e12) : p2Cross(e12, 1.0f);
    }

    void GetWitnessPoints(p2Vec2* pA, p2Vec2* pB) const {
        switch (m_count) {
            case 1:
                *pA = m_v1.wA;
                *pB = m_v1.wB;
                break;
            case 2:
                *pA = m_v1.a * m_v1.wA + m_v2.a * m_v2.wA;
                *pB = m_v1.a * m_v1.wB + m_v2.a * m_v2.wB;
                break;
            case 3:
                *pA = m_v1.a * m_v1.wA + m_v2.a * m_v2.wA + m_v3.a * m_v3.wA;
                *pB = *pA;
                // Three vertices enclose the origin, so both shapes share this point and the
                // distance comes out as zero.
                break;
            default:
                break;
        }
    }

    // Reduces a segment to the part nearest the origin. For w1 = (-1,2) and w2 = (3,2), d12_1 is
    // 12 and d12_2 is 4, so the weights are 0.75 and 0.25 and the closest point is (0,2). A
    // non-positive value means the origin lies beyond one end, and that vertex alone is kept.
    void Solve2() {
        p2Vec2 w1 = m_v1.w;
        p2Vec2 w2 = m_v2.w;
        p2Vec2 e12 = w2 - w1;
        float d12_2 = -p2Dot(w1, e12);
        if (d12_2 <= 0.0f) {
            m_v1.a = 1.0f;
            m_count = 1;
            return;
        }
        float d12_1 = p2Dot(w2, e12);
        if (d12_1 <= 0.0f) {
            m_v2.a = 1.0f;
            m_count = 1;
            m_v1 = m_v2;
            return;
        }
        float inv = 1.0f / (d12_1 + d12_2);
        m_v1.a = d12_1 * inv;
        m_v2.a = d12_2 * inv;
        m_count = 2;
    }

    // Does the same for a triangle by testing its corners, edges and inside in turn. The d values
    // are unnormalised weights along each edge, the d123 values those of the whole triangle.
    void Solve3() {
        p2Vec2 w1 = m_v1.w;
        p2Vec2 w2 = m_v2.w;
        p2Vec2 w3 = m_v3.w;

        p2Vec2 e12 = w2 - w1;
        float d12_1 = p2Dot(w2, e12);
        float d12_2 = -p2Dot(w1, e12);
        p2Vec2 e13 = w3 - w1;
        float d13_1 = p2Dot(w3, e13);
        float d13_2 = -p2Dot(w1, e13);
        p2Vec2 e23 = w3 - w2;
        float d23_1 = p2Dot(w3, e23);
        float d23_2 = -p2Dot(w2, e23);

        // Multiplying by n123 makes the signs independent of the winding, so a negative d123 value
        // puts the origin outside the edge opposite that vertex.
        float n123 = p2Cross(e12, e13);
        float d123_1 = n123 * p2Cross(w2, w3);
        float d123_2 = n123 * p2Cross(w3, w1);
        float d123_3 = n123 * p2Cross(w1, w2);

        if (d12_2 <= 0.0f && d13_2 <= 0.0f) {
            m_v1.a = 1.0f;
            m_count = 1;
            return;
        }
        if (d12_1 > 0.0f && d12_2 > 0.0f && d123_3 <= 0.0f) {
            float inv = 1.0f / (d12_1 + d12_2);
            m_v1.a = d12_1 * inv;
            m_v2.a = d12_2 * inv;
            m_count = 2;
            return;
        }
        if (d13_1 > 0.0f && d13_2 > 0.0f && d123_2 <= 0.0f) {
            float inv = 1.0f / (d13_1 + d13_2);
            m_v1.a = d13_1 * inv;
            m_v3.a = d13_2 * inv;
            m_count = 2;
            // Survivors are moved to the front, because the next support point is written at index
            // m_count.
            m_v2 = m_v3;
            return;
        }
        if (d12_1 <= 0.0f && d23_2 <= 0.0f) {
            m_v2.a = 1.0f;
            m_count = 1;
            m_v1 = m_v2;
            return;
        }
        if (d13_1 <= 0.0f && d23_1 <= 0.0f) {
            m_v3.a = 1.0f;
            m_count = 1;
            m_v1 = m_v3;
            return;
        }
        if (d23_1 > 0.0f && d23_2 > 0.0f && d123_1 <= 0.0f) {
            float inv = 1.0f / (d23_1 + d23_2);
            m_v2.a = d23_1 * inv;
            m_v3.a = d23_2 * inv;
            m_count = 2;
            m_v1 = m_v3;
            return;
        }
        // The origin is inside. For (-1,-1), (3,-1) and (-1,3) the values are 128, 64 and 64,
        // giving weights 0.5, 0.25 and 0.25.
        float inv = 1.0f / (d123_1 + d123_2 + d123_3);
        m_v1.a = d123_1 * inv;
        m_v2.a = d123_2 * inv;
        m_v3.a = d123_3 * inv;
        m_count = 3;
    }
};

constexpr int32_t kMaxIterations = 20;

}} // namespace

void p2ComputeDistance(p2DistanceOutput* output, p2SimplexCache* cache, const p2DistanceInput* input) {
    using namespace ORVEX_FILE_ID;
    const p2DistanceProxy* proxyA = &input->proxyA;
    const p2DistanceProxy* proxyB = &input->proxyB;
    p2Transform transformA = input->transformA;
    p2Transform transformB = input->transformB;

    p2Simplex simplex;
    simplex.ReadCache(cache, proxyA, transformA, proxyB, transformB);
    p2SimplexVertex* vertices = &simplex.m_v1;

    int32_t saveA[3], saveB[3];
    int32_t iter = 0;
    while (iter < kMaxIterations) {
        // The vertices are remembered before solving, so that one just discarded also counts as a
        // duplicate; otherwise the search could cycle between the same points.
        int32_t saveCount = simplex.m_count;
        for (int32_t i = 0; i < saveCount; ++i) {
            saveA[i] = vertices[i].indexA;
            saveB[i] = vertices[i].indexB;
        }
        if (simplex.m_count == 2)
            simplex.Solve2();
        else if (simplex.m_count == 3)
            simplex.Solve3();
        if (simplex.m_count == 3)
            break; // the origin is inside: overlap

        p2Vec2 d = simplex.GetSearchDirection();
        // A direction this short means the origin lies practically on the simplex, and no useful
        // support point can be found.
        if (d.LengthSquared() < p2Epsilon * p2Epsilon)
            break;

        p2SimplexVertex* vertex = vertices + simplex.m_count;
        // B minus A reaches furthest along d when B is taken along d and A against it. Directions
        // are rotated into each shape's local frame, where its vertices are stored.
        vertex->indexA = proxyA->GetSupport(p2MulT(transformA.q, -d));
        vertex->wA = p2Mul(transformA, proxyA->GetVertex(vertex->indexA));
        vertex->indexB = proxyB->GetSupport(p2MulT(transformB.q, d));
        vertex->wB = p2Mul(transformB, proxyB->GetVertex(vertex->indexB));
        vertex->w = vertex->wB - vertex->wA;
        ++iter;

        bool duplicate = false;
        for (int32_t i = 0; i < saveCount; ++i) {
            if (vertex->indexA == saveA[i] && vertex->indexB == saveB[i]) {
                duplicate = true;
                break;
            }
        }
        // No new point lies closer to the origin. Leaving before the count is raised keeps the
        // unweighted vertex out of the result.
        if (duplicate)
            break;
        ++simplex.m_count;
    }

    simplex.GetWitnessPoints(&output->pointA, &output->pointB);
    output->distance = p2Distance(output->pointA, output->pointB);
    output->iterations = iter;
    simplex.WriteCache(cache);

    if (input->useRadii) {
        float rA = proxyA->m_radius;
        float rB = proxyB->m_radius;
        // Cores 5 apart with radii of 1 each end up 3 apart, with each point moved onto its own
        // surface. Otherwise the rounded shapes touch or overlap, and both points become the
        // midpoint at distance zero.
        if (output->distance > rA + rB && output->distance > p2Epsilon) {
            output->distance -= rA + rB;
            p2Vec2 normal = output->pointB - output->pointA;
            normal.Normalize();
            output->pointA += rA * normal;
            output->pointB -= rB * normal;
        } else {
            p2Vec2 p = 0.5f * (output->pointA + output->pointB);
            output->pointA = p;
            output->pointB = p;
            output->distance = 0.0f;
        }
    }
}

bool p2TestShapeOverlap(const p2Shape* shapeA, int32_t indexA, const p2Shape* shapeB, int32_t indexB,
                        const p2Transform& xfA, const p2Transform& xfB) {
    p2DistanceInput input;
    input.proxyA.SetShape(shapeA, indexA);
    input.proxyB.SetShape(shapeB, indexB);
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = true;
    // Only the count needs a value, since ReadCache looks at the metric and indices only when it
    // is above zero.
    p2SimplexCache cache;
    cache.count = 0;
    p2DistanceOutput output;
    p2ComputeDistance(&output, &cache, &input);
    return output.distance < 10.0f * p2Epsilon;
}
