/*
 * Defines a two-vertex segment shape that starts out zeroed, with p2PolygonRadius as its radius
 * and no neighbours.
 */
#pragma once
#include "Runtime/Physics2D/Library/p2Shape.h"

// A segment with optional ghost neighbours that smooth collisions along chains.
class p2EdgeShape : public p2Shape {
public:
    p2EdgeShape() {
        m_type = e_edge;
        m_radius = p2PolygonRadius;
        m_vertex0.SetZero();
        m_vertex1.SetZero();
        m_vertex2.SetZero();
        m_vertex3.SetZero();
        m_hasVertex0 = false;
        m_hasVertex3 = false;
    }

    void Set(const p2Vec2& v1, const p2Vec2& v2) {
        m_vertex1 = v1;
        m_vertex2 = v2;
        // Setting a new segment drops the neighbours, so they have to be assigned after this call.
        m_hasVertex0 = false;
        m_hasVertex3 = false;
    }

    p2Shape* Clone(p2BlockAllocator* allocator) const override;
    int32_t GetChildCount() const override { return 1; }
    bool TestPoint(const p2Transform&, const p2Vec2&) const override { return false; }
    bool RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                 int32_t childIndex) const override;
    void ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const override;
    void ComputeMass(p2MassData* massData, float density) const override;

    // p2DistanceProxy::SetShape reads these two as an array starting at m_vertex1, so they must
    // stay adjacent and in this order.
    p2Vec2 m_vertex1, m_vertex2;
    p2Vec2 m_vertex0, m_vertex3;
    bool m_hasVertex0, m_hasVertex3;
};
