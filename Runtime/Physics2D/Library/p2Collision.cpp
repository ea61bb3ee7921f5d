/*
 * Turns a local-space manifold into world-space contact points and provides the clipping step used
 * to build polygon manifolds. Initialize gives each point as the midpoint between the two rounded
 * surfaces, with a separation that is negative when they overlap.
 */
#include "Runtime/Physics2D/Library/p2Collision.h"

void p2WorldManifold::Initialize(const p2Manifold* manifold, const p2Transform& xfA, float radiusA,
                                 const p2Transform& xfB, float radiusB) {
    // With no points the world manifold is left untouched, so callers must check the count before
    // reading it.
    if (manifold->pointCount == 0)
        return;
    switch (manifold->type) {
        case p2ManifoldCircles: {
            // Fallback direction for centres that coincide, where the difference has no usable
            // length to normalize.
            normal.Set(1.0f, 0.0f);
            p2Vec2 pointA = p2Mul(xfA, manifold->localPoint);
            p2Vec2 pointB = p2Mul(xfB, manifold->points[0].localPoint);
            if (p2DistanceSquared(pointA, pointB) > p2Epsilon * p2Epsilon) {
                normal = pointB - pointA;
                normal.Normalize();
            }
            p2Vec2 cA = pointA + radiusA * normal;
            p2Vec2 cB = pointB - radiusB * normal;
            points[0] = 0.5f * (cA + cB);
            // Equals the centre distance less both radii: centres 3 apart with radii 1 and 1.5
            // give 0.5.
            separations[0] = p2Dot(cB - cA, normal);
            break;
        }
        case p2ManifoldFaceA: {
            normal = p2Mul(xfA.q, manifold->localNormal);
            p2Vec2 planePoint = p2Mul(xfA, manifold->localPoint);
            for (int32_t i = 0; i < manifold->pointCount; ++i) {
                p2Vec2 clipPoint = p2Mul(xfB, manifold->points[i].localPoint);
                // Moves the clip point along the normal onto A's face and then out by A's radius.
                // The separation therefore comes to the point's height over the plane less both
                // radii.
                p2Vec2 cA = clipPoint + (radiusA - p2Dot(clipPoint - planePoint, normal)) * normal;
                p2Vec2 cB = clipPoint - radiusB * normal;
                points[i] = 0.5f * (cA + cB);
                separations[i] = p2Dot(cB - cA, normal);
            }
            break;
        }
        case p2ManifoldFaceB: {
            normal = p2Mul(xfB.q, manifold->localNormal);
            p2Vec2 planePoint = p2Mul(xfB, manifold->localPoint);
            for (int32_t i = 0; i < manifold->pointCount; ++i) {
                p2Vec2 clipPoint = p2Mul(xfA, manifold->points[i].localPoint);
                p2Vec2 cB = clipPoint + (radiusB - p2Dot(clipPoint - planePoint, normal)) * normal;
                p2Vec2 cA = clipPoint - radiusA * normal;
                points[i] = 0.5f * (cA + cB);
                separations[i] = p2Dot(cA - cB, normal);
            }
            // Inside the loop the normal points out of B's face, as the projections need. It is
            // turned round only afterwards, to meet the rule that it runs from A to B.
            normal = -normal;
            break;
        }
        default:
            break;
    }
}

int p2ClipSegmentToLine(p2ClipPoint vOut[2], const p2ClipPoint vIn[2], const p2Vec2& normal, float offset,
                        int vertexIndexA) {
    int count = 0;
    float distance0 = p2Dot(normal, vIn[0].v) - offset;
    float distance1 = p2Dot(normal, vIn[1].v) - offset;
    if (distance0 <= 0.0f)
        vOut[count++] = vIn[0];
    if (distance1 <= 0.0f)
        vOut[count++] = vIn[1];
    // Opposite signs mean exactly one end was kept above, so the crossing point fills the second
    // place and the count never passes two. Distances -1 and 3 give a fraction of 0.25 from the
    // first end.
    if (distance0 * distance1 < 0.0f) {
        float interp = distance0 / (distance0 - distance1);
        vOut[count].v = vIn[0].v + interp * (vIn[1].v - vIn[0].v);
        vOut[count].id.cf.indexA = (uint8_t)vertexIndexA;
        vOut[count].id.cf.indexB = vIn[0].id.cf.indexB;
        vOut[count].id.cf.typeA = p2FeatureVertex;
        vOut[count].id.cf.typeB = p2FeatureFace;
        ++count;
    }
    return count;
}
