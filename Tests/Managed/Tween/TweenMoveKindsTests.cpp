// The translate kinds toward a place, by an amount and along a path, and the face kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// Copies the points in list order into a script array, the form the waypoints key is given in. An
// empty list gives an array of length zero, which the test of too-short paths passes on purpose.
Value Points(std::initializer_list<Vector3> points) {
    auto array = ScriptArrayOf<Vector3>::Create(static_cast<int32_t>(points.size()));
    int32_t i = 0;
    for (Vector3 p : points) (*array)[i++] = p;
    return Value::FromObject(array.Object());
}

// Each test gets its own scene and log. The tweens are counted and stopped through static calls on
// TweenKit, not through the scene, so they are stopped after each test; a loop that leaves a tween
// unfinished also stops it before its next case.
class TweenMoveKindsTest : public testing::Test {
protected:
    void SetUp() override { SettleClock(m_Scene); }
    void TearDown() override { TweenKit::StopAll(); }
    // Sets the world position and hands back the transform, so a test can keep it and read where
    // the tween took the object.
    ScriptRef<Transform> Place(GameObject& object, Vector3 position) {
        ScriptRef<Transform> transform = Handle(object)->get_transform();
        transform->set_position(position);
        return transform;
    }
    // Tests read duration and vec3Values straight from the returned tween without running a frame
    // first, so the kind's preparation has to be done by the time this returns.
    ScriptRef<TweenKit> Begin(GameObject& target, ScriptString* kind, ScriptString* variant, const Table& given) {
        return BeginKind(m_Scene, target, kind, variant, given);
    }
    // Applies the tween at a chosen progress without waiting for frames. The value is progress
    // before the curve: the apply call eases it itself, which is how a progress of 0.8 under
    // BackOut can land past the end.
    void StepAt(const ScriptRef<TweenKit>& tween, float progress) {
        tween->progress = progress;
        tween->applyFn->Invoke();
    }
    // Runs frames until the target carries no tween. The limit of 600 frames keeps a tween that
    // never finishes from hanging the run; the method then returns quietly, and the caller's check
    // of the end position has to catch it.
    void RunOut(GameObject& target) {
        for (int i = 0; i < 600 && TweensOn(target)->GetLength() > 0; ++i) m_Scene.RunFrame();
    }
    OrvexTest::BehaviourScene m_Scene;
    // Gathers lines over the whole test, so a test that expects exactly one line per case clears
    // it at the top of its loop.
    OrvexTest::LogCapture m_Log;
};

// Only y is given, so x and z must stay at 1 and 3 while y goes from 2 to 5.
TEST_F(TweenMoveKindsTest, TowardOneAxisKeepsTheOthersAndAnOvershootEndsExactlyOnTheEnd) {
    GameObject& object = m_Scene.Make("mover");
    ScriptRef<Transform> transform = Place(object, Vector3(1, 2, 3));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"axisY", Box<float>(5)}, {"curve", Text("BackOut")}, {"duration", Box<float>(0.5f)}}));
    StepAt(tween, 0.8f);
    // The end is 5, so a larger y shows that the curve's overshoot reaches the transform and is
    // not clamped.
    EXPECT_GT(transform->get_position().y, 5.0f);
    // Takes the object back to its start before frames drive the tween to its real finish.
    StepAt(tween, 0.0f);
    RunOut(object);
    // Compared with == where other tests use ExpectNear: the finish has to set the end value
    // itself, not whatever the curve last gave.
    EXPECT_EQ(transform->get_position(), Vector3(1, 5, 3));
}

// The mark's world position (0, 3, 0) is used unconverted as the child's local end. With the
// parent at x = 10, converting it into the parent's space would give (-10, 3, 0) instead.
TEST_F(TweenMoveKindsTest, TowardALocalPlaceTakesTheOtherTransformsWorldPositionAsTheLocalEnd) {
    GameObject& parent = m_Scene.Make("parent");
    Place(parent, Vector3(10, 0, 0));
    GameObject& child = m_Scene.MakeChild("child", parent);
    GameObject& mark = m_Scene.Make("mark");
    Place(mark, Vector3(0, 3, 0));
    const ScriptRef<TweenKit> tween = Begin(child, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"place", Handle(mark)->get_transform()}, {"local", Box(true)}}));
    StepAt(tween, 1.0f);
    ExpectNear(Handle(child)->get_transform()->get_localPosition(), Vector3(0, 3, 0));
}

