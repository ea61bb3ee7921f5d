// The tween class's path curve: control points, sampling, length, placing, and its drawing.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/CatmullRomSpline.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Tween/GizmoRecorder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Vector3;
using Tween::TweenKit;
using ManagedTransform = OrvexEngine::Transform;
using Points = ScriptArrayOf<Vector3>;
using Transforms = ScriptArrayOf<ScriptRef<ManagedTransform>>;
using TweenTests::GizmoRecorder;

// Checks the path curve from its control points to its drawing. BuildControlPoints adds one point
// at either end of the given ones, and sampling, length, placing and previews are tested on the
// resulting curve, with points given either as vectors or as transforms. PointsOf and HandleOf
// turn test data into the managed arrays and handles that TweenKit takes. Unusable paths are told
// apart by their outcome: some log an error, which ErrorCount counts, and others raise an
// exception. The drawing tests create a GizmoRecorder first and then read its shared lists.
ScriptRef<Points> PointsOf(std::initializer_list<Vector3> points) {
    ScriptRef<Points> array = Points::Create(int32_t(points.size()));
    int32_t i = 0;
    for (Vector3 p : points) (*array)[i++] = p;
    return array;
}

// TweenKit takes managed transforms while the scene hands out native objects, so this fetches the
// script object that stands for the native transform.
ScriptRef<ManagedTransform> HandleOf(GameObject& gameObject) {
    return ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}

// The tolerance applies to each component by itself, not to the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each comparison adds 0 or 1, so messages of other modes, such as warnings, are left out of the
// count.
int ErrorCount(const OrvexTest::LogCapture& log) {
    int errors = 0;
    for (const auto& message : log.Get()) errors += message.mode == kLogModeScriptError;
    return errors;
}

class Paths : public testing::Test {
protected:
    Paths() : scene(m_Scene.emplace()) {}
    void TearDown() override { m_Scene.reset(); }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
};

TEST_F(Paths, ControlPointsExtrapolateTheEndsOfAnOpenPath) {
    ScriptRef<Points> c = TweenKit::BuildControlPoints(PointsOf({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}));
    // Three points plus one extra at each end.
    ASSERT_EQ(c->GetLength(), 5);
    // The first point mirrored away from the second: 2 * (0, 0, 0) - (1, 0, 0) = (-1, 0, 0).
    ExpectNear((*c)[0], {-1, 0, 0});
    ExpectNear((*c)[1], {0, 0, 0});
    ExpectNear((*c)[3], {1, 2, 0});
    // The same at the far end: 2 * (1, 2, 0) - (1, 0, 0) = (1, 4, 0).
    ExpectNear((*c)[4], {1, 4, 0});
}

TEST_F(Paths, AClosedPathBorrowsTheNeighboursAcrossItsJointSoTheTangentIsShared) {
    // The first and last points are equal, which is what makes the path closed.
    ScriptRef<Points> square = PointsOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}});
    ScriptRef<Points> c = TweenKit::BuildControlPoints(square);
    // Before the joint comes the next-to-last point, and after it, at index 6, the second point.
    // Mirroring would have given (-1, 0, 0) at the start and put a kink in the joint.
    ExpectNear((*c)[0], {0, 1, 0});
    ExpectNear((*c)[6], {1, 0, 0});
    // The tangents are approximated by the short steps just after the start and just before the
    // end. Subtracting such close floats loses digits, hence the wide tolerance on the directions.
    const float e = 1e-4f;
    const Vector3 leaving = TweenKit::SamplePath(square, e) - TweenKit::SamplePath(square, 0);
    const Vector3 arriving = TweenKit::SamplePath(square, 1) - TweenKit::SamplePath(square, 1 - e);
    ExpectNear(leaving.get_normalized(), arriving.get_normalized(), 1e-2f);
}

TEST_F(Paths, ATwoPointPathIsTheStraightSegmentRunAtUniformSpeedAndContinuesPastItsEnd) {
    ScriptRef<Points> segment = PointsOf({{0, 0, 0}, {3, 4, 0}});
    EXPECT_NEAR(TweenKit::MeasurePathLength(segment), 5.0f, 1e-4f);
    // The mirrored end points are (-3, -4, 0) and (6, 8, 0), so all four control points are evenly
    // spaced and the curve becomes a straight line at constant speed. At 1.2 it gives (3.6, 4.8,
    // 0): a percentage above 1 is extrapolated, not clamped.
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.2f}) ExpectNear(TweenKit::SamplePath(segment, t), Vector3(3 * t, 4 * t, 0));
}

