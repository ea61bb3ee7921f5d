/*
 * Defines the interface for testing, casting against and measuring a shape without knowing its
 * concrete class. Queries take the body's transform, and a child index where a shape may have
 * several parts.
 */
#pragma once
// Abstract collision shape; concrete shapes live in the body's local frame.
#include "Runtime/Physics2D/Library/p2Collision.h"

class p2BlockAllocator;

class p2Shape {
public:
    // The values run from 0 without gaps, so e_typeCount can size a table indexed by type.
    enum Type : int32_t { e_circle = 0, e_edge = 1, e_polygon = 2, e_chain = 3, e_typeCount = 4 };

    virtual ~p2Shape() = default;
    virtual p2Shape* Clone(p2BlockAllocator* allocator) const = 0;
    virtual int32_t GetChildCount() const = 0;
    virtual bool TestPoint(const p2Transform& xf, const p2Vec2& p) const = 0;
    virtual bool RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                         int32_t childIndex) const = 0;
    virtual void ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const = 0;
    virtual void ComputeMass(p2MassData* massData, float density) const = 0;

    Type GetType() const { return m_type; }

    Type m_type;
    float m_radius;
};
