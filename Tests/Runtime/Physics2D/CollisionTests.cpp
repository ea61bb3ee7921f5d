/*
 * Calls the 2D library's narrow-phase functions directly on hand-placed shapes, with no world or
 * stepping. The first tests place pairs of shapes and check the manifold: its point count, its
 * type, and which shape supplies the reference face. The later ones check the distance between
 * shapes and the time at which moving shapes first touch. Manifolds and outputs are often reused
 * within a test, so a call must also overwrite what the previous one left.
 */
#include <gtest/gtest.h>

#include "Runtime/Physics2D/Library/p2CircleShape.h"
#include "Runtime/Physics2D/Library/p2Collision.h"
#include "Runtime/Physics2D/Library/p2Distance.h"
#include "Runtime/Physics2D/Library/p2EdgeShape.h"
#include "Runtime/Physics2D/Library/p2PolygonShape.h"
#include "Runtime/Physics2D/Library/p2TimeOfImpact.h"
#include "Tests/Runtime/Physics2D/PhysicsTestScenes.h"

namespace { namespace ORVEX_FILE_ID {

// The angle is in radians.
p2Transform At(float x, float y, float angle = 0.0f) {
    p2Transform xf;
    xf.Set(p2Vec2(x, y), angle);
    return xf;
}

// Zeroing leaves both angles at 0, and equal start and end centres mean no motion. A test makes
// the shape move by setting c afterwards.
p2Sweep StillSweep(float x, float y) {
    p2Sweep sweep = {};
    sweep.c0.Set(x, y);
    sweep.c.Set(x, y);
    return sweep;
}

}} // namespace

TEST(P2Manifolds, CirclesTouchingCollideAndApartDoNot) {
    using namespace ORVEX_FILE_ID;
    p2CircleShape a, b;
    a.m_radius = 1.0f;
    b.m_radius = 0.5f;
    p2Manifold m;
    // The radii add up to 1.5, so centres exactly that far apart still count as touching, while
    // 1.5001 must reset the point count to 0.
    p2CollideCircles(&m, &a, At(0, 0), &b, At(1.5f, 0));
    EXPECT_EQ(m.pointCount, 1);
    EXPECT_EQ(m.type, p2ManifoldCircles);
    p2CollideCircles(&m, &a, At(0, 0), &b, At(1.5001f, 0));
    EXPECT_EQ(m.pointCount, 0);
}

TEST(P2Manifolds, CircleInsidePolygonUsesTheFaceOfLargestSeparation) {
    using namespace ORVEX_FILE_ID;
    p2PolygonShape box = PhysicsTestScenes::Box(1.0f, 1.0f);
    p2CircleShape circle;
    circle.m_radius = 0.1f;
    p2Manifold m;
    // With half extents of 1, the centre lies 0.8 - 1 = -0.2 from the top face, -1 from the sides
    // and -1.8 from the bottom. The largest is the top, hence the normal along +y.
    p2CollidePolygonAndCircle(&m, &box, At(0, 0), &circle, At(0.0f, 0.8f));
    ASSERT_EQ(m.pointCount, 1);
    EXPECT_EQ(m.type, p2ManifoldFaceA);
    EXPECT_NEAR(m.localNormal.y, 1.0f, 1e-6f);
}