// No duration is given: a distance of 10 at 2 units per second must give 5 seconds.
TEST_F(TweenMoveKindsTest, ASpeedOverTheDistanceGivesTheDuration) {
    GameObject& object = m_Scene.Make("mover");
    Place(object, Vector3(0, 0, 0));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"place", Box(Vector3(0, 0, 10))}, {"unitsPerSecond", Box<float>(2)}}));
    EXPECT_FLOAT_EQ(tween->duration, 5.0f);
}

// A yaw of 90 turns the object's own +x to the world's -z. The same shift of (1, 0, 0) therefore
// ends at (0, 0, -1) in Self space and at (1, 0, 0) in World space.
TEST_F(TweenMoveKindsTest, AShiftInSelfSpaceFollowsTheObjectsOwnAxesAndInWorldSpaceTheWorldsAxes) {
    struct Case { const char* space; Vector3 end; };
    for (const Case& c : {Case{"Self", Vector3(0, 0, -1)}, Case{"World", Vector3(1, 0, 0)}}) {
        GameObject& object = m_Scene.Make(c.space);
        ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
        transform->set_eulerAngles(Vector3(0, 90, 0));
        Begin(object, Tween::Arg::translate(), Tween::Arg::relative(),
              MakeTable({{"amount", Box(Vector3(1, 0, 0))}, {"coordinateSpace", Text(c.space)}, {"curve", Text("Linear")},
                         {"duration", Box<float>(0.25f)}}));
        RunOut(object);
        ExpectNear(transform->get_position(), c.end);
    }
}

// With faceAlongPath the rotation is written during the move, so the shift must be measured
// against the axes held at the start; following the current axes would let each turn bend the rest
// of the move.
TEST_F(TweenMoveKindsTest, AShiftFacingItsEndStillMovesAlongTheStartingAxesWhileItTurns) {
    GameObject& object = m_Scene.Make("mover");
    ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
    Begin(object, Tween::Arg::translate(), Tween::Arg::additive(),
          MakeTable({{"amount", Box(Vector3(0, 0, 4))}, {"faceAlongPath", Box(true)}, {"curve", Text("Linear")},
                     {"duration", Box<float>(0.5f)}}));
    RunOut(object);
    ExpectNear(transform->get_position(), Vector3(0, 0, 4));
}

// The first waypoint is where the object already stands, so no joining point is added. The array
// holds the two points plus one control point beyond each end, four in all.
TEST_F(TweenMoveKindsTest, ATwoPointPathFromTheFirstPointIsAStraightLineAtEvenSpeed) {
    GameObject& object = m_Scene.Make("mover");
    ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0)})}, {"curve", Text("Linear")}}));
    ASSERT_EQ(tween->vec3Values->GetLength(), 4);
    // The end controls mirror the neighbouring point: 0 - 10 = -10 before the start and 10 + 10 =
    // 20 after the end. The four points are then evenly spaced, so the curve is straight and x is
    // 10 times the progress, 2.5 at 0.25.
    ExpectNear((*tween->vec3Values)[0], Vector3(-10, 0, 0));
    ExpectNear((*tween->vec3Values)[3], Vector3(20, 0, 0));
    for (float t : {0.25f, 0.5f, 0.9f}) {
        StepAt(tween, t);
        ExpectNear(transform->get_position(), Vector3(10 * t, 0, 0));
    }
}

// The object stands off the first waypoint, so its own position is joined on as the first path
// point: one joined point, two waypoints and two controls make five entries. Index 0 is a control,
// which puts the joined point at index 1.
TEST_F(TweenMoveKindsTest, APathStartsFromTheObjectUnlessToldNotTo) {
    GameObject& from = m_Scene.Make("from");
    Place(from, Vector3(0, 5, 0));
    const ScriptRef<TweenKit> joined = Begin(from, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0)})}}));
    ASSERT_EQ(joined->vec3Values->GetLength(), 5);
    ExpectNear((*joined->vec3Values)[1], Vector3(0, 5, 0));

    GameObject& jumper = m_Scene.Make("jumper");
    ScriptRef<Transform> transform = Place(jumper, Vector3(0, 5, 0));
    const ScriptRef<TweenKit> jumped = Begin(jumper, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0)})}, {"includeCurrentPosition", Box(false)}}));
    ASSERT_EQ(jumped->vec3Values->GetLength(), 4);
    // With includeCurrentPosition false nothing links the object to the path, so the first step at
    // progress 0 moves it from (0, 5, 0) straight onto the first waypoint.
    StepAt(jumped, 0);
    ExpectNear(transform->get_position(), Vector3(0, 0, 0));
}