TEST_F(Paths, TheSectionBoundaryOfAThreePointPathIsItsMiddlePoint) {
    ScriptRef<Points> path = PointsOf({{0, 0, 0}, {2, 1, 0}, {4, 0, 3}});
    ExpectNear(TweenKit::SamplePath(path, 0), {0, 0, 0});
    // Three points make two sections, so 0.5 * 2 = 1 falls exactly on the start of the second
    // section, the middle point.
    ExpectNear(TweenKit::SamplePath(path, 0.5f), {2, 1, 0});
    ExpectNear(TweenKit::SamplePath(path, 1), {4, 0, 3});
}

TEST_F(Paths, ATransformPathReadsTheWorldPositionsAtTheCall) {
    ScriptRef<Transforms> path = Transforms::Create(3);
    const Vector3 places[] = {{0, 0, 0}, {2, 0, 1}, {2, 3, 1}};
    for (int32_t i = 0; i < 3; ++i) {
        path->Set(i, HandleOf(scene.Make("Node")));
        path->Get(i)->set_position(places[i]);
    }
    const ScriptRef<Points> positions = PointsOf({places[0], places[1], places[2]});
    // The transform overload has to agree with the one for points when both describe the same
    // places.
    EXPECT_FLOAT_EQ(TweenKit::MeasurePathLength(path), TweenKit::MeasurePathLength(positions));
    ExpectNear(TweenKit::SamplePath(path, 0.3f), TweenKit::SamplePath(positions, 0.3f));

    GameObject& walker = scene.Make("Walker");
    // Between them the two placing calls cover a game object on a transform path and a transform
    // on a point path.
    TweenKit::PlaceOnPath(HandleOf(walker)->get_gameObject(), path, 0.5f);
    ExpectNear(HandleOf(walker)->get_position(), places[1]);
    TweenKit::PlaceOnPath(HandleOf(walker), positions, 1);
    ExpectNear(HandleOf(walker)->get_position(), places[2]);
}

TEST_F(Paths, AOnePointPathOrANegativePercentageIsRefusedWithAnErrorAndMovesNothing) {
    ScriptRef<ManagedTransform> walker = HandleOf(scene.Make("Walker"));
    walker->set_position(Vector3(7, 7, 7));
    OrvexTest::LogCapture log;
    TweenKit::PlaceOnPath(walker, PointsOf({{1, 1, 1}}), 0.5f);
    TweenKit::PlaceOnPath(walker, PointsOf({{1, 1, 1}, {2, 2, 2}}), -0.1f);
    EXPECT_EQ(TweenKit::MeasurePathLength(PointsOf({})), 0.0f);
    // One error each for the single point, the negative percentage and the empty path, whose
    // length is still returned as 0.
    EXPECT_EQ(ErrorCount(log), 3);
    ExpectNear(walker->get_position(), {7, 7, 7});
}

