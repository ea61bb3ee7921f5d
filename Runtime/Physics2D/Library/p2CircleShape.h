/*
 * Declares a circle placed at an offset from the body's origin, with the queries, mass and cloning
 * that shapes provide.
 */
#pragma once
#include "Runtime/Physics2D/Library/p2Shape.h"

class p2CircleShape : public p2Shape {
public:
    p2CircleShape() {
        m_type = e_circle;
        m_radius = 0.0f;
        m_p.SetZero();
    }

    p2Shape* Clone(p2BlockAllocator* allocator) const override;
    // A circle is a single child, so the childIndex arguments below make no difference to it.
    int32_t GetChildCount() const override { return 1; }
    bool TestPoint(const p2Transform& xf, const p2Vec2& p) const override;
    bool RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                 int32_t childIndex) const override;
    void ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const override;
    void ComputeMass(p2MassData* massData, float density) const override;

    p2Vec2 m_p; // centre in local coordinates
};
