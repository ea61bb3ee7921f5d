/*
 * Checks editing of a shape made of splines, and the tracks that animate its points along curves.
 * Tests add splines from plain positions, edit them through the shape's index-based methods, and
 * read points, handles and lengths back from the same live objects. A track names its target by
 * spline, point and handle index, so edits that replace points can leave a target behind. The
 * animation tests switch animatePoints on and run scene frames, which advance the clock and then
 * move the targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/Game/VectorCurve.h"
#include "Managed/Game/VectorCurvePoint.h"
#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Managed/MeshKit/MeshDeformPointTrack.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Tests/Managed/MeshKit/MeshKitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace MeshKitTests;
using MeshKit::MeshDeformPointTrack;
using MeshKit::MeshDeformShape;

// Turns a braced list into the script array that the shape's methods take, in the same order.
ScriptRef<ScriptArrayOf<Vector3>> Positions(std::initializer_list<Vector3> points) {
    ScriptRef<ScriptArrayOf<Vector3>> array = ScriptArrayOf<Vector3>::Create(int32_t(points.size()));
    int32_t i = 0;
    for (const Vector3 p : points) (*array)[i++] = p;
    return array;
}

class ShapeEditingTest : public testing::Test {
protected:
    void SetUp() override { shape = AddBehaviour<MeshDeformShape>(m_Scene, m_Scene.Make("shape")); }
    // Returns the live point, not a copy, so each call sees the latest edit. Both indices must be
    // in range.
    ScriptRef<MeshDeformSplinePoint> PointOf(int32_t spline, int32_t point) {
        return shape->splines->get_Item(spline)->points->get_Item(point);
    }
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<MeshDeformShape> shape;
};

TEST_F(ShapeEditingTest, AutomaticHandlesRunParallelToTheNeighboursChord) {
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}), true);
    // Handles are positions, not offsets. The neighbours of point 0 are (1, 0, 0) and (0, 0, 1); a
    // quarter of the chord between them is (0.25, 0, -0.25), which is added for the out handle and
    // taken away for the in handle.
    ExpectNear(PointOf(0, 0)->outHandle, Vector3(0.25f, 0, -0.25f));
    ExpectNear(PointOf(0, 0)->inHandle, Vector3(-0.25f, 0, 0.25f));
    ExpectNear(PointOf(0, 2)->outHandle, Vector3(0.75f, 0, 1.25f));
    // The square's sides add up to 4; the handles bow the curve outwards, so it must be longer.
    EXPECT_GT(shape->splines->get_Item(0)->length, 4);
    shape->AddSpline(Positions({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}), false);
    // The second spline has index 1. Its middle point has the chord (2, 0, 2), so the out handle
    // is (2, 0, 0) + (0.5, 0, 0.5).
    ExpectNear(PointOf(1, 1)->outHandle, Vector3(2.5f, 0, 0.5f));
    ExpectNear(PointOf(1, 0)->outHandle, Vector3(0, 0, 0));   // the ends keep theirs
    ExpectNear(PointOf(1, 2)->inHandle, Vector3(0, 0, 0));
}

TEST_F(ShapeEditingTest, PointsAreMovedWithTheirHandlesAndOutOfRangeSplinesAreLeftAlone) {
    shape->AddSpline(Positions({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}}), false);
    const Vector3 handle = PointOf(0, 1)->inHandle;
    shape->MovePoint(0, 1, Vector3(2, 1, 0));
    // The point goes from (2, 0, 0) to (2, 1, 0), and its handle must make the same move of 1 in y
    // to keep the curve's form there.
    ExpectNear(PointOf(0, 1)->inHandle, handle + Vector3(0, 1, 0));
    // The calls below name splines that do not exist, on both sides of the range. Each must return
    // without adding a spline or raising.
    shape->SetSplinePoints(5, Positions({{1, 1, 1}}), true);
    shape->AppendPoint(-1, Vector3(1, 1, 1));
    shape->ReverseSpline(3);
    EXPECT_EQ(shape->SetStepsPerSegment(4, 3), 0);
    EXPECT_EQ(shape->splines->get_Count(), 1);
    // An index past the end gives the length of the one spline there is, not 0.
    EXPECT_EQ(shape->GetSplineLength(9), shape->splines->get_Item(0)->length);
    shape->AppendPoints(0, Positions({{4, 0, 2}, {6, 0, 2}}));
    EXPECT_EQ(shape->splines->get_Item(0)->points->get_Count(), 5);
    // Appending works the handles out again: point 3 now lies between (2, 0, 2) and (6, 0, 2), so
    // a quarter of the chord puts its out handle 1 further in x.
    ExpectNear(PointOf(0, 3)->outHandle, Vector3(5, 0, 2));
}

TEST_F(ShapeEditingTest, CentringAndScaling) {
    shape->AddSpline(Positions({{1, 0, 0}, {3, 0, 0}}), false);
    shape->CenterAndScale(2, Vector3(1, 1, 1));
    // The centre of 1 and 3 is 2, so the points become -1 and 1, and the factor 2 makes them -2
    // and 2. Centring has to come first, or the result would not be even about 0.
    ExpectNear(PointOf(0, 0)->position, Vector3(-2, 0, 0));
    ExpectNear(PointOf(0, 1)->position, Vector3(2, 0, 0));
    shape->ScalePerAxis(Vector3(1, 3, 0.5f));
    ExpectNear(PointOf(0, 1)->position, Vector3(2, 0, 0));
    shape->ScaleUniform(0.5f);
    ExpectNear(PointOf(0, 0)->position, Vector3(-1, 0, 0));
}

// The shape scales its tracks' curves through their own operations, found by name: uniformly with
// the points, and per axis; a track without a curve is passed over.
TEST_F(ShapeEditingTest, ScalingAShapeScalesItsTracksCurves) {
    shape->AddSpline(Positions({{1, 0, 0}, {3, 0, 0}}), false);
    ScriptRef<Game::VectorCurve> curve = New<Game::VectorCurve>();
    curve->keys = ScriptArrayOf<float>::Create(2);
    (*curve->keys)[1] = 1;
    curve->points = ScriptArrayOf<ScriptRef<Game::VectorCurvePoint>>::Create(2);
    for (int32_t i = 0; i < 2; ++i) {
        ScriptRef<Game::VectorCurvePoint> point = New<Game::VectorCurvePoint>();
        point->position = Vector3(1, 2, 4) * float(i + 1);
        point->outTangent = Vector3(0.001f, 0, 0);
        curve->points->Set(i, point);
    }
    // The curve is rebuilt after its keys and points are filled in, so that EvaluatePoint works
    // from them.
    curve->Rebuild();
    ScriptRef<MeshDeformPointTrack> track = New<MeshDeformPointTrack>(), empty = New<MeshDeformPointTrack>();
    track->curve = curve;
    const ScriptRef<MeshKit::MeshDeformSpline> spline = shape->splines->get_Item(0);
    spline->tracks = New<System::List<ScriptRef<MeshDeformPointTrack>>>();
    // The track without a curve comes first, so a loop that stopped at it would leave the real
    // curve unscaled.
    spline->tracks->Add(empty);
    spline->tracks->Add(track);
    shape->ScaleUniform(2);
    ExpectNear(PointOf(0, 1)->position, Vector3(6, 0, 0));
    // The second point starts at (2, 4, 8) and is doubled. The tangent is scaled as well, and
    // EvaluatePoint must give the new values, so scaling has to refresh what the curve evaluates
    // from.
    ExpectNear(curve->points->Get(1)->position, Vector3(4, 8, 16));
    ExpectNear(curve->points->Get(0)->outTangent, Vector3(0.002f, 0, 0));
    ExpectNear(curve->EvaluatePoint(1), Vector3(4, 8, 16));
    shape->ScalePerAxis(Vector3(1, 3, 0.5f));
    // The two scalings add up: (1, 2, 4) doubled is (2, 4, 8), and the factors 1, 3 and 0.5 then
    // make (2, 12, 4).
    ExpectNear(curve->points->Get(0)->position, Vector3(2, 12, 4));
    ExpectNear(curve->EvaluatePoint(0), Vector3(2, 12, 4));
}

TEST_F(ShapeEditingTest, AFlatHandleIndexNamesASplinePointAndHandle) {
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}}), false);
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), false);
    ScriptRef<MeshDeformPointTrack> track = New<MeshDeformPointTrack>();
    // Each point takes three numbers, one per handle, so the first spline's two points take 0 to
    // 5. 7 - 6 = 1 is then point 0, handle 1 of the second spline. The result 1 means that a
    // target was found.
    EXPECT_EQ(shape->FindTrackTarget(7, track), 1);
    EXPECT_EQ(track->splineIndex, 1);
    EXPECT_EQ(track->pointIndex, 0);
    EXPECT_EQ(track->handle, 1);
    OrvexTest::LogCapture log;
    // The five points have 15 handles, numbered 0 to 14, so 15 is the first number past them. It
    // is logged, returns 0 and leaves the track as it was.
    EXPECT_EQ(shape->FindTrackTarget(15, track), 0);
    EXPECT_EQ(track->splineIndex, 1);
    EXPECT_FALSE(log.Get().empty());
}

// A negative index names no handle: it is reported as one past the last point is, and the track
// keeps its target, where it was given the first spline's point -1 or a handle below 0.
TEST_F(ShapeEditingTest, ANegativeFlatHandleIndexNamesNoPoint) {
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}}), false);
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), false);
    // Division in C++ rounds towards zero, so each value would go wrong in its own way: -1 gives
    // point 0 with handle -1, -3 gives point -1 with handle 0, and -7 gives point -2 with handle
    // -1.
    for (const int32_t flatIndex : {-1, -3, -7}) {
        ScriptRef<MeshDeformPointTrack> track = New<MeshDeformPointTrack>();
        // A target other than the defaults, so that a track reset to zeros would be noticed too.
        track->splineIndex = 1;
        track->pointIndex = 2;
        track->handle = 1;
        OrvexTest::LogCapture log;
        EXPECT_EQ(shape->FindTrackTarget(flatIndex, track), 0) << flatIndex;
        EXPECT_FALSE(log.Get().empty()) << flatIndex;
        EXPECT_EQ(track->splineIndex, 1) << flatIndex;
        EXPECT_EQ(track->pointIndex, 2) << flatIndex;
        EXPECT_EQ(track->handle, 1) << flatIndex;
    }
}

// A spline whose points were replaced by fewer keeps its tracks: those whose point is gone, or
// whose indices were set out of range, move nothing, and the others still animate, where the first
// of them raised in every frame's update and stopped the rest.
TEST_F(ShapeEditingTest, TracksWhoseTargetIsGoneMoveNothingAndTheOthersStillAnimate) {
    shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), false);
    ScriptRef<Game::VectorCurve> curve = New<Game::VectorCurve>();
    // A curve with a single key gives the same point at any time, so the expected position does
    // not depend on the frame's step.
    curve->keys = ScriptArrayOf<float>::Create(1);
    curve->points = ScriptArrayOf<ScriptRef<Game::VectorCurvePoint>>::Create(1);
    curve->points->Set(0, New<Game::VectorCurvePoint>());
    curve->points->Get(0)->position = Vector3(5, 6, 7);
    curve->Rebuild();
    const ScriptRef<MeshKit::MeshDeformSpline> spline = shape->splines->get_Item(0);
    spline->tracks = New<System::List<ScriptRef<MeshDeformPointTrack>>>();
    // The first target is valid until the spline is cut to two points; the next three are out of
    // range from the start. The valid one comes last, so it moves only if the others did not stop
    // the loop.
    const struct { int32_t spline, point; } targets[] = {{0, 2}, {0, -1}, {-1, 0}, {3, 0}, {0, 0}};
    for (const auto& target : targets) {
        ScriptRef<MeshDeformPointTrack> track = New<MeshDeformPointTrack>();
        track->curve = curve;
        track->splineIndex = target.spline;
        track->pointIndex = target.point;
        // Handle 1 is the point's own position, which is what the checks below read.
        track->handle = 1;
        spline->tracks->Add(track);
    }
    shape->SetSplinePoints(0, Positions({{0, 0, 0}, {1, 0, 0}}), false);
    shape->animatePoints = true;
    OrvexTest::LogCapture log;
    m_Scene.RunFrame();
    m_Scene.RunFrame();
    // The message is read only when the check fails, which is when the log has an entry to index.
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    ExpectNear(PointOf(0, 0)->position, Vector3(5, 6, 7));
    ExpectNear(PointOf(0, 1)->position, Vector3(1, 0, 0));
}

// A loop of no length, or one of no number, gave the repeat and the ping-pong no number, and the
// tracks' points with it; a speed of no number or infinite made the clock no number for good. The
// points hold where they are, and the animation goes on once the setting is set back.
TEST_F(ShapeEditingTest, ALoopOfNoLengthOrASpeedOfNoNumberKeepsThePointsFinite) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // One setting at a time is made unusable. The loop values follow the names: 0 repeats, 1
    // clamps and 2 runs back and forth.
    struct Case {
        const char* name;
        int32_t loop;
        float length, speed;
    };
    const Case cases[] = {
        {"repeat over 0", 0, 0.0f, 1.0f},     {"ping-pong over 0", 2, 0.0f, 1.0f},   {"repeat over no number", 0, nan, 1.0f},
        {"clamp, no number speed", 1, 1.0f, nan}, {"repeat, infinite speed", 0, 1.0f, inf}, {"ping-pong, -infinite speed", 2, 1.0f, -inf},
    };
    for (const Case& c : cases) {
        // The shape is shared by all the cases, so its splines and animation settings are set
        // afresh each time; a value left by one case would otherwise carry over into the next.
        shape->splines->Clear();
        shape->AddSpline(Positions({{0, 0, 0}, {1, 0, 0}}), false);
        ScriptRef<Game::VectorCurve> curve = New<Game::VectorCurve>();
        curve->keys = ScriptArrayOf<float>::Create(2);
        (*curve->keys)[1] = 1.0f;
        curve->points = ScriptArrayOf<ScriptRef<Game::VectorCurvePoint>>::Create(2);
        for (int32_t i = 0; i < 2; ++i) {
            curve->points->Set(i, New<Game::VectorCurvePoint>());
            curve->points->Get(i)->position = Vector3(float(i), 0, 0);
        }
        curve->Rebuild();
        const ScriptRef<MeshKit::MeshDeformSpline> spline = shape->splines->get_Item(0);
        spline->tracks = New<System::List<ScriptRef<MeshDeformPointTrack>>>();
        ScriptRef<MeshDeformPointTrack> track = New<MeshDeformPointTrack>();
        track->curve = curve;
        track->handle = 1;
        spline->tracks->Add(track);
        shape->animatePoints = true;
        shape->animationLoop = c.loop;
        shape->animationLength = 1.0f;
        shape->animationSpeed = 1.0f;
        shape->animationTime = 0.25f;
        // A frame with good settings runs first, so the points already stand on the curve when the
        // bad setting arrives.
        m_Scene.RunFrame();
        shape->animationLength = c.length;
        shape->animationSpeed = c.speed;
        // The second frame starts from the clock the first one left, so a bad value that was kept
        // would show here.
        for (int frame = 0; frame < 2; ++frame) m_Scene.RunFrame();
        EXPECT_TRUE(std::isfinite(shape->animationTime)) << c.name;
        EXPECT_TRUE(std::isfinite(shape->animationPosition)) << c.name;
        EXPECT_TRUE(std::isfinite(PointOf(0, 0)->position.x)) << c.name;
        // The length is worked out from the points, so one coordinate of no number would spread
        // into it.
        EXPECT_TRUE(std::isfinite(spline->length)) << c.name;
        shape->animationLength = 1.0f;
        shape->animationSpeed = 1.0f;
        const float before = shape->animationTime;
        m_Scene.RunFrame();
        // The clock must move on from the value it held. If it had become no number, this
        // comparison would be false however many frames ran.
        EXPECT_GT(shape->animationTime, before) << c.name;
        // The point must be back on the curve at the current position, so the track is driving it
        // again and not merely holding it still.
        ExpectNear(PointOf(0, 0)->position, curve->EvaluatePoint(shape->animationPosition));
    }
}

}}  // namespace ::ORVEX_FILE_ID
