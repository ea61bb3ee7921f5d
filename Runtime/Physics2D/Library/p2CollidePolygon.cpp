/*
 * Builds the contact manifold of two convex polygons with a separating-axis test followed by edge
 * clipping. p2CollidePolygons runs FindMaxSeparation once each way, takes the polygon with the
 * better axis as the reference, gets the facing edge of the other from FindIncidentEdge and cuts
 * that edge to the sides of the reference face. Points no further from the face than the summed
 * radii go into the manifold. They are stored in local coordinates, so p2WorldManifold::Initialize
 * needs the transforms and radii again to place them.
 */
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

namespace { namespace ORVEX_FILE_ID {

// Largest separation of poly2 along the face normals of poly1.
float FindMaxSeparation(int32_t* edgeIndex, const p2PolygonShape* poly1, const p2Transform& xf1,
                        const p2PolygonShape* poly2, const p2Transform& xf2) {
    int32_t count1 = poly1->m_count;
    int32_t count2 = poly2->m_count;
    const p2Vec2* n1s = poly1->m_normals;
    const p2Vec2* v1s = poly1->m_vertices;
    const p2Vec2* v2s = poly2->m_vertices;
    // Takes poly1's frame straight into poly2's, so poly2's vertices are used as stored and only
    // one normal and one vertex are transformed per face.
    p2Transform xf = p2MulT(xf2, xf1);

    int32_t bestIndex = 0;
    float maxSeparation = -p2MaxFloat;
    for (int32_t i = 0; i < count1; ++i) {
        p2Vec2 n = p2Mul(xf.q, n1s[i]);
        p2Vec2 v1 = p2Mul(xf, v1s[i]);
        // The smallest projection is poly2's deepest vertex against this face. With projections
        // 0.3, -0.1 and 0.5 the face scores -0.1, and the face with the highest score wins.
        float si = p2MaxFloat;
        for (int32_t j = 0; j < count2; ++j) {
            float sij = p2Dot(n, v2s[j] - v1);
            if (sij < si)
                si = sij;
        }
        if (si > maxSeparation) {
            maxSeparation = si;
            bestIndex = i;
        }
    }
    *edgeIndex = bestIndex;
    return maxSeparation;
}

void FindIncidentEdge(p2ClipPoint c[2], const p2PolygonShape* poly1, const p2Transform& xf1, int32_t edge1,
                      const p2PolygonShape* poly2, const p2Transform& xf2) {
    const p2Vec2* normals1 = poly1->m_normals;
    int32_t count2 = poly2->m_count;
    const p2Vec2* vertices2 = poly2->m_vertices;
    const p2Vec2* normals2 = poly2->m_normals;

    // Brought into poly2's frame to compare with its stored normals. The smallest dot product
    // marks the face turned most directly against the reference face.
    p2Vec2 normal1 = p2MulT(xf2.q, p2Mul(xf1.q, normals1[edge1]));
    int32_t index = 0;
    float minDot = p2MaxFloat;
    for (int32_t i = 0; i < count2; ++i) {
        float dot = p2Dot(normal1, normals2[i]);
        if (dot < minDot) {
            minDot = dot;
            index = i;
        }
    }
    int32_t i1 = index;
    int32_t i2 = i1 + 1 < count2 ? i1 + 1 : 0;

    // The ends leave here in world space, while the indices keep naming the reference face and
    // poly2's vertices, so the key does not depend on the pose.
    c[0].v = p2Mul(xf2, vertices2[i1]);
    c[0].id.cf.indexA = (uint8_t)edge1;
    c[0].id.cf.indexB = (uint8_t)i1;
    c[0].id.cf.typeA = p2FeatureFace;
    c[0].id.cf.typeB = p2FeatureVertex;

    c[1].v = p2Mul(xf2, vertices2[i2]);
    c[1].id.cf.indexA = (uint8_t)edge1;
    c[1].id.cf.indexB = (uint8_t)i2;
    c[1].id.cf.typeA = p2FeatureFace;
    c[1].id.cf.typeB = p2FeatureVertex;
}

}} // namespace

