/*
 * Builds contact manifolds for an edge against a circle or a convex polygon, working in the edge's
 * local frame. Ghost vertices from neighbouring edges decide which contacts an edge may produce,
 * so a body crossing a joint is not pushed sideways by an inner corner. The polygon case picks the
 * best separating axis among the edge normal and the polygon's faces, takes that side as the
 * reference face, clips the other shape's face against it and keeps the points that are close
 * enough. A point count of zero means no contact.
 */
#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"

void p2CollideEdgeAndCircle(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                            const p2CircleShape* circleB, const p2Transform& xfB) {
    manifold->pointCount = 0;
    p2Vec2 Q = p2MulT(xfA, p2Mul(xfB, circleB->m_p));
    p2Vec2 A = edgeA->m_vertex1, B = edgeA->m_vertex2;
    p2Vec2 e = B - A;
    // Unnormalised weights of A and B for the centre's projection on the line; they add up to the
    // squared edge length. With A (0, 0), B (4, 0) and Q (1, 0.5), u is 12 and v is 4, so P below
    // is 4/16 of the way, at (1, 0). A weight of zero or less means that Q lies beyond the
    // opposite end.
    float u = p2Dot(e, B - Q);
    float v = p2Dot(e, Q - A);
    float radius = edgeA->m_radius + circleB->m_radius;

    p2FeatureKey cf;
    cf.cf.indexB = 0;
    cf.cf.typeB = p2FeatureVertex;

    if (v <= 0.0f) {
        p2Vec2 d = Q - A;
        if (p2Dot(d, d) > radius * radius)
            return;
        // If the centre also projects before A along the previous edge, that edge makes the
        // contact, and a second one here would double it at the shared vertex.
        if (edgeA->m_hasVertex0) {
            p2Vec2 e1 = A - edgeA->m_vertex0;
            if (p2Dot(e1, A - Q) > 0.0f)
                return; // the previous edge owns this region
        }
        cf.cf.indexA = 0;
        cf.cf.typeA = p2FeatureVertex;
        manifold->pointCount = 1;
        manifold->type = p2ManifoldCircles;
        manifold->localNormal.SetZero();
        manifold->localPoint = A;
        manifold->points[0].id.key = 0;
        manifold->points[0].id = cf;
        manifold->points[0].localPoint = circleB->m_p;
        return;
    }

    if (u <= 0.0f) {
        p2Vec2 d = Q - B;
        if (p2Dot(d, d) > radius * radius)
            return;
        // The same test for the far end: a centre that projects past B onto the next edge is left
        // to that edge.
        if (edgeA->m_hasVertex3) {
            p2Vec2 e2 = edgeA->m_vertex3 - B;
            if (p2Dot(e2, Q - B) > 0.0f)
                return; // the next edge owns this region
        }
        cf.cf.indexA = 1;
        cf.cf.typeA = p2FeatureVertex;
        manifold->pointCount = 1;
        manifold->type = p2ManifoldCircles;
        manifold->localNormal.SetZero();
        manifold->localPoint = B;
        manifold->points[0].id = cf;
        manifold->points[0].localPoint = circleB->m_p;
        return;
    }

    // Cannot be zero here, since an edge without length gives v = 0 and has already returned
    // above.
    float den = p2Dot(e, e);
    p2Vec2 P = (1.0f / den) * (u * A + v * B);
    p2Vec2 d = Q - P;
    if (p2Dot(d, d) > radius * radius)
        return;
    // The edge is solid from both sides for circles, so the normal is turned towards the side
    // where the centre is.
    p2Vec2 n(-e.y, e.x);
    if (p2Dot(n, Q - A) < 0.0f)
        n.Set(-n.x, -n.y);
    n.Normalize();

    cf.cf.indexA = 0;
    cf.cf.typeA = p2FeatureFace;
    manifold->pointCount = 1;
    manifold->type = p2ManifoldFaceA;
    manifold->localNormal = n;
    manifold->localPoint = A;
    manifold->points[0].id = cf;
    manifold->points[0].localPoint = circleB->m_p;
}