// The path points fill entries 1 to 4, and entries 1 and 4 are the same place. The leading control
// must copy the point before the last, (10, 10, 0), and the trailing control the point after the
// first, (10, 0, 0). Both ends then have the same neighbours, and the loop passes its seam without
// a kink.
TEST_F(TweenMoveKindsTest, APathEndingWhereItStartsClosesWithMatchingTangents) {
    GameObject& object = m_Scene.Make("looper");
    Place(object, Vector3(0, 0, 0));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 0, 0)})}}));
    auto& c = *tween->vec3Values;
    ASSERT_EQ(c.GetLength(), 6);
    ExpectNear(c[0], c[3]);
    ExpectNear(c[5], c[2]);
}

TEST_F(TweenMoveKindsTest, LookingAheadNearTheEndOfAPathLooksAtItsEnd) {
    GameObject& object = m_Scene.Make("mover");
    Place(object, Vector3(0, 0, 0));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
        MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)})}, {"faceAlongPath", Box(true)},
                   {"lookAheadFraction", Box<float>(0.05f)}, {"curve", Text("Linear")}}));
    // 0.97 plus the look-ahead of 0.05 is 1.02, which must be held to 1. The resulting look point
    // is stored in the tween's own table under "lookat", where the test reads it.
    StepAt(tween, 0.97f);
    ExpectNear(Unbox<Vector3>(At(tween->args, "lookat")), Vector3(10, 0, 10));
}

// The exponential curves stop short of their end value at progress 1: a path under the library's
// default curve ended before its last point and looked back at a point behind it.
TEST_F(TweenMoveKindsTest, APathEndsOnItsLastPointAndLooksAtItWhateverTheCurve) {
    for (const char* curve : {"ExponentialOut", "ExponentialInOut", "Linear"}) {
        SCOPED_TRACE(curve);
        GameObject& object = m_Scene.Make("mover");
        ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
        const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
            MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)})}, {"faceAlongPath", Box(true)},
                       {"curve", Text(curve)}, {"duration", Box<float>(0.2f)}}));
        // No lookAheadFraction is given, so the default must already carry 0.99 to the end. Easing
        // that end would miss the last point: the usual exponential form 1 - 2^(-10t) gives only
        // about 0.999 at t = 1.
        StepAt(tween, 0.99f);
        ExpectNear(Unbox<Vector3>(At(tween->args, "lookat")), Vector3(10, 0, 10));
        RunOut(object);
        ExpectNear(transform->get_position(), Vector3(10, 0, 10));
    }
}

// A curve of no number outside 0 to 1 (the circular ones) met a look-ahead that reached back past
// the start, or a look-ahead of no number: the look point stored in the tween's table was no number.
TEST_F(TweenMoveKindsTest, ALookAheadOutsideThePathLooksAtAPointOnIt) {
    struct Case { const char* curve; float ahead; float progress; Vector3 expected; };
    // The sum of progress and look-ahead is held to the path before it is eased: 0.5 - 3 = -2.5
    // gives the first point and 0.8 + 0.5 = 1.3 the last. Easing -2.5 with a circular curve would
    // take the root of a negative number, 1 - 6.25. A look-ahead of NAN counts as the start of the
    // path.
    for (const Case& c : {Case{"CircularIn", -3, 0.5f, Vector3(0, 0, 0)}, Case{"CircularOut", -3, 0.5f, Vector3(0, 0, 0)},
                          Case{"CircularInOut", -2, 0.2f, Vector3(0, 0, 0)}, Case{"CircularIn", NAN, 0.5f, Vector3(0, 0, 0)},
                          Case{"CircularOut", 0.5f, 0.8f, Vector3(10, 0, 10)}}) {
        GameObject& object = m_Scene.Make("mover");
        Place(object, Vector3(0, 0, 0));
        const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
            MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)})}, {"faceAlongPath", Box(true)},
                       {"lookAheadFraction", Box<float>(c.ahead)}, {"curve", Text(c.curve)}}));
        StepAt(tween, c.progress);
        ExpectNear(Unbox<Vector3>(At(tween->args, "lookat")), c.expected);
        // The step only stores the look point; a whole frame lets the late update turn the object
        // toward it, where a point of no number would spread into the angles.
        m_Scene.RunFrame();
        const Vector3 angles = Handle(object)->get_transform()->get_eulerAngles();
        EXPECT_TRUE(std::isfinite(angles.x) && std::isfinite(angles.y) && std::isfinite(angles.z)) << c.curve << " " << c.ahead;
        TweenKit::StopAll();
    }
}

