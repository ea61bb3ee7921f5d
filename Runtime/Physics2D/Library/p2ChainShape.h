/*
 * Declares a chain of line segments that acts as one shape with many children, each of which can
 * be extracted as an edge with its neighbours.
 */
#pragma once
#include "Runtime/Physics2D/Library/p2Shape.h"

class p2EdgeShape;

// A polyline of count vertices with count - 1 child edges; owns its vertex array.
class p2ChainShape : public p2Shape {
public:
    p2ChainShape() {
        m_type = e_chain;
        m_radius = p2PolygonRadius;
        m_vertices = nullptr;
        m_count = 0;
        m_prevVertex.SetZero();
        m_nextVertex.SetZero();
        m_hasPrevVertex = false;
        m_hasNextVertex = false;
    }
    ~p2ChainShape() override;
    // A memberwise copy would make two chains free the same array; Clone makes a deep copy
    // instead.
    p2ChainShape(const p2ChainShape&) = delete;
    p2ChainShape& operator=(const p2ChainShape&) = delete;

    void CreateChain(const p2Vec2* vertices, int32_t count);
    void GetChildEdge(p2EdgeShape* edge, int32_t index) const;

    p2Shape* Clone(p2BlockAllocator* allocator) const override;
    int32_t GetChildCount() const override { return m_count - 1; }
    // A line has no inside, so no point is ever contained.
    bool TestPoint(const p2Transform&, const p2Vec2&) const override { return false; }
    bool RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                 int32_t childIndex) const override;
    void ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const override;
    void ComputeMass(p2MassData* massData, float density) const override;

    p2Vec2* m_vertices;
    int32_t m_count;
    // Ghost vertices before the first and after the last vertex; each counts only while its flag
    // below is set.
    p2Vec2 m_prevVertex, m_nextVertex;
    bool m_hasPrevVertex, m_hasNextVertex;
};