namespace { namespace ORVEX_FILE_ID {

// Polygon B expressed in the edge's frame, held in fixed arrays so that a collision needs no
// allocation.
struct TempPolygon {
    p2Vec2 vertices[p2MaxPolygonVertices];
    p2Vec2 normals[p2MaxPolygonVertices];
    int32_t count;
};

// A candidate axis and the separation along it. For the edge, index tells front (0) from back (1);
// for the polygon it is a face index. An unknown type means that no polygon face was allowed.
struct Axis {
    enum Type { e_unknown = 0, e_edgeA = 1, e_edgeB = 2 };
    Type type;
    int32_t index;
    float separation;
};

// The face that the other shape's segment is clipped against, with a side plane at each end. The
// side normals point outwards, away from the face.
struct ReferenceFace {
    int32_t i1, i2;
    p2Vec2 v1, v2;
    p2Vec2 normal;
    p2Vec2 sideNormal1;
    float sideOffset1;
    p2Vec2 sideNormal2;
    float sideOffset2;
};

// Slack for the normal limits, applied to a difference of dot products, so that a normal barely
// outside the range is not lost to rounding.
constexpr float kMaxAngularDeviation = 0.0349065885f;

// Working state of one edge-polygon collision; the ghost vertices decide which side and which
// normals are allowed, so bodies sliding along chains do not catch on internal corners.
struct p2EdgePolygonCollider {
    TempPolygon polygonB;
    p2Transform xf;
    p2Vec2 centroidB;
    p2Vec2 vertex0, vertex1, vertex2, vertex3;
    // normal0 and normal2 are set only when the matching ghost vertex exists, and only those
    // branches read them.
    p2Vec2 normal0, normal1, normal2;
    p2Vec2 normal;
    p2Vec2 lowerLimit, upperLimit;
    float radius;
    bool front;

