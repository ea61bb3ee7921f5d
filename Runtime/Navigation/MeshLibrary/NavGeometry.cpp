/*
 * Answers point, segment and polygon questions, nearly all of them in x and z alone. The functions
 * keep no state and report through return values and out parameters. Polygons are walked as edges
 * from vertex j to vertex i, with j starting at the last vertex so that the closing edge is
 * included, and results for an edge carry the index of its start vertex j.
 */
#include "Runtime/Navigation/MeshLibrary/NavGeometry.h"

#include <cmath>

// Works in all three dimensions: tests the corners and edges first, and falls through to the face
// only when none of them is nearest. d1 to d6 are the projections onto ab and ac measured from a,
// b and c in turn.
Vector3f closestPointOnTriangle(const Vector3f& p, const Vector3f& a, const Vector3f& b, const Vector3f& c) {
    const Vector3f ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;

    const Vector3f bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;

    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));

    const Vector3f cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;

    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));

    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));

    // Here p projects inside the face, so va, vb and vc scale to weights that add up to one.
    const float denominator = 1.0f / (va + vb + vc);
    const float v = vb * denominator, w = vc * denominator;
    return a + ab * v + ac * w;
}

// Solves p = a + u * (c - a) + v * (b - a) in x and z, then applies u and v to the heights.
// outHeight is written only on success.
bool heightOnTriangle(const Vector3f& p, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& outHeight) {
    const Vector3f v0 = c - a, v1 = b - a, v2 = p - a;
    const float dot00 = dot2D(v0, v0), dot01 = dot2D(v0, v1), dot02 = dot2D(v0, v2);
    const float dot11 = dot2D(v1, v1), dot12 = dot2D(v1, v2);
    const float d = dot00 * dot11 - dot01 * dot01;
    const float u = (dot11 * dot02 - dot01 * dot12) / d;
    const float v = (dot00 * dot12 - dot01 * dot02) / d;
    // The margin keeps rounding from rejecting a point that lies right on an edge.
    constexpr float kEpsilon = 0.0001f;
    if (u >= -kEpsilon && v >= -kEpsilon && (u + v) <= 1.0f + kEpsilon) {
        outHeight = a.y + v0.y * u + v1.y * v;
        return true;
    }
    return false;
}

// Projects the point onto the segment and clamps to its ends. For p (0, 0), q (4, 0) and point (5,
// 3) in x and z, t is 20 / 16 = 1.25, clamped to 1, and the result is 1 + 9 = 10. A segment of no
// length is treated as the point p, with t = 0.
float distancePointSegmentSquared2D(const Vector3f& point, const Vector3f& p, const Vector3f& q, float& outT) {
    const float qx = q.x - p.x, qz = q.z - p.z;
    float dx = point.x - p.x, dz = point.z - p.z;
    const float length = qx * qx + qz * qz;
    float t = qx * dx + qz * dz;
    if (length > 0.0f) t /= length;
    if (t < 0.0f) t = 0.0f;
    else if (t > 1.0f) t = 1.0f;
    if (length <= 0.0f) t = 0.0f;
    dx = p.x + t * qx - point.x;
    dz = p.z + t * qz - point.z;
    outT = t;
    return dx * dx + dz * dz;
}

// Expects vertices in clockwise order, seen with x to the right and z up. A point on an edge
// counts as inside.
bool pointInConvexPolygon2D(const Vector3f& point, const Vector3f* vertices, int count) {
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vector3f& vi = vertices[i];
        const Vector3f& vj = vertices[j];
        if ((point.x - vj.x) * (vi.z - vj.z) < (point.z - vj.z) * (vi.x - vj.x)) return false;
    }
    return true;
}

bool distanceToPolygonEdges2D(const Vector3f& point, const Vector3f* vertices, int count, float* outDistances, float* outT) {
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vector3f& vi = vertices[i];
        const Vector3f& vj = vertices[j];
        // Each edge crossed by a ray toward +x flips the result, so either winding works. The z
        // test excludes edges level in z, which also keeps the division away from zero.
        if (((vi.z > point.z) != (vj.z > point.z)) && (point.x < (vj.x - vi.x) * (point.z - vi.z) / (vj.z - vi.z) + vi.x))
            inside = !inside;
        outDistances[j] = distancePointSegmentSquared2D(point, vj, vi, outT[j]);
    }
    return inside;
}

