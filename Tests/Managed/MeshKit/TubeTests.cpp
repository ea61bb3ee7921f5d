/*
 * Builds MeshDeformTube objects in a small scene and checks the mesh they sweep from a profile
 * along a path, then lets a MeshDeformPathFollower ride that path. RebuildAll recomputes the
 * vertex and triangle counts as well as the positions, while Rebuild on a tube already built keeps
 * its counts. In the frame steps UpdateTube watches the anchors and marks the tube dirty, and with
 * updateLate set the build waits for LateUpdateTube. Vertices lie ring after ring, with the cap
 * centres at the end, so ring r of the default nine-point profile starts at r * 9.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/MeshKit/MeshDeformPathFollower.h"
#include "Managed/MeshKit/MeshDeformTube.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Tests/Managed/Game/ScopedPhysicsManager.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Managed/MeshKit/MeshKitLogging.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPathFollower;
using MeshKit::MeshDeformTube;
using MeshKit::MeshDeformTubeShape;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;

// GoogleTest makes a new fixture for each test, so tubes and anchors do not carry over from one
// test to the next.
class TubeTest : public testing::Test {
protected:
    ScriptRef<MeshDeformTube> MakeTube() {
        GameObject& object = m_Scene.Make("tube");
        // The tube builds nothing without a mesh filter, so the filter is on the object before the
        // tube is added.
        Handle(object)->AddComponent<OrvexEngine::MeshFilter>();
        return AddBehaviour<MeshDeformTube>(m_Scene, object);
    }
    // Returns the transform so that a test can move the anchor later; SetAnchor takes the game
    // object behind it.
    ScriptRef<Transform> MakeAnchor(const char* name, Vector3 position, Quaternion rotation) {
        ScriptRef<Transform> anchor = Handle(m_Scene.Make(name))->get_transform();
        anchor->set_position(position);
        anchor->set_rotation(rotation);
        return anchor;
    }
    // Anchors at the origin and at (1, 0, 0), both facing along x.
    ScriptRef<MeshDeformTube> TubeBetweenAnchorsFacingX() {
        ScriptRef<MeshDeformTube> tube = MakeTube();
        // A quarter turn about y carries the forward axis z onto x.
        const Quaternion facingX = Quaternion::Euler(0, 90, 0);
        // The flag picks the end of the tube: false for the start anchor, true for the end anchor.
        tube->SetAnchor(false, MakeAnchor("start", Vector3(0, 0, 0), facingX)->get_gameObject());
        tube->SetAnchor(true, MakeAnchor("end", Vector3(1, 0, 0), facingX)->get_gameObject());
        tube->Rebuild();
        return tube;
    }
    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(TubeTest, TheDefaultTubeRunsStraightWithCaps) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->RebuildAll();
    const ScriptRef<OrvexEngine::Mesh> mesh = tube->mesh;
    ASSERT_TRUE(mesh);
    // Eight sides need nine points, because the first is repeated to close the loop with a texture
    // coordinate of its own.
    EXPECT_EQ(tube->profileVertexCount, 9);
    // 45 length segments have 46 rings of 9 points, 414 in all, and the two cap centres make 416.
    EXPECT_EQ(mesh->get_vertexCount(), 416);
    // The sides are 45 * 8 quads of 6 indices, 2160. A cap is a fan of 8 triangles, 24 indices.
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 2160 + 2 * 24);
    const ScriptRef<ScriptArrayOf<Vector3>> vertices = mesh->get_vertices();
    // The profile has radius 0.1 and starts at 45 degrees, hence 0.1 * 0.7071 in both x and y.
    ExpectNear((*vertices)[0], Vector3(0.070710678f, 0.070710678f, 0));
    ExpectNear((*vertices)[8], (*vertices)[0]);
    ExpectNear((*vertices)[45 * 9], Vector3(0.070710678f, 0.070710678f, 1));
    // The cap centres follow the last ring, the start's at 414 and the end's at 415.
    ExpectNear((*vertices)[414], Vector3(0, 0, 0));
    ExpectNear((*vertices)[415], Vector3(0, 0, 1));
    const ScriptRef<ScriptArrayOf<OrvexEngine::Vector2>> uv = mesh->get_uv();
    EXPECT_EQ((*uv)[0].x, 0);
    // The coordinate along the tube stops just short of 1, so a check for exactly 1 would fail
    // here.
    EXPECT_FLOAT_EQ((*uv)[45 * 9].x, 0.99999899f);
    EXPECT_FLOAT_EQ((*uv)[1].y, 0.125f);
    EXPECT_FLOAT_EQ((*uv)[8].y, 1);
    // Counts change only with a topology rebuild.
    tube->caps = false;
    // The new segment count is ignored by Rebuild, which refills the buffers as they are.
    tube->lengthSegments = 10;
    tube->Rebuild();
    EXPECT_EQ(mesh->get_vertexCount(), 416);
    // Put back so that the next full rebuild differs from the first in its caps alone.
    tube->lengthSegments = 45;
    // Without caps: only the sides.
    tube->RebuildAll();
    // Without caps just the two centres disappear, as the cap fans use the ring vertices of the
    // sides.
    EXPECT_EQ(mesh->get_vertexCount(), 46 * 9);
    EXPECT_EQ(mesh->get_triangles()->GetLength(), 2160);
}

TEST_F(TubeTest, OptionsThatLeaveTheSweepAsItWas) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->RebuildAll();
    // Some point well inside the tube, ring 20 and profile point 3, copied before the options are
    // changed.
    const Vector3 plain = (*tube->vertices)[20 * 9 + 3];
    // The default radius curve is constant 0: a scale of 1.
    tube->useRadiusCurve = true;
    tube->updateCollider = true;   // no collider on the object: nothing happens
    tube->explicitNormals = true;
    tube->RebuildAll();
    ExpectNear((*tube->vertices)[20 * 9 + 3], plain);
    // Each normal faces out of the edge leaving its point; the closing point's is zero.
    const ScriptRef<ScriptArrayOf<Vector3>> normals = tube->mesh->get_normals();
    const Vector3 edge = (*tube->profilePoints)[1] - (*tube->profilePoints)[0];
    // The normal is at right angles to the edge that leaves its point, not to the radius at that
    // point.
    EXPECT_NEAR(Vector3::Dot((*normals)[0], edge), 0, 1e-5f);
    // The profile is centred on the origin, so a positive product with the point itself means the
    // normal faces outwards.
    EXPECT_GT(Vector3::Dot((*normals)[0], (*tube->profilePoints)[0]), 0);
    ExpectNear((*tube->profileNormals)[8], Vector3(0, 0, 0));
}

// Explicit normals take effect at the next topology rebuild, as the counts do: switched on after
// a build, the sweep wrote into normal buffers that did not exist yet, and every build raised.
TEST_F(TubeTest, ExplicitNormalsSwitchedOnTakeEffectAtTheNextTopologyRebuild) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->RebuildAll();
    tube->explicitNormals = true;
    // An empty name means that nothing was raised.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { tube->Rebuild(); }), "");
    EXPECT_EQ(tube->mesh->get_vertexCount(), 416);
    // The mesh still has one normal per vertex while the explicit ones wait for the topology
    // rebuild.
    EXPECT_EQ(tube->mesh->get_normals()->GetLength(), 416);
    tube->RebuildAll();
    // The zero normal at the closing point marks the explicit normals, so here they have taken
    // over.
    ExpectNear((*tube->mesh->get_normals())[8], Vector3(0, 0, 0));
    // Switched off and on again around a rebuild of more sides: the old buffers are too short.
    tube->explicitNormals = false;
    // Twelve sides make rings of 13 points. With explicit normals off during this rebuild, normal
    // buffers left from before still fit rings of 9.
    tube->circleSides = 12;
    tube->RebuildAll();
    tube->explicitNormals = true;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { tube->Rebuild(); }), "");
    // 46 rings of 13 points and two cap centres make 600.
    EXPECT_EQ(tube->mesh->get_normals()->GetLength(), 46 * 13 + 2);
}

TEST_F(TubeTest, UpdateColliderHandsTheSweptMeshToTheMeshCollider) {
    // Has to exist before the collider is added, and must still be there when the collider is
    // destroyed at the end of the test.
    OrvexTest::ScopedPhysicsManager physics;
    ScriptRef<MeshDeformTube> tube = MakeTube();
    ScriptRef<OrvexEngine::MeshCollider> collider = tube->get_gameObject()->AddComponent<OrvexEngine::MeshCollider>();
    tube->updateCollider = true;
    tube->RebuildAll();
    ASSERT_TRUE(tube->mesh);
    // The test never assigns meshCollider: the tube found the component on its own object.
    EXPECT_EQ(tube->meshCollider.Object(), collider.Object());
    // Goes from the script handle to the engine's object by instance ID, to see what the physics
    // side was really given.
    auto* engineCollider = static_cast<::MeshCollider*>(
        static_cast<GameObject*>(Object::IDToPointer(tube->get_gameObject()->GetInstanceID()))->QueryComponentDerived(kClassMeshCollider));
    ASSERT_NE(engineCollider, nullptr);
    ASSERT_NE(engineCollider->GetSharedMesh(), nullptr);
    // Equal instance IDs show that the collider uses the tube's own mesh and not a copy of it.
    EXPECT_EQ(engineCollider->GetSharedMesh()->GetInstanceID(), tube->mesh->GetInstanceID());
    // The scene is a member and outlives the local physics manager, so the collider is destroyed
    // by hand while the manager is still there.
    OrvexEngine::Object::DestroyImmediate(collider);
}

TEST_F(TubeTest, WithoutAMeshFilterNothingIsBuiltAndTheTubeStaysDirty) {
    ScriptRef<MeshDeformTube> tube = AddBehaviour<MeshDeformTube>(m_Scene, m_Scene.Make("bare"));
    tube->Rebuild();
    EXPECT_FALSE(tube->mesh);
    m_Scene.RunFrame();
    // Both flags stay set after a direct Rebuild and a frame, so the work is still marked as owed,
    // counts included.
    EXPECT_TRUE(tube->dirty);
    EXPECT_TRUE(tube->topologyDirty);
}

TEST_F(TubeTest, ATubePastTheVertexLimitIsReportedAndKeepsItsMesh) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->RebuildAll();
    ASSERT_EQ(tube->mesh->get_vertexCount(), 416);
    // Huge counts overflowed the sizes; wrapped profile counts passed for small ones.
    const struct { MeshDeformTubeShape shape; int32_t lengthSegments, sides, cornerSegments; } cases[] = {
        {MeshDeformTubeShape::Circle, 10000, 8, 0},
        {MeshDeformTubeShape::Circle, std::numeric_limits<int32_t>::max(), 8, 0},
        {MeshDeformTubeShape::Circle, 45, std::numeric_limits<int32_t>::max(), 0},
        {MeshDeformTubeShape::Rectangle, 45, 8, 1 << 30},
        {MeshDeformTubeShape::HalfRound, 45, 8, std::numeric_limits<int32_t>::max()},
    };
    // The first case needs no overflow: 10001 * 9 + 2 = 90011 vertices. The others overflow in 32
    // bits. A rectangle has 4 * (segments + 1) + 1 points, which for 1 << 30 segments is 2^32 + 5
    // and wraps to 5, the count of a plain square.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " " << c.lengthSegments << " " << c.sides << " " << c.cornerSegments);
        tube->shape = c.shape;
        tube->lengthSegments = c.lengthSegments;
        tube->circleSides = c.sides;
        // The two shapes have separate corner fields, so both are set and the case's shape reads
        // its own.
        tube->rectangleCornerSegments = tube->halfRoundCornerSegments = c.cornerSegments;
        OrvexTest::LogCapture log;
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { tube->RebuildAll(); }), "");
        // Even a full rebuild leaves the earlier mesh whole when it is refused.
        EXPECT_EQ(tube->mesh->get_vertexCount(), 416);
        EXPECT_TRUE(Logged(log, "65535 vertices"));
    }
}

TEST_F(TubeTest, ProfilesOfTheRectangleAndTheHalfRound) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->shape = MeshDeformTubeShape::Rectangle;
    tube->rectangleCornerRadius = 0.5f;
    tube->RebuildAll();
    // The radius is limited to half the rectangle's width, 0.1, and the limited value is written
    // back to the field.
    EXPECT_FLOAT_EQ(tube->rectangleCornerRadius, 0.1f);
    // Without corner segments a corner is one point: four corners and the closing point.
    EXPECT_EQ(tube->profileVertexCount, 5);
    tube->rectangleCornerSegments = 1;
    tube->rectangleCornerRadius = 0.05f;
    tube->RebuildAll();
    // One segment gives a corner two points, so 4 * 2 + 1 = 9.
    ASSERT_EQ(tube->profileVertexCount, 9);
    // The corner at (0.1, 0.1) is cut by the radius of 0.05, from (0.1, 0.05) to (0.05, 0.1).
    ExpectNear((*tube->profilePoints)[0], Vector3(0.1f, 0.05f, 0));
    ExpectNear((*tube->profilePoints)[1], Vector3(0.05f, 0.1f, 0));
    tube->shape = MeshDeformTubeShape::HalfRound;
    tube->RebuildAll();
    ASSERT_EQ(tube->profileVertexCount, 8);
    ExpectNear((*tube->profilePoints)[0], Vector3(0.1f, 0.1f, 0));
    ExpectNear((*tube->profilePoints)[3], Vector3(-0.1f, 0, 0));
    tube->shape = MeshDeformTubeShape::Circle;
    tube->circleRotation = 90;
    tube->RebuildAll();
    // The first point moves from 45 to 135 degrees, so its x changes sign and its y stays.
    ExpectNear((*tube->profilePoints)[0], Vector3(-0.070710678f, 0.070710678f, 0));
}

TEST_F(TubeTest, RipplesScaleTheRingsBetweenTheirBounds) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->ripple = true;
    // With 50 segments ring 9 falls at exactly 9 / 50 = 0.18.
    tube->lengthSegments = 50;
    tube->RebuildAll();
    // Ring 9 sits at t = 0.18, u = 0.1: a scale of 0.6.
    EXPECT_NEAR((*tube->vertices)[9 * 9].get_magnitude() / 1, Vector3(0.070710678f * 0.6f, 0.070710678f * 0.6f, 0.18f).get_magnitude(), 1e-5f);
    // The first ring keeps the full radius of 0.1, so the ripple leaves the tube's end at its
    // normal size.
    EXPECT_NEAR(Vector3((*tube->vertices)[0].x, (*tube->vertices)[0].y, 0).get_magnitude(), 0.1f, 1e-6f);
}

TEST_F(TubeTest, AnAnchoredTubeFollowsItsAnchorsAndRebuildsOncePerFrame) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    const Quaternion facingX = Quaternion::Euler(0, 90, 0);
    ScriptRef<Transform> start = MakeAnchor("start", Vector3(0, 0, 0), facingX);
    ScriptRef<Transform> end = MakeAnchor("end", Vector3(1, 0, 0), facingX);
    tube->SetAnchor(false, start->get_gameObject());
    tube->SetAnchor(true, end->get_gameObject());
    tube->startHandleLength = tube->endHandleLength = 0.3f;
    tube->Rebuild();
    // The path is laid out in a space of its own whose z axis runs from the start anchor to the
    // end anchor, here along the world's x.
    ExpectNear(tube->GetPathMatrix().MultiplyVector(Vector3(0, 0, 1)), Vector3(1, 0, 0));
    ExpectNear(MeshDeformTube::GetWorldPoint(tube, 1), Vector3(1, 0, 0));
    // The first frame settles the tube, so the next one can show that anchors at rest cause no
    // work.
    m_Scene.RunFrame();
    EXPECT_FALSE(tube->dirty);
    // Nothing moved: no rebuild, the mesh keeps its vertices.
    const Vector3 before = (*tube->vertices)[45 * 9];
    m_Scene.RunFrame();
    ExpectNear((*tube->vertices)[45 * 9], before);
    end->set_position(Vector3(2, 0, 0));
    // One frame is enough both to notice the moved anchor and to rebuild.
    m_Scene.RunFrame();
    EXPECT_FALSE(tube->dirty);
    ExpectNear(MeshDeformTube::GetWorldPoint(tube, 1), Vector3(2, 0, 0), 1e-5f);
    // A ring vertex stands off the centre line by the radius of 0.1, which the tolerance allows
    // for.
    EXPECT_NEAR((*tube->vertices)[45 * 9].x, 2, 0.11f);
    // With the late update chosen, the frame step only watches.
    tube->updateLate = true;
    end->set_position(Vector3(3, 0, 0));
    // The two steps are called by hand because a whole frame would hide the dirty state between
    // them.
    tube->UpdateTube();
    EXPECT_TRUE(tube->dirty);
    tube->LateUpdateTube();
    EXPECT_FALSE(tube->dirty);
    ExpectNear(MeshDeformTube::GetWorldPoint(tube, 1), Vector3(3, 0, 0), 1e-5f);
}

TEST_F(TubeTest, AnAnchoredPathLeftWithOnePointIsGivenItsSecondAgain) {
    ScriptRef<MeshDeformTube> tube = TubeBetweenAnchorsFacingX();
    tube->path->points->RemoveAt(1);
    // The point comes back from the end anchor's position, so an anchored path repairs itself
    // without a full rebuild.
    tube->Rebuild();
    ASSERT_EQ(tube->path->points->get_Count(), 2);
    ExpectNear(MeshDeformTube::GetWorldPoint(tube, 1), Vector3(1, 0, 0));
}

TEST_F(TubeTest, AnchorsFacingAlongTheTubeOvershootWithTheirHandles) {
    ScriptRef<MeshDeformTube> tube = TubeBetweenAnchorsFacingX();
    const ScriptRef<MeshDeformSplinePoint> start = tube->path->points->get_Item(0), end = tube->path->points->get_Item(1);
    // The handle is 10 long by default and follows the anchor's forward axis, z in path space.
    ExpectNear(start->outHandle, Vector3(0, 0, 10), 1e-4f);
    // The end anchor faces away from the start, so its handle goes past the end: 1 + 10 = 11.
    ExpectNear(end->inHandle, Vector3(0, 0, 11), 1e-4f);
    // The anchors are 1 apart, but the curve runs beyond the end and comes back, which more than
    // doubles its length.
    EXPECT_GT(tube->path->length, 2);
}

// The path space is any frame about the tube's direction: with one anchor straight above the other
// the start anchor's up crossed that direction to nothing, and with both at the world origin there
// was no direction; the path space had no inverse, and every vertex of the tube was no number.
TEST_F(TubeTest, ATubeBetweenAnchorsOneStraightAboveTheOtherIsBuiltAsOneBesideIt) {
    const auto build = [&](Vector3 end) {
        ScriptRef<MeshDeformTube> tube = MakeTube();
        tube->SetAnchor(false, MakeAnchor("start", Vector3(0, 0, 0), Quaternion::get_identity())->get_gameObject());
        tube->SetAnchor(true, MakeAnchor("end", end, Quaternion::get_identity())->get_gameObject());
        tube->Rebuild();
        return tube->mesh->get_vertices();
    };
    for (const float height : {1.0f, -3.0f}) {
        SCOPED_TRACE(height);
        // A sideways shift of 0.001 keeps the tube's direction off the anchor's up axis, so this
        // tube serves as the reference for the upright one.
        const auto above = build(Vector3(0, height, 0)), beside = build(Vector3(1e-3f, height, 0));
        ASSERT_EQ(above->GetLength(), beside->GetLength());
        int32_t apart = 0;
        // Written as a negated less-than so that a vertex that is not a number counts as apart; a
        // plain greater-than would be false for it.
        for (int32_t v = 0; v < above->GetLength(); ++v) apart += !(Vector3::Distance((*above)[v], (*beside)[v]) < 0.01f);
        EXPECT_EQ(apart, 0);
    }
    // With both anchors in one place there is no reference tube to compare with, so the test asks
    // for finite vertices and nothing more.
    const auto together = build(Vector3(0, 0, 0));
    int32_t unnumbered = 0;
    for (int32_t v = 0; v < together->GetLength(); ++v) {
        const Vector3 p = (*together)[v];
        unnumbered += !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
    EXPECT_EQ(unnumbered, 0);
}

TEST_F(TubeTest, ARolledStartAnchorTwistsTheProfile) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->SetAnchor(false, MakeAnchor("start", Vector3(0, 0, 0), Quaternion::Euler(0, 0, 90))->get_gameObject());
    tube->SetAnchor(true, MakeAnchor("end", Vector3(0, 0, 1), Quaternion::get_identity())->get_gameObject());
    tube->Rebuild();
    // The twist is held in radians: a roll of 90 degrees is pi / 2.
    EXPECT_NEAR(tube->twistAngle, 1.5707964f, 1e-4f);
}

// Scaled anchors, or a scaled tube, scale the ups the twist is measured between: their plain dot
// product gave another angle (77 degrees for a roll of 30 at half the size) or no number, and so
// no twist at all at twice the size, and the tube's end did not meet its anchor's roll.
TEST_F(TubeTest, ScaledAnchorsOrAScaledTubeTwistTheProfileByTheAnchorsRoll) {
    struct Case { float anchorScale, tubeScale, roll; };
    // With ups scaled by s the dot product is s * s * cos(roll). At 0.5 and 30 degrees that is
    // 0.217, the cosine of about 77 degrees; at 2 it is 3.46, which no angle has as its cosine.
    // The last case is unscaled, for comparison.
    for (const Case& c : {Case{2, 1, 30}, Case{2, 1, 150}, Case{0.5f, 1, 30}, Case{0.5f, 1, 60}, Case{1, 3, 45}, Case{1, 1, 60}}) {
        SCOPED_TRACE(testing::Message() << c.anchorScale << " " << c.tubeScale << " " << c.roll);
        ScriptRef<MeshDeformTube> tube = MakeTube();
        tube->get_transform()->set_localScale(Vector3(c.tubeScale, c.tubeScale, c.tubeScale));
        const ScriptRef<Transform> start = MakeAnchor("start", Vector3(0, 0, 0), Quaternion::Euler(0, 0, c.roll));
        const ScriptRef<Transform> end = MakeAnchor("end", Vector3(0, 0, 1), Quaternion::get_identity());
        // Both anchors are scaled alike, and evenly on the three axes, so the roll between them is
        // unchanged.
        for (const ScriptRef<Transform>& anchor : {start, end}) anchor->set_localScale(Vector3(c.anchorScale, c.anchorScale, c.anchorScale));
        tube->SetAnchor(false, start->get_gameObject());
        tube->SetAnchor(true, end->get_gameObject());
        tube->Rebuild();
        // The factor turns radians into degrees.
        EXPECT_NEAR(tube->twistAngle * 57.29578f, c.roll, 0.01f);
    }
}

TEST_F(TubeTest, TheCurveOffsetWrapsByItsSpan) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->animateCurveOffset = true;
    tube->radiusCurveOffset = 2.1f;
    // Cleared so that the flag seen afterwards was set by UpdateTube.
    tube->dirty = false;
    // Leaves the build to the late step, so the dirty flag is still there to be checked.
    tube->updateLate = true;
    tube->UpdateTube();
    // The offset wraps by the span from -1 to 2: 2.1 - 3 = -0.9. It keeps its distance past the
    // bound instead of jumping to the lower one.
    EXPECT_NEAR(tube->radiusCurveOffset, -0.9f, 1e-6f);
    EXPECT_TRUE(tube->dirty);
    EXPECT_EQ(MeshDeformTube::Clamp01(2), 1);
    // Neither comparison of a clamp holds for a value that is not a number, so it passes through
    // unchanged and callers have to deal with it.
    EXPECT_TRUE(std::isnan(MeshDeformTube::Clamp01(std::nanf(""))));
    for (int32_t i = 0; i < 20; ++i) EXPECT_LE(std::fabs(MeshDeformTube::RandomSigned()), 1.0001f);
}

// A speed or a wrap bound of no number, or an infinite one, made the offset no number for good (an
// infinite speed times a frame of no time too), and the radius curve read there gave rings of no number.
TEST_F(TubeTest, ACurveOffsetOfNoFiniteNumberLeavesTheOffsetAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The first three cases spoil the speed with the offset inside its bounds. The other three
    // spoil one bound and put the offset beyond the other, finite one, so that a wrap by a span of
    // no finite size would be due.
    const struct { float speed, min, max, offset; } cases[] = {
        {nan, -1, 2, 0.5f}, {inf, -1, 2, 0.5f}, {-inf, -1, 2, 0.5f}, {0, nan, 2, 2.5f}, {0, -inf, 2, 2.5f}, {0, -1, inf, -1.5f},
    };
    for (const auto& c : cases) {
        ScriptRef<MeshDeformTube> tube = MakeTube();
        tube->animateCurveOffset = true;
        tube->useRadiusCurve = true;
        // A sloping curve makes the radii depend on the offset; a constant one would hide a bad
        // offset.
        tube->radiusCurve = OrvexEngine::AnimationCurve::StraightLine(0, 0, 1, 1);
        tube->radiusCurveOffset = c.offset;
        tube->curveOffsetSpeed = c.speed;
        tube->curveOffsetMin = c.min;
        tube->curveOffsetMax = c.max;
        tube->UpdateTube();
        EXPECT_EQ(tube->radiusCurveOffset, c.offset) << c.speed << " " << c.min << " " << c.max;
        // The tube is marked for a rebuild even though the offset did not move.
        EXPECT_TRUE(tube->dirty);
        tube->Rebuild();
        const ScriptRef<ScriptArrayOf<Vector3>> vertices = tube->mesh->get_vertices();
        bool finite = true;
        for (int32_t i = 0; i < vertices->GetLength(); ++i) {
            const Vector3 v = (*vertices)[i];
            finite = finite && std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
        }
        EXPECT_TRUE(finite) << c.speed << " " << c.min << " " << c.max;
    }
}

TEST_F(TubeTest, TheFollowerRidesTheAnchoredPath) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    const Quaternion facingX = Quaternion::Euler(0, 90, 0);
    tube->SetAnchor(false, MakeAnchor("start", Vector3(0, 0, 0), facingX)->get_gameObject());
    // The end anchor faces back along the line, so both handles point inwards.
    tube->SetAnchor(true, MakeAnchor("end", Vector3(4, 0, 0), Quaternion::Euler(0, -90, 0))->get_gameObject());
    // A third of the distance of 4 makes the path run at an even speed, so position 0.5 is the
    // midpoint, x = 2.
    tube->startHandleLength = tube->endHandleLength = 4.0f / 3;
    tube->Rebuild();
    GameObject& rider = m_Scene.Make("rider");
    ScriptRef<MeshDeformPathFollower> follower = AddBehaviour<MeshDeformPathFollower>(m_Scene, rider);
    follower->tube = tube;
    follower->pathPosition = 0.5f;
    // Lifts the rider off the path, which is the y of 1 expected below.
    follower->positionOffset = Vector3(0, 1, 0);
    m_Scene.RunFrame();
    const ScriptRef<Transform> placed = Handle(rider)->get_transform();
    ExpectNear(placed->get_position(), Vector3(2, 1, 0), 1e-3f);
    // The rider's forward axis points along the path, from the start anchor towards the end.
    ExpectNear(placed->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0), 1e-3f);
}

TEST_F(TubeTest, TheFollowerOfAnUnanchoredTubeFacesNowhere) {
    ScriptRef<MeshDeformTube> tube = MakeTube();
    tube->RebuildAll();
    GameObject& rider = m_Scene.Make("rider");
    ScriptRef<MeshDeformPathFollower> follower = AddBehaviour<MeshDeformPathFollower>(m_Scene, rider);
    follower->tube = tube;
    OrvexTest::LogCapture log;
    // Called directly, so the messages captured come from this one step.
    follower->Follow();
    bool reported = false;
    // Looks for the text among whatever was logged, so other messages do not disturb the check.
    for (const auto& m : log.Get()) reported = reported || m.message.find("Look rotation viewing vector is zero") != std::string::npos;
    EXPECT_TRUE(reported);
    // The rider is still placed on the path's start even though it gets no direction to face.
    ExpectNear(Handle(rider)->get_transform()->get_position(), Vector3(0, 0, 0));
}

// A tube that has not built its path yet (no mesh filter to build into, or its updates switched
// off) has a path of no points: its follower stays where it is, and rides it once it is built.
TEST_F(TubeTest, TheFollowerOfATubeWithoutABuiltPathStaysWhereItIs) {
    for (const bool withFilter : {false, true}) {
        GameObject& object = m_Scene.Make("tube");
        if (withFilter) Handle(object)->AddComponent<OrvexEngine::MeshFilter>();
        ScriptRef<MeshDeformTube> tube = AddBehaviour<MeshDeformTube>(m_Scene, object);
        // Gives the two ways to have no built path: a tube that updates itself but has no filter,
        // and one with a filter whose updates are off.
        tube->autoUpdate = !withFilter;
        // The tube stands away from both the origin and the rider, so a rider that was moved to
        // either would be noticed.
        tube->get_transform()->set_position(Vector3(0, 0, 5));
        GameObject& rider = m_Scene.Make("rider");
        Handle(rider)->get_transform()->set_position(Vector3(3, 3, 3));
        ScriptRef<MeshDeformPathFollower> follower = AddBehaviour<MeshDeformPathFollower>(m_Scene, rider);
        follower->tube = tube;
        m_Scene.RunFrame();
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { follower->Follow(); }), "") << withFilter;
        ExpectNear(Handle(rider)->get_transform()->get_position(), Vector3(3, 3, 3));
        // Without a filter the tube cannot be built, so there is no path to ride in that case.
        if (!withFilter) continue;
        tube->RebuildAll();
        follower->Follow();
        // Once the path is built the rider goes to its start, which is the tube's own position.
        ExpectNear(Handle(rider)->get_transform()->get_position(), Vector3(0, 0, 5), 1e-3f);
    }
}

}}  // namespace ::ORVEX_FILE_ID
