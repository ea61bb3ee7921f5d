/*
 * Holds the plain data that collision code hands along, with small box operations inline. A
 * collide function fills a p2Manifold in local coordinates, and p2WorldManifold::Initialize
 * combines it with transforms and radii to give world points. Each p2ClipPoint carries a feature
 * key through clipping into its manifold point, where p2Contact::Update uses it to recognise the
 * same point in the next update.
 */
#pragma once
// Boxes, ray casts, mass data and contact manifolds of the 2-D rigid-body library.
#include "Runtime/Physics2D/Library/p2Math.h"

class p2Shape;
class p2CircleShape;
class p2EdgeShape;
class p2PolygonShape;

struct p2MassData {
    float mass;
    p2Vec2 center;
    float I; // about the shape's local origin
    float centroidI; // about the centre
};

struct p2RayCastInput {
    p2Vec2 p1, p2;
    float maxFraction;
};

struct p2RayCastOutput {
    p2Vec2 normal;
    float fraction;
};

struct p2AABB {
    p2Vec2 lowerBound;
    p2Vec2 upperBound;

    p2Vec2 GetCenter() const { return 0.5f * (lowerBound + upperBound); }
    p2Vec2 GetExtents() const { return 0.5f * (upperBound - lowerBound); }
    float GetPerimeter() const {
        float wx = upperBound.x - lowerBound.x;
        float wy = upperBound.y - lowerBound.y;
        return 2.0f * (wx + wy);
    }
    // Either argument may be this box itself, because each bound is computed only from the
    // matching bounds of the inputs.
    void Combine(const p2AABB& a, const p2AABB& b) {
        lowerBound = p2Min(a.lowerBound, b.lowerBound);
        upperBound = p2Max(a.upperBound, b.upperBound);
    }
    bool Contains(const p2AABB& box) const {
        // Shared borders count as inside, so a box contains itself.
        return lowerBound.x <= box.lowerBound.x && lowerBound.y <= box.lowerBound.y &&
               box.upperBound.x <= upperBound.x && box.upperBound.y <= upperBound.y;
    }
};

// Touching boxes overlap.
inline bool p2TestOverlap(const p2AABB& a, const p2AABB& b) {
    // A positive gap on one axis is enough to separate the boxes. This checks b lying past a's
    // upper side, the next test the reverse.
    if (b.lowerBound.x - a.upperBound.x > 0.0f || b.lowerBound.y - a.upperBound.y > 0.0f)
        return false;
    if (a.lowerBound.x - b.upperBound.x > 0.0f || a.lowerBound.y - b.upperBound.y > 0.0f)
        return false;
    return true;
}

enum p2FeatureType : uint8_t { p2FeatureVertex = 0, p2FeatureFace = 1 };

// Compared as one 32-bit value.
union p2FeatureKey {
    // All four bytes must be written before the key is compared. Indices are cut to eight bits, so
    // vertex numbers have to stay below 256.
    struct {
        uint8_t indexA;
        uint8_t indexB;
        uint8_t typeA;
        uint8_t typeB;
    } cf;
    uint32_t key;
};

// For a face manifold localPoint is in the frame of the shape that does not own the face; for
// circles it is in B's frame. p2Contact::Update sets both impulses after evaluation.
struct p2ManifoldPoint {
    p2Vec2 localPoint;
    float normalImpulse;
    float tangentImpulse;
    p2FeatureKey id;
};

enum p2ManifoldType : int32_t { p2ManifoldCircles = 0, p2ManifoldFaceA = 1, p2ManifoldFaceB = 2 };

// The type decides how localNormal and localPoint are read: normal and plane point in the frame of
// the face's owner, or for circles just A's centre with the normal unused. Other fields may be
// stale when pointCount is zero.
struct p2Manifold {
    p2ManifoldPoint points[p2MaxManifoldPoints];
    p2Vec2 localNormal;
    p2Vec2 localPoint;
    int32_t type;
    int32_t pointCount;
};

struct p2WorldManifold {
    p2Vec2 normal; // from A to B
    p2Vec2 points[p2MaxManifoldPoints];
    // Only the first pointCount entries are filled, and the count itself stays in the p2Manifold.
    float separations[p2MaxManifoldPoints];

    void Initialize(const p2Manifold* manifold, const p2Transform& xfA, float radiusA, const p2Transform& xfB,
                    float radiusB);
};

struct p2ClipPoint {
    p2Vec2 v;
    p2FeatureKey id;
};

// Keeps the part of the segment where dot(normal, p) <= offset and returns how many points were
// written; vertexIndexA labels a newly cut point.
int p2ClipSegmentToLine(p2ClipPoint vOut[2], const p2ClipPoint vIn[2], const p2Vec2& normal, float offset,
                        int vertexIndexA);

void p2CollideCircles(p2Manifold* manifold, const p2CircleShape* circleA, const p2Transform& xfA,
                      const p2CircleShape* circleB, const p2Transform& xfB);
void p2CollidePolygonAndCircle(p2Manifold* manifold, const p2PolygonShape* polygonA, const p2Transform& xfA,
                               const p2CircleShape* circleB, const p2Transform& xfB);
void p2CollidePolygons(p2Manifold* manifold, const p2PolygonShape* polygonA, const p2Transform& xfA,
                       const p2PolygonShape* polygonB, const p2Transform& xfB);
void p2CollideEdgeAndCircle(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                            const p2CircleShape* circleB, const p2Transform& xfB);
void p2CollideEdgeAndPolygon(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                             const p2PolygonShape* polygonB, const p2Transform& xfB);