// The step reads the look-ahead keys again each frame; a wrong type fails once, when the tween
// begins, and the tween never steps.
TEST_F(TweenMoveKindsTest, AWrongTypedLookAheadStopsThePathsPreparationWithOneCastError) {
    GameObject& object = m_Scene.Make("mover");
    ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
    // Made before the tween begins, because the cast error is expected during the begin itself.
    OrvexTest::ConsoleCapture console;
    Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
          MakeTable({{"waypoints", Points({Vector3(0, 0, 0), Vector3(10, 0, 0)})}, {"faceAlongPath", Box(true)},
                     {"lookAheadFraction", Text("far")}}));
    // Several frames are run so that an error raised on each of them would show up as a second
    // match in the text below.
    for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
    const std::string text = console.Text();
    const size_t first = text.find("InvalidCastException");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("InvalidCastException", first + 1), std::string::npos) << text;
    EXPECT_EQ(transform->get_position(), Vector3(0, 0, 0));
}

// The late update reads the facing keys every frame; a wrong type fails once, when the tween
// begins, and the tween never steps.
TEST_F(TweenMoveKindsTest, AWrongTypedFacingKeyStopsAFacingMoveWithOneCastError) {
    struct Case { const char* key; Value wrong; };
    // Each case spoils one facing key and leaves the others out, so every key must be checked when
    // the tween begins. The capture is made anew in the loop, which keeps the count of one error
    // per key.
    for (const Case& c : {Case{"upAxis", Text("up")}, Case{"onlyAxis", Box<float>(1)}, Case{"faceDuration", Text("long")}}) {
        GameObject& object = m_Scene.Make("mover");
        ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
        OrvexTest::ConsoleCapture console;
        Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(),
              MakeTable({{"place", Box(Vector3(10, 0, 0))}, {"faceAlongPath", Box(true)}, {c.key, c.wrong}}));
        for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
        const std::string text = console.Text();
        const size_t first = text.find("InvalidCastException");
        ASSERT_NE(first, std::string::npos) << c.key << text;
        EXPECT_EQ(text.find("InvalidCastException", first + 1), std::string::npos) << c.key << text;
        EXPECT_EQ(transform->get_position(), Vector3(0, 0, 0)) << c.key;
        TweenKit::StopAll();
    }
}

// The points given are what counts: a single waypoint is refused even though the object's own
// position could have been joined to it. That waypoint lies away from the object, so a jump onto
// it would show.
TEST_F(TweenMoveKindsTest, APathOfFewerThanTwoPointsIsRemovedWithOneErrorAndMovesNothing) {
    for (auto points : {Points({}), Points({Vector3(4, 4, 4)})}) {
        m_Log.Clear();
        GameObject& object = m_Scene.Make("mover");
        ScriptRef<Transform> transform = Place(object, Vector3(1, 1, 1));
        Begin(object, Tween::Arg::translate(), Tween::Arg::toValue(), MakeTable({{"waypoints", points}}));
        // The tween must be out of the count as soon as the begin returns; the object's own list
        // of tweens is checked only after a frame has passed.
        EXPECT_EQ(TweenKit::CountAll(), 0);
        m_Scene.RunFrame();
        EXPECT_EQ(TweensOn(object)->GetLength(), 0);
        ASSERT_EQ(m_Log.Get().size(), 1u);
        EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
        EXPECT_EQ(transform->get_position(), Vector3(1, 1, 1));
    }
}