    void Collide(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                 const p2PolygonShape* polygonB, const p2Transform& xfB);
    Axis ComputeEdgeSeparation() const;
    Axis ComputePolygonSeparation() const;
};

// Measures the polygon along the edge normal; the vertex lying deepest gives the separation, which
// is negative once it has crossed the edge's line.
Axis p2EdgePolygonCollider::ComputeEdgeSeparation() const {
    Axis axis;
    axis.type = Axis::e_edgeA;
    axis.index = front ? 0 : 1;
    axis.separation = p2MaxFloat;
    for (int32_t i = 0; i < polygonB.count; ++i) {
        float s = p2Dot(normal, polygonB.vertices[i] - vertex1);
        if (s < axis.separation)
            axis.separation = s;
    }
    return axis;
}

Axis p2EdgePolygonCollider::ComputePolygonSeparation() const {
    Axis axis;
    axis.type = Axis::e_unknown;
    axis.index = -1;
    axis.separation = -p2MaxFloat;
    p2Vec2 perp(-normal.y, normal.x);
    for (int32_t i = 0; i < polygonB.count; ++i) {
        // The negated face normal points the same way as the edge normal does for a facing side,
        // so both can be compared with the limits. The smaller of s1 and s2 belongs to the edge
        // end that is deeper behind this face.
        p2Vec2 n = -polygonB.normals[i];
        float s1 = p2Dot(n, polygonB.vertices[i] - vertex1);
        float s2 = p2Dot(n, polygonB.vertices[i] - vertex2);
        float s = p2MinT(s1, s2);
        // A real gap ends the search before the limits are checked, because any separating face
        // rules out contact, even one whose normal may not be used for a response.
        if (s > radius) {
            axis.type = Axis::e_edgeB;
            axis.index = i;
            axis.separation = s;
            return axis;
        }
        // The sign picks the limit for the side to which n leans. With normal (0, 1) and
        // upperLimit (0, 1), a face with n = (-0.6, 0.8) leans to the upper side and gives 0.8 - 1
        // = -0.2, below the slack, so it is skipped. A limit opposite to normal lets every face on
        // that side through.
        if (p2Dot(n, perp) >= 0.0f) {
            if (p2Dot(n - upperLimit, normal) < -kMaxAngularDeviation)
                continue;
        } else {
            if (p2Dot(n - lowerLimit, normal) < -kMaxAngularDeviation)
                continue;
        }
        if (s > axis.separation) {
            axis.type = Axis::e_edgeB;
            axis.index = i;
            axis.separation = s;
        }
    }
    return axis;
}

void p2EdgePolygonCollider::Collide(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                                    const p2PolygonShape* polyB, const p2Transform& xfB) {
    // Maps polygon B's local coordinates into the edge's frame; everything up to the final
    // manifold is computed there.
    xf = p2MulT(xfA, xfB);
    centroidB = p2Mul(xf, polyB->m_centroid);
    vertex0 = edgeA->m_vertex0;
    vertex1 = edgeA->m_vertex1;
    vertex2 = edgeA->m_vertex2;
    vertex3 = edgeA->m_vertex3;
    bool hasVertex0 = edgeA->m_hasVertex0;
    bool hasVertex3 = edgeA->m_hasVertex3;

    p2Vec2 edge1 = vertex2 - vertex1;
    edge1.Normalize();
    // The front normal is on the right of the direction from vertex1 to vertex2: an edge along (1,
    // 0) gets (0, -1). The offsets are signed distances of the polygon's centroid from the edge
    // lines.
    normal1.Set(edge1.y, -edge1.x);
    float offset1 = p2Dot(normal1, centroidB - vertex1);
    float offset0 = 0.0f, offset2 = 0.0f;
    bool convex1 = false, convex2 = false;
    if (hasVertex0) {
        p2Vec2 edge0 = vertex1 - vertex0;
        edge0.Normalize();
        normal0.Set(edge0.y, -edge0.x);
        // A left turn at the vertex makes the corner convex as seen from the front. A straight
        // joint counts as convex here but not at vertex2, which changes nothing in the limits
        // because the two normals are then equal.
        convex1 = p2Cross(edge0, edge1) >= 0.0f;
        offset0 = p2Dot(normal0, centroidB - vertex0);
    }
    if (hasVertex3) {
        p2Vec2 edge2 = vertex3 - vertex2;
        edge2.Normalize();
        normal2.Set(edge2.y, -edge2.x);
        convex2 = p2Cross(edge1, edge2) > 0.0f;
        offset2 = p2Dot(normal2, centroidB - vertex2);
    }

    // Which side the polygon is on, and the range of normals it may use.
    if (hasVertex0 && hasVertex3) {
        // At a convex corner it is enough to be in front of one of the edges, while at a concave
        // one the centroid must be in front of both. Limits reach to a neighbour's normal only
        // where the corner is convex on the polygon's side; elsewhere they stay at this edge's own
        // normal.
        if (convex1 && convex2) {
            front = offset0 >= 0.0f || offset1 >= 0.0f || offset2 >= 0.0f;
            if (front) { lowerLimit = normal0; upperLimit = normal2; }
            else { lowerLimit = -normal1; upperLimit = -normal1; }
        } else if (convex1) {
            front = offset0 >= 0.0f || (offset1 >= 0.0f && offset2 >= 0.0f);
            if (front) { lowerLimit = normal0; upperLimit = normal1; }
            else { lowerLimit = -normal2; upperLimit = -normal1; }
        } else if (convex2) {
            front = offset2 >= 0.0f || (offset0 >= 0.0f && offset1 >= 0.0f);
            if (front) { lowerLimit = normal1; upperLimit = normal2; }
            else { lowerLimit = -normal1; upperLimit = -normal0; }
        } else {
            front = offset0 >= 0.0f && offset1 >= 0.0f && offset2 >= 0.0f;
            if (front) { lowerLimit = normal1; upperLimit = normal1; }
            else { lowerLimit = -normal2; upperLimit = -normal0; }
        }
    } else if (hasVertex0) {
        // Only the vertex1 end has a neighbour. The limit for the open end is opposite to the
        // chosen normal, so polygon faces are not restricted there.
        if (convex1) {
            front = offset0 >= 0.0f || offset1 >= 0.0f;
            if (front) { lowerLimit = normal0; upperLimit = -normal1; }
            else { lowerLimit = normal1; upperLimit = -normal1; }
        } else {
            front = offset0 >= 0.0f && offset1 >= 0.0f;
            if (front) { lowerLimit = normal1; upperLimit = -normal1; }
            else { lowerLimit = normal1; upperLimit = -normal0; }
        }
    } else if (hasVertex3) {
        // The mirrored case, with the open end at vertex1.
        if (convex2) {
            front = offset1 >= 0.0f || offset2 >= 0.0f;
            if (front) { lowerLimit = -normal1; upperLimit = normal2; }
            else { lowerLimit = -normal1; upperLimit = normal1; }
        } else {
            front = offset1 >= 0.0f && offset2 >= 0.0f;
            if (front) { lowerLimit = -normal1; upperLimit = normal1; }
            else { lowerLimit = -normal2; upperLimit = normal1; }
        }
    } else {
        // A lone edge has no neighbours to respect, so both limits are opposite to the chosen
        // normal and every polygon face is allowed.
        front = offset1 >= 0.0f;
        if (front) { lowerLimit = -normal1; upperLimit = -normal1; }
        else { lowerLimit = normal1; upperLimit = normal1; }
    }
    normal = front ? normal1 : -normal1;

    polygonB.count = polyB->m_count;
    for (int32_t i = 0; i < polyB->m_count; ++i) {
        polygonB.vertices[i] = p2Mul(xf, polyB->m_vertices[i]);
        // Normals are directions, so they are rotated but not moved.
        polygonB.normals[i] = p2Mul(xf.q, polyB->m_normals[i]);
    }
    // One skin for each shape; polygons closer than this already get contact points.
    radius = 2.0f * p2PolygonRadius;
    manifold->pointCount = 0;

    Axis edgeAxis = ComputeEdgeSeparation();
    if (edgeAxis.separation > radius)
        return;
    Axis polygonAxis = ComputePolygonSeparation();
    if (polygonAxis.type != Axis::e_unknown && polygonAxis.separation > radius)
        return;

    // Hysteresis keeps the edge as the reference face.
    const float kRelativeTol = 0.98f;
    const float kAbsoluteTol = 0.001f;
    Axis primaryAxis;
    // The polygon must win by a margin, so the reference face does not flip between frames when
    // the two are nearly equal. At an edge separation of -0.01 the threshold is -0.0098 + 0.001 =
    // -0.0088: a polygon separation of -0.009 keeps the edge, and -0.008 replaces it.
    if (polygonAxis.type == Axis::e_unknown)
        primaryAxis = edgeAxis;
    else if (polygonAxis.separation > kRelativeTol * edgeAxis.separation + kAbsoluteTol)
        primaryAxis = polygonAxis;
    else
        primaryAxis = edgeAxis;

    p2ClipPoint ie[2];
    ReferenceFace rf;
    if (primaryAxis.type == Axis::e_edgeA) {
        manifold->type = p2ManifoldFaceA;
        int32_t bestIndex = 0;
        // The incident face is the one whose normal is most opposed to the edge normal.
        float bestValue = p2Dot(normal, polygonB.normals[0]);
        for (int32_t i = 1; i < polygonB.count; ++i) {
            float value = p2Dot(normal, polygonB.normals[i]);
            if (value < bestValue) {
                bestValue = value;
                bestIndex = i;
            }
        }
        int32_t i1 = bestIndex;
        int32_t i2 = i1 + 1 < polygonB.count ? i1 + 1 : 0;
        ie[0].v = polygonB.vertices[i1];
        ie[0].id.cf.indexA = 0;
        ie[0].id.cf.indexB = (uint8_t)i1;
        ie[0].id.cf.typeA = p2FeatureFace;
        ie[0].id.cf.typeB = p2FeatureVertex;
        ie[1].v = polygonB.vertices[i2];
        ie[1].id.cf.indexA = 0;
        ie[1].id.cf.indexB = (uint8_t)i2;
        ie[1].id.cf.typeA = p2FeatureFace;
        ie[1].id.cf.typeB = p2FeatureVertex;
        // Swapping the ends on the back side keeps the normal to the right of v1 to v2, which the
        // side planes below rely on.
        if (front) {
            rf.i1 = 0;
            rf.i2 = 1;
            rf.v1 = vertex1;
            rf.v2 = vertex2;
            rf.normal = normal1;
        } else {
            rf.i1 = 1;
            rf.i2 = 0;
            rf.v1 = vertex2;
            rf.v2 = vertex1;
            rf.normal = -normal1;
        }
    } else {
        // The roles are reversed: the edge is now the segment to be clipped and the polygon's face
        // the reference.
        manifold->type = p2ManifoldFaceB;
        ie[0].v = vertex1;
        ie[0].id.cf.indexA = 0;
        ie[0].id.cf.indexB = (uint8_t)primaryAxis.index;
        ie[0].id.cf.typeA = p2FeatureVertex;
        ie[0].id.cf.typeB = p2FeatureFace;
        ie[1].v = vertex2;
        ie[1].id.cf.indexA = 0;
        ie[1].id.cf.indexB = (uint8_t)primaryAxis.index;
        ie[1].id.cf.typeA = p2FeatureVertex;
        ie[1].id.cf.typeB = p2FeatureFace;
        rf.i1 = primaryAxis.index;
        rf.i2 = rf.i1 + 1 < polygonB.count ? rf.i1 + 1 : 0;
        rf.v1 = polygonB.vertices[rf.i1];
        rf.v2 = polygonB.vertices[rf.i2];
        rf.normal = polygonB.normals[rf.i1];
    }

    // The side planes pass through v1 and v2 and face outwards, so clipping keeps the part of the
    // segment that lies over the reference face.
    rf.sideNormal1.Set(rf.normal.y, -rf.normal.x);
    rf.sideNormal2 = -rf.sideNormal1;
    rf.sideOffset1 = p2Dot(rf.sideNormal1, rf.v1);
    rf.sideOffset2 = p2Dot(rf.sideNormal2, rf.v2);

    p2ClipPoint clipPoints1[2];
    p2ClipPoint clipPoints2[2];
    if (p2ClipSegmentToLine(clipPoints1, ie, rf.sideNormal1, rf.sideOffset1, rf.i1) < p2MaxManifoldPoints)
        return;
    if (p2ClipSegmentToLine(clipPoints2, clipPoints1, rf.sideNormal2, rf.sideOffset2, rf.i2) < p2MaxManifoldPoints)
        return;

    // The manifold stores the reference face in its owner's frame. The edge's values already are
    // in that frame, while the polygon's are taken from the original shape instead of the
    // transformed copy.
    if (primaryAxis.type == Axis::e_edgeA) {
        manifold->localNormal = rf.normal;
        manifold->localPoint = rf.v1;
    } else {
        manifold->localNormal = polyB->m_normals[rf.i1];
        manifold->localPoint = polyB->m_vertices[rf.i1];
    }

    int32_t pointCount = 0;
    for (int32_t i = 0; i < p2MaxManifoldPoints; ++i) {
        float separation = p2Dot(rf.normal, clipPoints2[i].v - rf.v1);
        // Clipping bounds the points only sideways, so one that is too far from the face is
        // dropped here and the manifold may end up with one point.
        if (separation <= radius) {
            p2ManifoldPoint* cp = manifold->points + pointCount;
            if (primaryAxis.type == Axis::e_edgeA) {
                // The points belong to the shape that is not the reference: polygon points go back
                // to B's frame, while edge points are already in A's.
                cp->localPoint = p2MulT(xf, clipPoints2[i].v);
                cp->id = clipPoints2[i].id;
            } else {
                cp->localPoint = clipPoints2[i].v;
                // Ids were built with the edge as A; here the polygon is the reference, so the two
                // halves are exchanged.
                cp->id.cf.typeA = clipPoints2[i].id.cf.typeB;
                cp->id.cf.typeB = clipPoints2[i].id.cf.typeA;
                cp->id.cf.indexA = clipPoints2[i].id.cf.indexB;
                cp->id.cf.indexB = clipPoints2[i].id.cf.indexA;
            }
            ++pointCount;
        }
    }
    manifold->pointCount = pointCount;
}

}} // namespace

void p2CollideEdgeAndPolygon(p2Manifold* manifold, const p2EdgeShape* edgeA, const p2Transform& xfA,
                             const p2PolygonShape* polygonB, const p2Transform& xfB) {
    // The working state lives on the stack for this one call, so nothing carries over between
    // collisions.
    ORVEX_FILE_ID::p2EdgePolygonCollider collider;
    collider.Collide(manifold, edgeA, xfA, polygonB, xfB);
}
