#pragma once
#include "Runtime/Physics2D/Library/p2Shape.h"

// Convex polygon of 3 to 8 counter-clockwise vertices.
class p2PolygonShape : public p2Shape {
public:
    p2PolygonShape() {
        m_type = e_polygon;
        m_radius = p2PolygonRadius;
        m_count = 0;
        m_centroid.SetZero();
    }

    // Builds the convex hull of the first eight points. Too few distinct points give the 2 x 2
    // default box; points that all lie on one line are refused (false) and also give the default box.
    bool SetFromPoints(const p2Vec2* points, int32_t count);

    p2Shape* Clone(p2BlockAllocator* allocator) const override;
    int32_t GetChildCount() const override { return 1; }
    bool TestPoint(const p2Transform& xf, const p2Vec2& p) const override;
    bool RayCast(p2RayCastOutput* output, const p2RayCastInput& input, const p2Transform& xf,
                 int32_t childIndex) const override;
    void ComputeAABB(p2AABB* box, const p2Transform& xf, int32_t childIndex) const override;
    void ComputeMass(p2MassData* massData, float density) const override;

    p2Vec2 m_centroid;
    p2Vec2 m_vertices[p2MaxPolygonVertices];
    p2Vec2 m_normals[p2MaxPolygonVertices];
    int32_t m_count;

private:
    void SetDefaultBox();
};

// Gift wrapping over at most eight welded points (collinear candidates resolved to the farther
// one); returns the hull size, 0 when it would exceed eight points.
int32_t p2ComputeHull(const p2Vec2* points, int32_t count, p2Vec2* hull);