TEST(P2Manifolds, BoxRestingOnBoxGivesTwoPointsAndFlippedContactsPointFromAToB) {
    using namespace ORVEX_FILE_ID;
    p2PolygonShape ground = PhysicsTestScenes::Box(5.0f, 0.5f);
    p2PolygonShape box = PhysicsTestScenes::Box(0.5f, 0.5f);
    p2Manifold m;
    p2CollidePolygons(&m, &ground, At(0, 0), &box, At(0, 0.99f));
    ASSERT_EQ(m.pointCount, 2);
    EXPECT_EQ(m.type, p2ManifoldFaceA);
    EXPECT_EQ(m.points[0].id.cf.typeA, p2FeatureFace);
    EXPECT_EQ(m.points[0].id.cf.typeB, p2FeatureVertex);
    // The keys tell the two points apart, so contacts can be matched from one step to the next.
    EXPECT_NE(m.points[0].id.key, m.points[1].id.key);

    // A box standing on its corner as A: the ground's face is the reference, type faceB.
    p2Transform corner = At(0, 0.5f + 0.70710677f, 0.78539819f);
    // The half diagonal is 0.7071, so the lowest corner just reaches the ground's top at y 0.5.
    p2CollidePolygons(&m, &box, corner, &ground, At(0, 0));
    ASSERT_GE(m.pointCount, 1);
    EXPECT_EQ(m.type, p2ManifoldFaceB);
    EXPECT_EQ(m.points[0].id.cf.typeB, p2FeatureFace);
    p2WorldManifold wm;
    // The manifold keeps the normal of B's face, which points up here. Initialize has to turn it
    // round so that it runs from A to B.
    wm.Initialize(&m, corner, box.m_radius, At(0, 0), ground.m_radius);
    EXPECT_NEAR(wm.normal.y, -1.0f, 1e-6f); // from the box (A) down to the ground (B)
    EXPECT_LT(wm.separations[0], 0.0f);
}

TEST(P2Manifolds, EqualBoxesSideBySideKeepAsReferenceFace) {
    using namespace ORVEX_FILE_ID;
    p2PolygonShape box = PhysicsTestScenes::Box(0.5f, 0.5f);
    p2Manifold m;
    // The facing sides give the same separation from either box, 1 - 0.5 - 0.5 = 0, and the tie
    // must go to A. Switching the reference face would change the contact ids.
    p2CollidePolygons(&m, &box, At(0, 0), &box, At(1.0f, 0.0002f));
    ASSERT_GT(m.pointCount, 0);
    EXPECT_EQ(m.type, p2ManifoldFaceA);
}

TEST(P2EdgeManifolds, GhostVerticesGiveOneOwnerAtAChainJoin) {
    using namespace ORVEX_FILE_ID;
    // Two collinear edges meeting at the origin; the circle rests on the join.
    p2EdgeShape left, right;
    left.Set(p2Vec2(-1, 0), p2Vec2(0, 0));
    // The ghost vertex tells the left edge that the chain goes on past its end, so a circle beyond
    // the join is left to the next edge.
    left.m_vertex3.Set(1, 0);
    left.m_hasVertex3 = true;
    right.Set(p2Vec2(0, 0), p2Vec2(1, 0));
    right.m_vertex0.Set(-1, 0);
    right.m_hasVertex0 = true;
    p2CircleShape circle;
    circle.m_radius = 0.5f;
    p2Manifold mLeft, mRight;
    p2CollideEdgeAndCircle(&mLeft, &left, At(0, 0), &circle, At(0.1f, 0.49f));
    p2CollideEdgeAndCircle(&mRight, &right, At(0, 0), &circle, At(0.1f, 0.49f));
    EXPECT_EQ(mRight.pointCount, 1);
    EXPECT_EQ(mLeft.pointCount + mRight.pointCount, 1);

    // A lone edge end touched by a circle gives a vertex (circles) manifold.
    p2EdgeShape lone;
    lone.Set(p2Vec2(-1, 0), p2Vec2(0, 0));
    // Nothing follows this edge, so its end takes the contact itself: the circle is 0.424 away,
    // within its radius of 0.5.
    p2CollideEdgeAndCircle(&mLeft, &lone, At(0, 0), &circle, At(0.3f, 0.3f));
    ASSERT_EQ(mLeft.pointCount, 1);
    EXPECT_EQ(mLeft.type, p2ManifoldCircles);
    EXPECT_EQ(mLeft.localPoint, p2Vec2(0, 0));

    // A box sliding over the join touches through the edge face, never the corner.
    p2PolygonShape box = PhysicsTestScenes::Box(0.5f, 0.5f);
    p2Manifold mBox;
    // The box spans x -0.3 to 0.7, across the join, and its underside is 0.005 above the edge. The
    // shapes' radii close that gap.
    p2CollideEdgeAndPolygon(&mBox, &right, At(0, 0), &box, At(0.2f, 0.505f));
    ASSERT_EQ(mBox.pointCount, 2);
    EXPECT_EQ(mBox.type, p2ManifoldFaceA);
    EXPECT_NEAR(mBox.localNormal.y, 1.0f, 1e-6f);
}