TEST_F(Paths, ANullPathOrTargetRaisesANullReferenceBeforeAnyChange) {
    ScriptRef<ManagedTransform> walker = HandleOf(scene.Make("Walker"));
    walker->set_position(Vector3(7, 7, 7));
    const ScriptRef<Points> path = PointsOf({{1, 1, 1}, {2, 2, 2}});
    // A null path or target raises an exception, unlike the short path above, which is logged and
    // skipped.
    EXPECT_NE(OrvexTest::RaisedMessage([&] { TweenKit::PlaceOnPath(walker, ScriptRef<Points>(), 0.5f); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { TweenKit::PlaceOnPath(ScriptRef<ManagedTransform>(), path, 0.5f); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { TweenKit::SamplePath(ScriptRef<Points>(), 0.5f); }), "");
    ExpectNear(walker->get_position(), {7, 7, 7});
}

TEST_F(Paths, TheSplineClassKeepsItsOwnPointsAndRunsFromTheSecondToTheNextToLast) {
    ScriptRef<Points> points = PointsOf({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    // The spline copies the points. The element overwritten next would otherwise move its start to
    // (9, 9, 9).
    ScriptRef<Tween::CatmullRomSpline> spline = New<Tween::CatmullRomSpline>(points);
    (*points)[1] = Vector3(9, 9, 9);
    // Unlike TweenKit's paths, the spline adds no end points: the outer two of its four shape the
    // curve but are not on it, so it runs from (0, 0, 0) to (1, 0, 0).
    ExpectNear(spline->Interp(0), {0, 0, 0});
    ExpectNear(spline->Interp(0.5f), {0.5f, 0, 0});
    ExpectNear(spline->Interp(1), {1, 0, 0});
    EXPECT_NE(OrvexTest::RaisedMessage([&] { spline->Interp(-0.5f); }), "");
    // Three points are one short of the four that a single section needs. Construction goes
    // through, and the error comes from Interp.
    ScriptRef<Tween::CatmullRomSpline> tooShort = New<Tween::CatmullRomSpline>(PointsOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_NE(OrvexTest::RaisedMessage([&] { tooShort->Interp(0.5f); }), "");
}

TEST_F(Paths, ASmoothPathIsDrawnAsTwentyChordsPerPointThatCoverItsLength) {
    GizmoRecorder gizmos;
    ScriptRef<Points> segment = PointsOf({{0, 0, 0}, {4, 0, 0}});
    TweenKit::PreviewPath(segment, Color{1, 0, 0, 1});
    ASSERT_EQ(GizmoRecorder::Colors().size(), 1u);
    EXPECT_EQ(GizmoRecorder::Colors()[0].r, 1.0f);
    EXPECT_EQ(GizmoRecorder::Colors()[0].g, 0.0f);
    // Two points at 20 chords each.
    ASSERT_EQ(GizmoRecorder::Lines().size(), 40u);
    float covered = 0;
    for (const auto& line : GizmoRecorder::Lines()) {
        EXPECT_NEAR(line.from.y, 0, 1e-5f);
        // On a straight path the chords add up to its full length of 4 if they leave no gap and do
        // not overlap.
        covered += Vector3::Distance(line.from, line.to);
    }
    EXPECT_NEAR(covered, 4.0f, 1e-4f);
    ExpectNear(GizmoRecorder::Lines().front().to, {0, 0, 0});   // drawn from each point back to the one before
    ExpectNear(GizmoRecorder::Lines().back().from, {4, 0, 0});
}

TEST_F(Paths, APolylineJoinsItsPointsInTheDefaultWhiteWhenNoColourIsGiven) {
    GizmoRecorder gizmos;
    ScriptRef<Transforms> line = Transforms::Create(3);
    for (int32_t i = 0; i < 3; ++i) {
        line->Set(i, HandleOf(scene.Make("Corner")));
        // The corners lie at (0, 0, 0), (1, 1, 0) and (2, 4, 0).
        line->Get(i)->set_position(Vector3(float(i), float(i * i), 0));
    }
    TweenKit::PreviewPolylineAsGizmo(line);
    ASSERT_EQ(GizmoRecorder::Colors().size(), 1u);
    EXPECT_EQ(GizmoRecorder::Colors()[0].b, 1.0f);
    EXPECT_EQ(GizmoRecorder::Colors()[0].a, 1.0f);
    ASSERT_EQ(GizmoRecorder::Lines().size(), 2u);
    // Polyline segments run from the earlier point to the later one, the reverse of the smooth
    // path's chords.
    ExpectNear(GizmoRecorder::Lines()[1].from, {1, 1, 0});
    ExpectNear(GizmoRecorder::Lines()[1].to, {2, 4, 0});
}

TEST_F(Paths, AnEmptyArraySetsNoColourAndDrawsNothing) {
    GizmoRecorder gizmos;
    OrvexTest::LogCapture log;
    // For the previews an empty array is not an error: they return before setting a colour and log
    // nothing, whereas MeasurePathLength logs an error for it.
    TweenKit::PreviewPath(PointsOf({}));
    TweenKit::PreviewPolyline(PointsOf({}), Color{1, 0, 0, 1});
    TweenKit::PreviewPathInEditor(Transforms::Create(0));
    EXPECT_TRUE(GizmoRecorder::Colors().empty());
    EXPECT_TRUE(GizmoRecorder::Lines().empty());
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(Paths, TheEditorLineModeDrawsNothingAndLogsAnErrorPerSegment) {
    GizmoRecorder gizmos;
    OrvexTest::LogCapture log;
    TweenKit::PreviewPolylineInEditor(PointsOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Three points joined by two segments, with one error for each.
    EXPECT_EQ(ErrorCount(log), 2);
    log.Clear();
    TweenKit::PreviewPathInEditor(PointsOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Color{0, 1, 0, 1});
    // The smooth path tries 3 * 20 = 60 chords, and each one logs an error.
    EXPECT_EQ(ErrorCount(log), 60);
    EXPECT_TRUE(GizmoRecorder::Lines().empty());
    // The colour is still set once in each of the two calls, although no line follows.
    EXPECT_EQ(GizmoRecorder::Colors().size(), 2u);
}

}}  // namespace ::ORVEX_FILE_ID
