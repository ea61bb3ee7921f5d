#pragma once
// Closest points of two convex shape children (simplex method) and the overlap test of sensors.
#include "Runtime/Physics2D/Library/p2Math.h"

class p2Shape;

struct p2DistanceProxy {
    p2DistanceProxy() : m_vertices(nullptr), m_count(0), m_radius(0.0f) {}

    void SetShape(const p2Shape* shape, int32_t index);
    int32_t GetSupport(const p2Vec2& d) const;
    const p2Vec2& GetVertex(int32_t index) const { return m_vertices[index]; }

    p2Vec2 m_buffer[2];
    const p2Vec2* m_vertices;
    int32_t m_count;
    float m_radius;
};

// Warm-starts the search from the previous call's simplex.
struct p2SimplexCache {
    float metric;
    uint16_t count;
    uint8_t indexA[3];
    uint8_t indexB[3];
};

struct p2DistanceInput {
    p2DistanceProxy proxyA;
    p2DistanceProxy proxyB;
    p2Transform transformA;
    p2Transform transformB;
    bool useRadii;
};

struct p2DistanceOutput {
    p2Vec2 pointA;
    p2Vec2 pointB;
    float distance;
    int32_t iterations;
};

void p2ComputeDistance(p2DistanceOutput* output, p2SimplexCache* cache, const p2DistanceInput* input);

bool p2TestShapeOverlap(const p2Shape* shapeA, int32_t indexA, const p2Shape* shapeB, int32_t indexB,
                        const p2Transform& xfA, const p2Transform& xfB);
