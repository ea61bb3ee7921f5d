/*
 * Builds the contact manifold for a circle against another circle or a convex polygon. Both
 * routines clear the point count first and return early when the shapes are apart, so a count of
 * zero means no contact. Otherwise they write exactly one point, with positions kept in each
 * shape's local coordinates so that the manifold can be placed again after the bodies move.
 */
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

void p2CollideCircles(p2Manifold* manifold, const p2CircleShape* circleA, const p2Transform& xfA,
                      const p2CircleShape* circleB, const p2Transform& xfB) {
    manifold->pointCount = 0;
    p2Vec2 pA = p2Mul(xfA, circleA->m_p);
    p2Vec2 pB = p2Mul(xfB, circleB->m_p);
    p2Vec2 d = pB - pA;
    float distSqr = p2Dot(d, d);
    float radius = circleA->m_radius + circleB->m_radius;
    // Comparing squares avoids a root. Radii 1 and 0.5 give a limit of 2.25, and circles exactly
    // that far apart still count as touching.
    if (distSqr > radius * radius)
        return;
    manifold->type = p2ManifoldCircles;
    manifold->localPoint = circleA->m_p;
    manifold->localNormal.SetZero();
    manifold->pointCount = 1;
    manifold->points[0].localPoint = circleB->m_p;
    manifold->points[0].id.key = 0;
}

void p2CollidePolygonAndCircle(p2Manifold* manifold, const p2PolygonShape* polygonA, const p2Transform& xfA,
                               const p2CircleShape* circleB, const p2Transform& xfB) {
    manifold->pointCount = 0;
    p2Vec2 c = p2Mul(xfB, circleB->m_p);
    // Working in the polygon's frame lets its vertices and normals be used untransformed.
    p2Vec2 cLocal = p2MulT(xfA, c);

    int32_t normalIndex = 0;
    float separation = -p2MaxFloat;
    float radius = polygonA->m_radius + circleB->m_radius;
    int32_t vertexCount = polygonA->m_count;
    const p2Vec2* vertices = polygonA->m_vertices;
    const p2Vec2* normals = polygonA->m_normals;
    // Finds the face with the greatest separation from the centre. One face further away than both
    // radii together proves a gap, so the search can stop there.
    for (int32_t i = 0; i < vertexCount; ++i) {
        float s = p2Dot(normals[i], cLocal - vertices[i]);
        if (s > radius)
            return;
        if (s > separation) {
            separation = s;
            normalIndex = i;
        }
    }

    int32_t vertIndex1 = normalIndex;
    int32_t vertIndex2 = vertIndex1 + 1 < vertexCount ? vertIndex1 + 1 : 0;
    p2Vec2 v1 = vertices[vertIndex1];
    p2Vec2 v2 = vertices[vertIndex2];

    // The centre is inside the polygon or on its border, so no corner can be nearest and the face
    // normal is used directly.
    if (separation < p2Epsilon) {
        manifold->pointCount = 1;
        manifold->type = p2ManifoldFaceA;
        manifold->localNormal = normals[normalIndex];
        manifold->localPoint = 0.5f * (v1 + v2);
        manifold->points[0].localPoint = circleB->m_p;
        manifold->points[0].id.key = 0;
        return;
    }

    // These tell whether the centre lies beyond either end of the face. For a box with corners at
    // ±1 and a centre at (1.3, 1.4), the top face wins with separation 0.4; v1 is (1, 1) and u1 is
    // -0.6, so the corner is nearest, at squared distance 0.25, and the normal becomes (0.6, 0.8).
    float u1 = p2Dot(cLocal - v1, v2 - v1);
    float u2 = p2Dot(cLocal - v2, v1 - v2);
    if (u1 <= 0.0f) {
        if (p2DistanceSquared(cLocal, v1) > radius * radius)
            return;
        manifold->localNormal = cLocal - v1;
        manifold->localNormal.Normalize();
        manifold->localPoint = v1;
    } else if (u2 <= 0.0f) {
        if (p2DistanceSquared(cLocal, v2) > radius * radius)
            return;
        manifold->localNormal = cLocal - v2;
        manifold->localNormal.Normalize();
        manifold->localPoint = v2;
    } else {
        p2Vec2 faceCenter = 0.5f * (v1 + v2);
        if (p2Dot(cLocal - faceCenter, normals[vertIndex1]) > radius)
            return;
        manifold->localNormal = normals[vertIndex1];
        manifold->localPoint = faceCenter;
    }
    manifold->pointCount = 1;
    manifold->type = p2ManifoldFaceA;
    manifold->points[0].localPoint = circleB->m_p;
    manifold->points[0].id.key = 0;
}
