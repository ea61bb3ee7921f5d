/*
 * Stores a polyline and serves it to the collision code one segment at a time, each child index
 * naming the segment from that vertex to the next. GetChildEdge also passes on the neighbouring
 * vertices, which the edge collision routines use to avoid contacts on inner corners, while ray
 * casts and boxes need only the two end points.
 */
#include "Runtime/Physics2D/Library/p2ChainShape.h"

#include <cstring>
#include <new>

#include "Runtime/Physics2D/Library/p2BlockAllocator.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"

p2ChainShape::~p2ChainShape() {
    p2Free(m_vertices);
    m_vertices = nullptr;
    m_count = 0;
}

// Copies the vertices, so the caller keeps its own array. That array must not be the chain's
// current one, which is freed before the copy.
void p2ChainShape::CreateChain(const p2Vec2* vertices, int32_t count) {
    p2Free(m_vertices);
    m_count = count;
    m_vertices = (p2Vec2*)p2Alloc((size_t)count * sizeof(p2Vec2));
    memcpy(m_vertices, vertices, (size_t)count * sizeof(p2Vec2));
    m_prevVertex.SetZero();
    m_nextVertex.SetZero();
    m_hasPrevVertex = false;
    m_hasNextVertex = false;
}

p2Shape* p2ChainShape::Clone(p2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(p2ChainShape));
    p2ChainShape* clone = new (mem) p2ChainShape;
    clone->m_radius = m_radius;
    clone->CreateChain(m_vertices, m_count);
    // CreateChain clears the ghost vertices and their flags, so they have to be copied after it.
    clone->m_prevVertex = m_prevVertex;
    clone->m_nextVertex = m_nextVertex;
    clone->m_hasPrevVertex = m_hasPrevVertex;
    clone->m_hasNextVertex = m_hasNextVertex;
    return clone;
}

void p2ChainShape::GetChildEdge(p2EdgeShape* edge, int32_t index) const {
    edge->m_type = e_edge;
    edge->m_radius = m_radius;
    edge->m_vertex1 = m_vertices[index];
    edge->m_vertex2 = m_vertices[index + 1];
    // Inner neighbours come from the chain itself, and its two ends use the optional ghost
    // vertices. With four vertices, child 1 gets vertices 0 and 3, child 0 gets m_prevVertex, and
    // child 2 gets m_nextVertex because 2 < 4 - 2 fails.
    if (index > 0) {
        edge->m_vertex0 = m_vertices[index - 1];
        edge->m_hasVertex0 = true;
    } else {
        edge->m_vertex0 = m_prevVertex;
        edge->m_hasVertex0 = m_hasPrevVertex;
    }
    if (index < m_count - 2) {
        edge->m_vertex3 = m_vertices[index + 2];
        edge->m_hasVertex3 = true;
    } else {
        edge->m_vertex3 = m_nextVertex;
        edge->m_hasVertex3 = m_hasNextVertex;
    }
}

bool p2ChainShape::RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                           int32_t childIndex) const {
    p2EdgeShape edge;
    int32_t i1 = childIndex;
    int32_t i2 = childIndex + 1 == m_count ? 0 : childIndex + 1;
    edge.m_vertex1 = m_vertices[i1];
    edge.m_vertex2 = m_vertices[i2];
    return edge.RayCast(output, input, xf, 0);
}

void p2ChainShape::ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const {
    int32_t i1 = childIndex;
    int32_t i2 = childIndex + 1 == m_count ? 0 : childIndex + 1;
    p2Vec2 v1 = p2Mul(xf, m_vertices[i1]);
    p2Vec2 v2 = p2Mul(xf, m_vertices[i2]);
    box->lowerBound = p2Min(v1, v2);
    box->upperBound = p2Max(v1, v2);
}

// A chain encloses no area, so it adds no mass at whatever density.
void p2ChainShape::ComputeMass(p2MassData* massData, float) const {
    massData->mass = 0.0f;
    massData->center.SetZero();
    massData->I = 0.0f;
    massData->centroidI = 0.0f;
}
