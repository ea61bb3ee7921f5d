// Sampled velocity avoidance: candidates on rings around the desired direction, refined on
// smaller patterns, each scored by how far it strays and how soon it would collide.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"

struct AvoidanceParams {
    float velBias = 0.7f;
    float weightDesVel = 0.2f;
    float weightCurVel = 0.1f;
    float weightSide = 0.8f;
    float weightToi = 1.0f;
    float horizTime = 2.0f;
    uint8_t divisions = 7;
    uint8_t rings = 3;
    uint8_t depth = 3;
    uint8_t padding[5] = {};
};
static_assert(sizeof(AvoidanceParams) == 32);

class AvoidanceQuery {
public:
    static constexpr int kMaxCircles = 8;
    static constexpr int kMaxSegments = 8;

    void resetAvoidance() { m_CircleCount = m_SegmentCount = 0; }
    void addCircle(const Vector3f& position, float radius, float weight, const Vector3f& velocity, const Vector3f& desiredVelocity);
    void addSegment(const Vector3f& p, const Vector3f& q);
    int sampleVelocity(const Vector3f& position, float radius, float maxSpeed, const Vector3f& velocity, const Vector3f& desiredVelocity,
        Vector3f& outVelocity, const AvoidanceParams& params);
    int circleCount() const { return m_CircleCount; }
    int segmentCount() const { return m_SegmentCount; }
    float circleWeight(int i) const { return m_Circles[i].weight; }

private:
    struct Circle {
        Vector3f position;
        Vector3f velocity;
        float radius;
        float weight;
        Vector3f desiredVelocity;
        Vector3f direction;
        Vector3f sideNormal;
        // Per query: the velocity the sweep is relative to, the offset from the agent, and the
        // constant term of the sweep's quadratic.
        Vector3f sweepBase;
        Vector3f offset;
        float sweepConstant;
    };
    struct Segment {
        Vector3f p;
        Vector3f q;
        uint8_t touching;
    };
    void prepare(const Vector3f& position, float radius, const Vector3f& velocity, const Vector3f& desiredVelocity);
    float penalty(const Vector3f& candidate, const Vector3f& position, const Vector3f& velocity, const Vector3f& desiredVelocity) const;

    AvoidanceParams m_Params;
    float m_InvHorizTime = 0.0f;
    float m_InvMaxSpeed = 0.0f;
    float m_MaxSpeed = 0.0f;
    Circle m_Circles[kMaxCircles];
    Segment m_Segments[kMaxSegments];
    int m_CircleCount = 0;
    int m_SegmentCount = 0;
};