void p2CollidePolygons(p2Manifold* manifold, const p2PolygonShape* polyA, const p2Transform& xfA,
                       const p2PolygonShape* polyB, const p2Transform& xfB) {
    using namespace ORVEX_FILE_ID;
    // Set first because the early returns below leave the manifold as it is; a zero count tells
    // readers to ignore its other fields.
    manifold->pointCount = 0;
    float totalRadius = polyA->m_radius + polyB->m_radius;

    int32_t edgeA = 0;
    float separationA = FindMaxSeparation(&edgeA, polyA, xfA, polyB, xfB);
    // One axis with a gap wider than both radii together proves the polygons apart, so the second
    // search can be skipped.
    if (separationA > totalRadius)
        return;
    int32_t edgeB = 0;
    float separationB = FindMaxSeparation(&edgeB, polyB, xfB, polyA, xfA);
    if (separationB > totalRadius)
        return;

    const p2PolygonShape* poly1;
    const p2PolygonShape* poly2;
    p2Transform xf1, xf2;
    int32_t edge1;
    bool flip;
    // Polygon B must win by more than this margin to become the reference. Near ties stay with A,
    // which keeps the manifold type and the feature keys from switching back and forth between
    // updates.
    const float kTol = 0.1f * p2LinearSlop;
    if (separationB > separationA + kTol) {
        poly1 = polyB;
        poly2 = polyA;
        xf1 = xfB;
        xf2 = xfA;
        edge1 = edgeB;
        manifold->type = p2ManifoldFaceB;
        flip = true;
    } else {
        poly1 = polyA;
        poly2 = polyB;
        xf1 = xfA;
        xf2 = xfB;
        edge1 = edgeA;
        manifold->type = p2ManifoldFaceA;
        flip = false;
    }

    p2ClipPoint incidentEdge[2];
    FindIncidentEdge(incidentEdge, poly1, xf1, edge1, poly2, xf2);

    int32_t count1 = poly1->m_count;
    const p2Vec2* vertices1 = poly1->m_vertices;
    int32_t iv1 = edge1;
    int32_t iv2 = edge1 + 1 < count1 ? edge1 + 1 : 0;
    p2Vec2 v11 = vertices1[iv1];
    p2Vec2 v12 = vertices1[iv2];

    p2Vec2 localTangent = v12 - v11;
    localTangent.Normalize();
    p2Vec2 localNormal = p2Cross(localTangent, 1.0f);
    p2Vec2 planePoint = 0.5f * (v11 + v12);

    p2Vec2 tangent = p2Mul(xf1.q, localTangent);
    p2Vec2 normal = p2Cross(tangent, 1.0f);
    v11 = p2Mul(xf1, v11);
    v12 = p2Mul(xf1, v12);

    // The three offsets describe the reference face in world space: its plane, and one side line
    // past each end. The sides are widened by the radii: a face spanning 0 to 2 along the tangent
    // with a total radius of 0.02 keeps points from -0.02 to 2.02.
    float frontOffset = p2Dot(normal, v11);
    float sideOffset1 = -p2Dot(tangent, v11) + totalRadius;
    float sideOffset2 = p2Dot(tangent, v12) + totalRadius;

    p2ClipPoint clipPoints1[2];
    p2ClipPoint clipPoints2[2];
    // Fewer than two points means the incident edge lies beyond this side, and the count is still
    // zero on return.
    if (p2ClipSegmentToLine(clipPoints1, incidentEdge, -tangent, sideOffset1, iv1) < 2)
        return;
    if (p2ClipSegmentToLine(clipPoints2, clipPoints1, tangent, sideOffset2, iv2) < 2)
        return;

    manifold->localNormal = localNormal;
    manifold->localPoint = planePoint;
    int32_t pointCount = 0;
    for (int32_t i = 0; i < p2MaxManifoldPoints; ++i) {
        float separation = p2Dot(normal, clipPoints2[i].v) - frontOffset;
        if (separation <= totalRadius) {
            p2ManifoldPoint* cp = manifold->points + pointCount;
            // Points are kept in the frame of the non-reference polygon, while the plane above is
            // in the reference polygon's frame.
            cp->localPoint = p2MulT(xf2, clipPoints2[i].v);
            cp->id = clipPoints2[i].id;
            if (flip) {
                // Copied before the swap, since the fields are overwritten in turn. Afterwards the
                // A half of the key belongs to polyA whichever polygon was the reference.
                p2FeatureKey cf = cp->id;
                cp->id.cf.indexA = cf.cf.indexB;
                cp->id.cf.indexB = cf.cf.indexA;
                cp->id.cf.typeA = cf.cf.typeB;
                cp->id.cf.typeB = cf.cf.typeA;
            }
            ++pointCount;
        }
    }
    manifold->pointCount = pointCount;
}