TEST(P2Distance, WitnessPointsAndOverlap) {
    using namespace ORVEX_FILE_ID;
    p2CircleShape a, b;
    a.m_radius = 1.0f;
    b.m_radius = 1.0f;
    p2DistanceInput input;
    input.proxyA.SetShape(&a, 0);
    input.proxyB.SetShape(&b, 0);
    input.transformA = At(0, 0);
    input.transformB = At(3, 0);
    input.useRadii = true;
    p2SimplexCache cache;
    // The cache is read as the starting simplex, so it must be marked empty before its first use.
    cache.count = 0;
    p2DistanceOutput out;
    p2ComputeDistance(&out, &cache, &input);
    EXPECT_NEAR(out.distance, 1.0f, 1e-6f);
    EXPECT_NEAR(out.pointA.x, 1.0f, 1e-6f);
    EXPECT_NEAR(out.pointB.x, 2.0f, 1e-6f);

    p2PolygonShape box = PhysicsTestScenes::Box(1.0f, 1.0f);
    EXPECT_TRUE(p2TestShapeOverlap(&box, 0, &box, 0, At(0, 0), At(1.5f, 0.5f)));
    EXPECT_FALSE(p2TestShapeOverlap(&box, 0, &box, 0, At(0, 0), At(2.5f, 0.0f)));
}

TEST(P2TimeOfImpact, FastBoxThroughAThinWallTouchesWithinTheStep) {
    using namespace ORVEX_FILE_ID;
    p2PolygonShape wall = PhysicsTestScenes::Box(0.05f, 2.0f);
    p2PolygonShape bullet = PhysicsTestScenes::Box(0.1f, 0.1f);
    p2TimeOfImpactInput input;
    input.proxyA.SetShape(&wall, 0);
    input.proxyB.SetShape(&bullet, 0);
    input.sweepA = StillSweep(0, 0);
    input.sweepB = StillSweep(-5, 0);
    // The bullet is clear of the wall at both ends of the step. Its centre is at -5 + 10t, and the
    // faces meet at x -0.15, so t is about 0.485.
    input.sweepB.c.Set(5, 0);
    input.tMax = 1.0f;
    p2TimeOfImpactOutput out;
    p2ComputeTimeOfImpact(&out, &input);
    EXPECT_EQ(out.state, p2TimeOfImpactOutput::e_touching);
    EXPECT_GT(out.t, 0.45f);
    EXPECT_LT(out.t, 0.5f);

    // Whole turns in the sweep angles change nothing.
    p2TimeOfImpactInput turned = input;
    // Both angles get the same four turns, so no spin is added; only the start angle differs.
    turned.sweepB.a0 = 4.0f * 6.2831855f;
    turned.sweepB.a = 4.0f * 6.2831855f;
    p2TimeOfImpactOutput outTurned;
    p2ComputeTimeOfImpact(&outTurned, &turned);
    EXPECT_EQ(outTurned.state, out.state);
    EXPECT_NEAR(outTurned.t, out.t, 1e-4f);

    input.sweepB = StillSweep(0.0f, 0.0f);
    p2ComputeTimeOfImpact(&out, &input);
    EXPECT_EQ(out.state, p2TimeOfImpactOutput::e_overlapped);
    EXPECT_EQ(out.t, 0.0f);

    input.sweepB = StillSweep(-5, 5);
    // The bullet passes at y 5 with its underside at 4.9, above the wall's top at 2, so the whole
    // interval up to tMax is free.
    input.sweepB.c.Set(5, 5);
    p2ComputeTimeOfImpact(&out, &input);
    EXPECT_EQ(out.state, p2TimeOfImpactOutput::e_separated);
    EXPECT_EQ(out.t, 1.0f);
}
