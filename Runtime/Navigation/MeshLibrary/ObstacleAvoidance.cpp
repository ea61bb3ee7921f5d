/*
 * Chooses a velocity for one agent by scoring sampled candidates against nearby circles and
 * segments. The caller fills both lists, then calls sampleVelocity, which lets prepare cache the
 * values that do not depend on the candidate and has penalty score the candidates; the lowest
 * score wins. The lists survive the call, so resetAvoidance is needed before the next agent's
 * obstacles are added.
 */
#include "Runtime/Navigation/MeshLibrary/ObstacleAvoidance.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"
#include "Runtime/Navigation/MeshLibrary/NavTileFormat.h"

void AvoidanceQuery::addCircle(const Vector3f& position, float radius, float weight, const Vector3f& velocity, const Vector3f& desiredVelocity) {
    // A full list drops further circles silently, so the order of adding decides which ones count.
    if (m_CircleCount >= kMaxCircles) return;
    Circle& c = m_Circles[m_CircleCount++];
    c.position = position;
    c.radius = radius;
    c.weight = weight;
    c.velocity = velocity;
    c.desiredVelocity = desiredVelocity;
}

void AvoidanceQuery::addSegment(const Vector3f& p, const Vector3f& q) {
    if (m_SegmentCount >= kMaxSegments) return;
    Segment& s = m_Segments[m_SegmentCount++];
    s.p = p;
    s.q = q;
    s.touching = 0;
}

void AvoidanceQuery::prepare(const Vector3f& position, float radius, const Vector3f& velocity, const Vector3f& desiredVelocity) {
    for (int i = 0; i < m_CircleCount; ++i) {
        Circle& c = m_Circles[i];
        // Weight 0 gives the agent's own velocity and 1 the circle's. With the agent at 2, the
        // circle at 0 and weight 0.5, the base is 1.
        c.sweepBase = velocity + (c.velocity - velocity) * c.weight;
        c.offset = c.position - position;
        const float reach = radius + c.radius;
        // Negative when the two overlap: radii of 1 and 1 give 9 - 4 = 5 at distance 3, but 1 - 4
        // = -3 at distance 1.
        c.sweepConstant = dot2D(c.offset, c.offset) - reach * reach;
        Vector3f d = c.position - position;
        d.y = 0.0f;
        // Coinciding centres have no direction, so x is set to keep the division below away from
        // zero.
        if (dot2D(d, d) < 0.00001f) d.x = 1.0f;
        const float length = std::sqrt(dot2D(d, d));
        d = Vector3f(d.x / length, 0.0f, d.z / length);
        c.direction = d;
        const Vector3f dv = c.desiredVelocity - desiredVelocity;
        // Two agents meeting head on both get a cross product near 0 and take the first branch.
        // Their directions are opposite, so their normals are too, and they turn to different
        // sides.
        if (dv.x * d.z - dv.z * d.x < 0.01f) c.sideNormal = Vector3f(-d.z, 0.0f, d.x);
        else c.sideNormal = Vector3f(d.z, 0.0f, -d.x);
    }
    for (int i = 0; i < m_SegmentCount; ++i) {
        float t;
        // The limit is squared: touching means within 0.01 of the segment.
        m_Segments[i].touching = distancePointSegmentSquared2D(position, m_Segments[i].p, m_Segments[i].q, t) < 0.0001f ? 1 : 0;
    }
}