// Clips the segment against each edge line, with the winding pointInConvexPolygon2D expects.
// Crossing a square from 0 to 2 with a segment from (-1, 1) to (3, 1) gives 0.25 and 0.75. An edge
// index stays -1 when the segment starts, or ends, inside.
bool intersectSegmentPolygon2D(const Vector3f& p0, const Vector3f& p1, const Vector3f* vertices, int count,
    float& outTMin, float& outTMax, int& outEntryEdge, int& outExitEdge) {
    constexpr float kEpsilon = 1e-8f;
    outTMin = 0.0f;
    outTMax = 1.0f;
    outEntryEdge = -1;
    outExitEdge = -1;
    const Vector3f dir = p1 - p0;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vector3f e = vertices[i] - vertices[j];
        const Vector3f w = p0 - vertices[j];
        const float n = e.z * w.x - e.x * w.z;
        const float d = dir.z * e.x - dir.x * e.z;
        if (std::fabs(d) < kEpsilon) {
            // Parallel to this edge, the segment is either wholly outside it or not limited by it.
            if (n < 0.0f) return false;
            continue;
        }
        const float t = n / d;
        if (d < 0.0f) {
            if (t > outTMin) {
                outTMin = t;
                outEntryEdge = j;
                if (outTMin > outTMax) return false;
            }
        } else {
            if (t < outTMax) {
                outTMax = t;
                outExitEdge = j;
                if (outTMax < outTMin) return false;
            }
        }
    }
    return true;
}

namespace { namespace ORVEX_FILE_ID {

void projectPolygon(const Vector3f& axis, const Vector3f* vertices, int count, float& outMin, float& outMax) {
    outMin = outMax = dot2D(axis, vertices[0]);
    for (int i = 1; i < count; ++i) {
        const float d = dot2D(axis, vertices[i]);
        if (d < outMin) outMin = d;
        if (d > outMax) outMax = d;
    }
}

// True when the edges of `edges` give an axis that separates the two polygons.
bool hasSeparatingAxis(const Vector3f* edges, int edgeCount, const Vector3f* a, int countA, const Vector3f* b, int countB) {
    constexpr float kEpsilon = 0.0001f;
    for (int i = 0, j = edgeCount - 1; i < edgeCount; j = i++) {
        const Vector3f axis(edges[i].z - edges[j].z, 0.0f, -(edges[i].x - edges[j].x));
        float aMin, aMax, bMin, bMax;
        projectPolygon(axis, a, countA, aMin, aMax);
        projectPolygon(axis, b, countB, bMin, bMax);
        // Polygons that merely touch, or overlap by less than the margin, count as separated.
        if (bMax < aMin + kEpsilon || bMin > aMax - kEpsilon) return true;
    }
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

bool overlapPolygons2D(const Vector3f* a, int countA, const Vector3f* b, int countB) {
    using namespace ORVEX_FILE_ID;
    return !hasSeparatingAxis(a, countA, a, countA, b, countB) && !hasSeparatingAxis(b, countB, a, countA, b, countB);
}

// The maximum is exclusive and the minimum inclusive. Beyond the maximum x and below the minimum z
// sets bits 1 and 8, and 9 gives side 7.
uint8_t sideOfBounds(const Vector3f& point, const Vector3f& boundsMin, const Vector3f& boundsMax) {
    int bits = 0;
    if (point.x >= boundsMax.x) bits |= 1;
    if (point.z >= boundsMax.z) bits |= 2;
    if (point.x < boundsMin.x) bits |= 4;
    if (point.z < boundsMin.z) bits |= 8;
    switch (bits) {
        case 1: return 0;
        case 3: return 1;
        case 2: return 2;
        case 6: return 3;
        case 4: return 4;
        case 12: return 5;
        case 8: return 6;
        case 9: return 7;
        default: return 0xFF;
    }
}