// A path of transforms is read when it begins: a transform destroyed while the tween waited its
// delay, or one missing from the table, raised there, and the tween stood registered, never to run.
TEST_F(TweenMoveKindsTest, APathWithATransformGoneByItsBeginIsRemovedWithOneErrorAndMovesNothing) {
    for (const bool destroyed : {true, false}) {
        SCOPED_TRACE(destroyed ? "destroyed in the delay" : "missing");
        m_Log.Clear();
        GameObject& object = m_Scene.Make("mover");
        ScriptRef<Transform> transform = Place(object, Vector3(1, 1, 1));
        GameObject& mark = m_Scene.Make("mark");
        auto nodes = ScriptArrayOf<ScriptRef<Transform>>::Create(2);
        nodes->Set(0, Place(m_Scene.Make("first"), Vector3(5, 0, 0)));
        // In the missing case the second slot is never filled, so the path has the right length
        // but no transform in it.
        if (destroyed) nodes->Set(1, Place(mark, Vector3(10, 0, 0)));
        OrvexTest::ConsoleCapture console;
        // Started through TweenFromTransformArgs with a delay, so that time passes between handing
        // over the table and reading the transforms. The mark is destroyed in that gap, and the
        // frames below have to outlast the delay.
        TweenKit::TweenFromTransformArgs(Handle(object), MakeTable({{"waypoints", Value::FromObject(nodes.Object())},
                                                                     {"startDelay", Box<float>(0.1f)}}));
        if (destroyed) OrvexEngine::Object::Destroy(Handle(mark));
        for (int i = 0; i < 30; ++i) m_Scene.RunFrame();
        // The bad path must be reported as one logged error, not as an exception that cuts the
        // begin short before the tween is removed.
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        EXPECT_EQ(TweensOn(object)->GetLength(), 0);
        EXPECT_EQ(TweenKit::CountAll(), 0);
        ASSERT_EQ(m_Log.Get().size(), 1u);
        EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
        EXPECT_EQ(transform->get_position(), Vector3(1, 1, 1));
    }
}

// The end yaw is stored unwrapped so that plain interpolation goes the short way: from 350 to a
// target at 10 it is 370, and from 10 to a target at 350 it is -10, a turn of 20 degrees each
// time.
TEST_F(TweenMoveKindsTest, AFaceTurnTakesTheShorterWayRound) {
    struct Case { float startYaw; Vector3 target; float endYaw; };
    // Yaw 10 looks toward +x tilted slightly from +z; yaw 350 the mirror of it.
    const float s = std::sin(10 * float(M_PI) / 180), c = std::cos(10 * float(M_PI) / 180);
    for (const Case& k : {Case{350, Vector3(s, 0, c), 370}, Case{10, Vector3(-s, 0, c), -10}}) {
        GameObject& object = m_Scene.Make("turner");
        ScriptRef<Transform> transform = Place(object, Vector3(0, 0, 0));
        transform->set_eulerAngles(Vector3(0, k.startYaw, 0));
        const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::face(), Tween::Arg::toValue(),
                                                MakeTable({{"lookAt", Box(k.target)}, {"curve", Text("Linear")}}));
        EXPECT_NEAR((*tween->vec3Values)[1].y, k.endYaw, 1e-3f);
        StepAt(tween, 0.5f);
        // Halfway is 360 in the first case and 0 in the second, and both fold to 0. Going the long
        // way round would pass 180 here.
        EXPECT_NEAR(std::fmod(transform->get_eulerAngles().y + 360, 360), 0, 1e-3f);
        TweenKit::StopAll();
    }
}

// Looking from the origin at (5, 5, 0) takes a yaw of 90 and an upward pitch of 45 degrees. With
// the turn limited to y, the pitch must stay at its starting 0. The axis name is given in lower
// case and must still be matched.
TEST_F(TweenMoveKindsTest, AFaceTurnOnOneAxisKeepsTheOtherAngles) {
    GameObject& object = m_Scene.Make("turner");
    Place(object, Vector3(0, 0, 0));
    const ScriptRef<TweenKit> tween = Begin(object, Tween::Arg::face(), Tween::Arg::toValue(),
        MakeTable({{"lookAt", Box(Vector3(5, 5, 0))}, {"onlyAxis", Text("axisy")}}));
    const Vector3 end = (*tween->vec3Values)[1];
    EXPECT_NEAR(end.x, 0, 1e-4f);
    EXPECT_NEAR(end.y, 90, 1e-3f);
    EXPECT_NEAR(end.z, 0, 1e-4f);
}

// With nothing to look at, the tween is dropped while it begins: the count and the log are checked
// without running a frame.
TEST_F(TweenMoveKindsTest, AFaceTweenWithoutALookTargetIsRemovedWithOneError) {
    GameObject& object = m_Scene.Make("turner");
    Begin(object, Tween::Arg::face(), Tween::Arg::toValue(), MakeTable({}));
    EXPECT_EQ(TweenKit::CountAll(), 0);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
}

}}  // namespace ::ORVEX_FILE_ID