float AvoidanceQuery::penalty(const Vector3f& v, const Vector3f& position, const Vector3f& velocity, const Vector3f& desiredVelocity) const {
    const float horizTime = m_Params.horizTime;
    float tmin = horizTime;
    float side = 0.0f;
    for (int i = 0; i < m_CircleCount; ++i) {
        const Circle& c = m_Circles[i];
        const Vector3f vab = v - c.sweepBase;
        side += std::clamp(std::min(0.5f * dot2D(c.direction, vab) + 0.5f, 2.0f * dot2D(c.sideNormal, vab)), 0.0f, 1.0f);
        const float a = dot2D(vab, vab);
        // Without relative motion there is no hit time, and a is the divisor below. The side term
        // has been added by then.
        if (a < 0.0001f) continue;
        const float b = dot2D(vab, c.offset);
        // Solves for the times at which the distance equals the summed radii. For offset 3, radii
        // summing to 2 and closing speed 1: a = 1, b = 3, constant 5, disc 4, so entry at 1 and
        // exit at 5.
        const float disc = b * b - a * c.sweepConstant;
        if (disc < 0.0f) continue;
        const float root = std::sqrt(disc);
        float t0 = (b - root) / a;
        const float t1 = (b + root) / a;
        if (t0 < 0.0f && t1 > 0.0f) t0 = -0.5f * t0;  // already overlapping
        if (t0 >= 0.0f && t0 < tmin) tmin = t0;
    }
    // Only circles have a side to prefer; with none the side term is 0.
    if (m_CircleCount > 0) side /= float(m_CircleCount);

    float smin = horizTime;
    for (int i = 0; i < m_SegmentCount; ++i) {
        const Segment& s = m_Segments[i];
        const Vector3f sq = s.q - s.p;
        if (s.touching) {
            // For a touching segment only the side of the line p to q matters, so the order of its
            // ends counts. Moving along it, or standing still, gives 0 and is blocked too.
            if (sq.z * v.x - sq.x * v.z <= 0.0f) {
                smin = 0.0f;
                break;
            }
            continue;
        }
        const float denominator = v.x * sq.z - v.z * sq.x;
        if (std::fabs(denominator) < 0.000001f) continue;
        const Vector3f w = s.p - position;
        const float t = (w.x * sq.z - w.z * sq.x) / denominator;
        const float u = (w.x * v.z - w.z * v.x) / denominator;
        if (t < 0.0f || u < 0.0f || u > 1.0f) continue;
        smin = std::min(smin, t);
    }
    // Segment times count double: a wall at 0.8 becomes 1.6 and loses to a circle at 1.
    tmin = std::min(tmin, 2.0f * smin);

    const Vector3f toDesired = v - desiredVelocity, toCurrent = v - velocity;
    // The last term runs from weightToi / 0.1 for an immediate hit down to weightToi / 1.1 when
    // nothing is hit within horizTime.
    return m_Params.weightDesVel * std::sqrt(dot2D(toDesired, toDesired)) * m_InvMaxSpeed +
           m_Params.weightCurVel * std::sqrt(dot2D(toCurrent, toCurrent)) * m_InvMaxSpeed + m_Params.weightSide * side +
           m_Params.weightToi / (0.1f + tmin * m_InvHorizTime);
}

int AvoidanceQuery::sampleVelocity(const Vector3f& position, float radius, float maxSpeed, const Vector3f& velocity, const Vector3f& desiredVelocity,
    Vector3f& outVelocity, const AvoidanceParams& params) {
    if (m_CircleCount == 0 && m_SegmentCount == 0) {
        outVelocity = desiredVelocity;
        return 0;
    }
    outVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    if (maxSpeed < 0.00001f) return 0;
    prepare(position, radius, velocity, desiredVelocity);
    m_Params = params;
    m_InvHorizTime = 1.0f / params.horizTime;
    m_MaxSpeed = maxSpeed;
    m_InvMaxSpeed = 1.0f / maxSpeed;

    constexpr int kMaxPattern = 1 + 32 * 4;
    float pattern[kMaxPattern * 2];
    // The clamps keep the pattern within its 129 points, the centre included.
    const int divisions = std::clamp(int(params.divisions), 1, 32);
    const int rings = std::clamp(int(params.rings), 1, 4);
    const float angle0 = std::atan2(desiredVelocity.z, desiredVelocity.x);
    const float step = 2.0f * 3.14159265f / float(divisions);
    int points = 0;
    pattern[points * 2 + 0] = 0.0f;
    pattern[points * 2 + 1] = 0.0f;
    ++points;
    for (int j = 0; j < rings; ++j) {
        const float r = float(rings - j) / float(rings);
        // Odd rings are turned by half a step, so their points fall between those of the
        // neighbouring rings.
        const float start = angle0 + ((j & 1) != 0 ? step * 0.5f : 0.0f);
        for (int k = 0; k < divisions; ++k) {
            const float a = start + float(k) * step;
            pattern[points * 2 + 0] = std::cos(a) * r;
            pattern[points * 2 + 1] = std::sin(a) * r;
            ++points;
        }
    }

    // With velBias 0.7 and both maximum and desired speed at 3, the centre lies at 2.1 and the
    // spread is 0.9, so the outer ring just reaches 3.
    float centreX = desiredVelocity.x * params.velBias, centreZ = desiredVelocity.z * params.velBias;
    float spread = (1.0f - params.velBias) * maxSpeed;
    const float limit = (maxSpeed + 0.001f) * (maxSpeed + 0.001f);
    int scored = 0;
    for (int level = 0; level < params.depth; ++level) {
        float bestPenalty = kNavFloatMax;
        float bestX = 0.0f, bestZ = 0.0f;
        for (int i = 0; i < points; ++i) {
            const Vector3f candidate(centreX + spread * pattern[i * 2 + 0], 0.0f, centreZ + spread * pattern[i * 2 + 1]);
            if (dot2D(candidate, candidate) > limit) continue;
            const float p = penalty(candidate, position, velocity, desiredVelocity);
            ++scored;
            if (p < bestPenalty) {
                bestPenalty = p;
                bestX = candidate.x;
                bestZ = candidate.z;
            }
        }
        // The next level searches around the winner at half the spread: 0.9, then 0.45, then
        // 0.225.
        centreX = bestX;
        centreZ = bestZ;
        spread *= 0.5f;
    }
    outVelocity = Vector3f(centreX, 0.0f, centreZ);
    return scored;
}
