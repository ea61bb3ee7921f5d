// The easing library: every kind's ends, the drivers' step sequences, the Bezier and Catmull-Rom
// points, and the sequences' walks: each enumerator after the first starts afresh.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "Managed/Game/CounterSequence.h"
#include "Managed/Game/EasedPathSequence.h"
#include "Managed/Game/EaseSequence.h"
#include "Managed/Game/EasingCurves.h"
#include "Managed/Game/SceneMarker.h"
#include "Managed/Game/SplinePathSequence.h"
#include "Managed/Game/TimerSequence.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EasingCurves;
using Game::EasingKind;
using OrvexEngine::Vector3;

// The boxed values of one walk, given up after 1000.
template <class T> std::vector<T> WalkOf(const ScriptRef<System::Collections::IEnumerator>& walk) {
    // MoveNext is called before the size is tested, so an endless walk is advanced 1001 times and
    // its last value is dropped.
    std::vector<T> values;
    while (walk->MoveNext() && values.size() < 1000) values.push_back(Unbox<T>(walk->get_Current()));
    return values;
}
// The first call on a new sequence uses up the sequence itself, while later calls walk a copy.
// Tests that read GetState afterwards depend on this.
template <class T> std::vector<T> Walk(const ScriptRef<System::Collections::IEnumerable>& sequence) {
    return WalkOf<T>(sequence->GetEnumerator());
}

TEST(EasingCurves, EveryKindRunsFromStartToEndExceptTheExponentialOnesByAFractionOfTheDistance) {
    // A distance of 4096 makes the exponential misses 4096 / 1024 = 4 and 4096 / 2048 = 2, far
    // above the 1e-3 tolerance, so a wrong end cannot slip through.
    const float s = 10.0f, d = 1024.0f * 4;
    for (int32_t kind = 0; kind < Game::kEasingKindCount; ++kind) {
        ScriptRef<EasingCurves::EaseFunction> ease = EasingCurves::Ease(static_cast<EasingKind>(kind));
        ASSERT_TRUE(ease) << kind;
        float first = s, last = s + d;
        if (kind == int32_t(EasingKind::ExpoIn)) first = s + d / 1024;
        if (kind == int32_t(EasingKind::ExpoOut)) last = s + d - d / 1024;
        if (kind == int32_t(EasingKind::ExpoInOut)) first = s + d / 2048, last = s + d - d / 2048;
        // The arguments are start, distance, elapsed time and duration. The second is a distance,
        // not an end value, so the end is s + d.
        EXPECT_NEAR(ease->Invoke(s, d, 0.0f, 2.0f), first, 1e-3f) << kind;
        EXPECT_NEAR(ease->Invoke(s, d, 2.0f, 2.0f), last, 1e-3f) << kind;
        EXPECT_NEAR(ease->Invoke(s, d, 5.0f, 2.0f), last, 1e-3f) << kind;   // past the end holds there
    }
    // A kind outside the enum gives a null delegate and raises nothing, so a caller has to test
    // the result before invoking it.
    EXPECT_FALSE(EasingCurves::Ease(static_cast<EasingKind>(22)));
    EXPECT_FALSE(EasingCurves::Ease(static_cast<EasingKind>(-1)));
    // Progress is 0.5 / 2 = 0.25. In the first half the curve is 2 * 0.25 squared = 0.125, hence
    // 12.5 of 100.
    EXPECT_NEAR(EasingCurves::QuadInOut(0, 100, 0.5f, 2.0f), 12.5f, 1e-4f);
    // Halfway through, what remains is 0.5 cubed = 0.125 of the distance, hence 87.5.
    EXPECT_NEAR(EasingCurves::CubicOut(0, 100, 1.0f, 2.0f), 87.5f, 1e-4f);
}

TEST(EasingCurves, TheCounterYieldsUpToItsEndAndNothingFromAboveIt) {
    // The arguments are start, end and step, and the end is included when a step lands on it.
    // Equal start and end still yield one value; a start above the end yields none.
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(0, 10, 5)), (std::vector<float>{0, 5, 10}));
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(0, 0, 1)), std::vector<float>{0.0f});
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(1, 7, 3)), (std::vector<float>{1, 4, 7}));
    EXPECT_TRUE(Walk<float>(EasingCurves::NewCounter(11, 10, 5)).empty());
}

// A step past the 32-bit range wrapped round below the end, and the count went on for ever.
TEST(EasingCurves, ACounterEndingAtTheLargestIntegerEndsThere) {
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(top - 1, top, 1)).size(), 2u);   // as floats both read 2^31
    // The count yields top - 5 and top - 1. One more step of 4 would leave the 32-bit range, so it
    // has to stop there.
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(top - 5, top, 4)).size(), 2u);
}

TEST(EasingCurves, ASlicedEaseYieldsTwoMorePointsThanSlicesEndingAtTheEnd) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    // Two slices mean steps 0 to 3, at thirds of the way: point 1 is a third of (3, 6, 0) and
    // point 3 is the end itself.
    const std::vector<Vector3> points = Walk<Vector3>(EasingCurves::NewEaseSlices(ease, Vector3(0, 0, 0), Vector3(3, 6, 0), 2));
    ASSERT_EQ(points.size(), 4u);
    OrvexTest::ExpectNear(points[1], Vector3(1, 2, 0));
    OrvexTest::ExpectNear(points[3], Vector3(3, 6, 0));
}

ScriptRef<System::ArrayList> VectorNodes(std::initializer_list<Vector3> points) {
    ScriptRef<System::ArrayList> nodes = New<System::ArrayList>();
    // An ArrayList holds objects, so each point is boxed with its class. The paths unbox it again,
    // which is where a node of another type is caught.
    for (Vector3 p : points) nodes->Add(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector3>(), &p));
    return nodes;
}

using VectorToPoint = EasingCurves::NodeToPoint<Vector3>;
using TransformToPoint = EasingCurves::NodeToPoint<ScriptRef<OrvexEngine::Transform>>;

TEST(EasingCurves, AnEasedPathRunsFromTheFirstNodeToTheLastAndLeavesTheNodesAsGiven) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    // A path turns each node into a point through a delegate, so one walk serves both plain
    // vectors and transforms. The method is bound by its name, so renaming it breaks this at run
    // time and not at compile time.
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto nodes = VectorNodes({Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0)});
    // One slice gives three points, at 0, 0.5 and 1. The middle one weighs the nodes a quarter, a
    // half and a quarter: x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    const std::vector<Vector3> curve = Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, nodes, identity, 1));
    ASSERT_EQ(curve.size(), 3u);
    OrvexTest::ExpectNear(curve[0], Vector3(0, 0, 0));
    OrvexTest::ExpectNear(curve[1], Vector3(1, 1, 0));   // the quadratic's middle
    OrvexTest::ExpectNear(curve[2], Vector3(2, 0, 0));
    // The curve's working values must not be written back into the caller's list, or a second walk
    // would start from altered nodes.
    OrvexTest::ExpectNear(Unbox<Vector3>(nodes->get_Item(1)), Vector3(1, 2, 0));
    auto line = VectorNodes({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    // Zero slices still yield both ends.
    const std::vector<Vector3> straight = Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, line, identity, 0));
    ASSERT_EQ(straight.size(), 2u);
    OrvexTest::ExpectNear(straight[1], Vector3(4, 0, 0));
    // A path needs two nodes. With one it yields nothing, not even that node.
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, VectorNodes({Vector3(1, 1, 1)}), identity, 3)).empty());
    // The steps drive the path: a counter from 1 down to 0 is empty, so no point comes out
    // although the nodes are valid.
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewBezierDriven<Vector3>(ease, line, identity, 1.0f, EasingCurves::NewCounter(1, 0, 1))).empty());
}

TEST(EasingCurves, AnOpenSplineEndsOnItsLastNodeAndAClosedOneNeverEnds) {
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0);
    auto nodes = VectorNodes({a, b, c});
    // Three slices give four points a segment, the last on the segment's end node. Two segments
    // and the starting node make 2 * 4 + 1 = 9, which puts b at index 4 and c at index 8.
    const std::vector<Vector3> open = Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 3, false));
    ASSERT_EQ(open.size(), 9u);
    OrvexTest::ExpectNear(open[0], a);
    OrvexTest::ExpectNear(open[4], b);
    OrvexTest::ExpectNear(open[8], c);
    OrvexTest::ExpectNear(open[1], EasingCurves::CatmullRom(a, a, b, c, 1.0f, 4.0f));   // the open start repeats node 0
    // With zero slices each segment yields its end node alone, so the walk visits just the two
    // nodes.
    const std::vector<Vector3> pair = Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(VectorNodes({a, c}), identity, 0, false));
    ASSERT_EQ(pair.size(), 2u);
    OrvexTest::ExpectNear(pair[1], c);
    // At -1 a segment has no points at all. An open path may do that: it yields its first node,
    // runs through the segments and ends.
    EXPECT_EQ(Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, -1, false)).size(), 1u);
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(VectorNodes({a}), identity, 3, false)).empty());

    // slices + 1 points a segment: below 0, or past the largest integer, a closed path never yields again.
    for (int32_t slices : {-1, std::numeric_limits<int32_t>::max()})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { EasingCurves::NewCatmullRom<Vector3>(nodes, identity, slices, true); }),
                  "ArgumentOutOfRangeException")
            << slices;

    // One slice gives two points a segment, and closing the loop makes three segments, so a lap is
    // six points. Index 6 is node 0 again and index 7 repeats index 1.
    const std::vector<Vector3> closed = Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 1, true));
    ASSERT_EQ(closed.size(), 1000u);   // still going when the walk gave up
    OrvexTest::ExpectNear(closed[1], EasingCurves::CatmullRom(c, a, b, c, 1.0f, 2.0f));   // the first segment starts from the last node
    OrvexTest::ExpectNear(closed[6], a);   // back on node 0 after the closing segment
    OrvexTest::ExpectNear(closed[7], closed[1]);
}

TEST(EasingCurves, ANodeOfAnotherTypeRaisesInvalidCast) {
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto nodes = VectorNodes({Vector3(0, 0, 0)});
    nodes->Add(New<System::ArrayList>());
    // Nodes are cast as the walk reaches them and not when the path is made: the first step yields
    // node 0, and the second fails on the list placed after it.
    ScriptRef<System::Collections::IEnumerator> walk = EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 1, false)->GetEnumerator();
    EXPECT_TRUE(walk->MoveNext());
    EXPECT_THROW(walk->MoveNext(), ScriptException);
}

TEST(EasingCurves, PathsOverTransformsFollowATransformMovedBetweenSteps) {
    OrvexTest::BehaviourScene scene;
    auto position = BindStaticDelegate<TransformToPoint, EasingCurves>("TransformPosition");
    ScriptRef<System::ArrayList> nodes = New<System::ArrayList>();
    // After the loop this refers to the last node, the one at x = 3, which the steps below move
    // about.
    ScriptRef<OrvexEngine::Transform> moved;
    for (float x : {0.0f, 3.0f}) {
        moved = OrvexTest::StepPaths::Managed(scene.Make("Node"))->get_transform();
        moved->set_position(Vector3(x, 0, 0));
        nodes->Add(moved);
    }
    // With zero slices the second step lands on the last node itself, so its point shows directly
    // which position was read.
    ScriptRef<System::Collections::IEnumerator> spline =
        EasingCurves::NewCatmullRom<ScriptRef<OrvexEngine::Transform>>(nodes, position, 0, false)->GetEnumerator();
    ASSERT_TRUE(spline->MoveNext());
    // The node moves between two steps. The walk must read positions at each step; points gathered
    // at the start would still give x = 3.
    moved->set_position(Vector3(5, 1, 0));
    ASSERT_TRUE(spline->MoveNext());
    OrvexTest::ExpectNear(Unbox<Vector3>(spline->get_Current()), Vector3(5, 1, 0));

    auto ease = EasingCurves::Ease(EasingKind::Linear);
    ScriptRef<System::Collections::IEnumerator> eased =
        EasingCurves::NewBezierSlices<ScriptRef<OrvexEngine::Transform>>(ease, nodes, position, 0)->GetEnumerator();
    ASSERT_TRUE(eased->MoveNext());
    // The same check for the eased path: its end point has to come from the transform as it stands
    // at the second step.
    moved->set_position(Vector3(-2, 0, 0));
    ASSERT_TRUE(eased->MoveNext());
    OrvexTest::ExpectNear(Unbox<Vector3>(eased->get_Current()), Vector3(-2, 0, 0));
}

TEST(EasingCurves, ATimerYieldsZeroAndTheTimeAfterEachFrameUntilItReachesItsDuration) {
    OrvexTest::BehaviourScene scene;
    // The frames below last 0.4 s and a smaller maximum timestep would cut them short, so it is
    // raised for the test and put back afterwards.
    const float maximum = scene.time.GetMaximumTimestep();
    scene.time.SetMaximumTimestep(1.0f);
    for (int i = 0; i < 3; ++i) scene.RunFrame(24);   // 0.4 s at 60 refreshes a second, once past the nominal first frames
    // No frame runs while the timer is walked, so the delta time stays the same and each step adds
    // this value.
    const float frame = OrvexEngine::Time::get_deltaTime();
    ScriptRef<Game::TimerSequence> timer = EasingCurves::NewTimer(1.0f);
    // The steps are 0, 0.4, 0.8 and 1.2. The value that passes the duration of 1 is still yielded,
    // and the walk ends after it.
    const std::vector<float> steps = Walk<float>(timer);
    const std::vector<float> again = Walk<float>(timer);
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and would
    // carry the raised limit into later tests.
    scene.time.SetMaximumTimestep(maximum);
    ASSERT_NEAR(frame, 0.4f, 1e-3f);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[0], 0.0f);
    EXPECT_FLOAT_EQ(steps[1], frame);
    EXPECT_FLOAT_EQ(steps[3], frame * 3);
    EXPECT_EQ(again, steps);   // a second walk counts from 0 again
    // With a zero or negative duration not even the starting 0 is yielded.
    EXPECT_TRUE(Walk<float>(EasingCurves::NewTimer(0.0f)).empty());
    EXPECT_TRUE(Walk<float>(EasingCurves::NewTimer(-1.0f)).empty());
}

// The sequence is its own first enumerator (-2, then 0 once claimed, -1 at its end); every later
// request, typed or not, is a fresh copy that walks the same values from the saved arguments.
template <class S> void ExpectEveryWalkStartsAfresh(const ScriptRef<S>& sequence, size_t count) {
    using Item = typename S::ItemType;
    EXPECT_EQ(sequence->GetState(), -2);
    ScriptRef<System::Collections::Generic::IEnumerator<Item>> first = sequence->GetTypedEnumerator();
    // Compared by identity: the first request must hand out the very object the caller holds,
    // without making another.
    EXPECT_EQ(first.Object(), sequence.Object());
    EXPECT_EQ(sequence->GetState(), 0);
    const std::vector<Item> values = WalkOf<Item>(first);
    EXPECT_EQ(values.size(), count);
    EXPECT_EQ(sequence->GetState(), -1);
    // The first pass asks through the untyped call and the second through the typed one. By then
    // the sequence has been claimed and walked out, so both must give copies.
    for (int walk = 0; walk < 2; ++walk) {
        ScriptRef<System::Collections::IEnumerator> fresh = walk == 0 ? sequence->GetEnumerator() : sequence->GetTypedEnumerator();
        // The copy is cast back to the concrete sequence type because the enumerator interface
        // does not show the state.
        auto* copy = Orvex::Script::DowncastObject<S>(fresh.Object());
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, sequence.Get());
        EXPECT_EQ(copy->GetState(), 0);
        EXPECT_EQ(WalkOf<Item>(fresh), values);
        EXPECT_EQ(copy->GetState(), -1);
    }
    // Walking the copies must leave the original's finished state alone.
    EXPECT_EQ(sequence->GetState(), -1);
}

TEST(EasingCurves, EverySequenceHandsItselfOutFirstAndThenFreshCopiesThatWalkAfresh) {
    auto ease = EasingCurves::Ease(EasingKind::QuadIn);
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto nodes = VectorNodes({Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 1)});
    // The expected counts are 0, 5, 10 for the counter, slices + 2 = 4 for the eased walks, and 2
    // * 4 + 1 = 9 for the spline over three nodes.
    ExpectEveryWalkStartsAfresh(EasingCurves::NewCounter(0, 10, 5), 3);
    ExpectEveryWalkStartsAfresh(EasingCurves::NewEaseSlices(ease, Vector3(0, 0, 0), Vector3(3, 6, 0), 2), 4);
    ExpectEveryWalkStartsAfresh(EasingCurves::NewBezierSlices<Vector3>(ease, nodes, identity, 2), 4);
    ExpectEveryWalkStartsAfresh(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 3, false), 9);
    // Steps that are already walked out are asked for a fresh walk of their own.
    ScriptRef<Game::CounterSequence> steps = EasingCurves::NewCounter(0, 3, 1);
    // Using up the counter here means the driven ease below cannot have it as its first
    // enumerator. It has to request a new walk each time, and still gets the four steps 0 to 3.
    EXPECT_EQ(Walk<float>(steps).size(), 4u);
    ExpectEveryWalkStartsAfresh(EasingCurves::NewEaseDriven(ease, Vector3(0, 0, 0), Vector3(1, 1, 1), 3.0f, steps), 4);
}

TEST(EasingCurves, DisposingASequenceEndsItsWalkAndTheWalkOverItsStepsAndResetIsNotSupported) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto line = VectorNodes({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    // Each driven walk gets its own counter, so the states read later show which walk ended which
    // steps.
    ScriptRef<Game::CounterSequence> easeSteps = EasingCurves::NewCounter(0, 5, 1), pathSteps = EasingCurves::NewCounter(0, 5, 1);
    ScriptRef<Game::EaseSequence> eased = EasingCurves::NewEaseDriven(ease, Vector3(0, 0, 0), Vector3(5, 0, 0), 5.0f, easeSteps);
    ScriptRef<Game::EasedPathSequence<Vector3>> path = EasingCurves::NewBezierDriven<Vector3>(ease, line, identity, 5.0f, pathSteps);
    // A closed spline does not end by itself, so a MoveNext that returns false later can only come
    // from the disposal.
    ScriptRef<Game::SplinePathSequence<Vector3>> spline = EasingCurves::NewCatmullRom<Vector3>(line, identity, 1, true);
    ScriptRef<Game::TimerSequence> timer = EasingCurves::NewTimer(1.0f);
    // These are first requests, so each walk is the sequence object itself, and the states read on
    // eased, path, spline and timer are the states of these walks.
    const ScriptRef<System::Collections::IEnumerator> walks[] = {eased->GetEnumerator(), path->GetEnumerator(), spline->GetEnumerator(),
                                                                 timer->GetEnumerator()};
    for (const auto& walk : walks) {
        ASSERT_TRUE(walk->MoveNext());
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { walk->Reset(); }), "NotSupportedException");
    }
    // State 1 means paused after a yield. It is read after Reset has raised, so the refusal leaves
    // a walk where it stood. The counter shows it too, because the ease claimed the counter
    // itself.
    EXPECT_EQ(easeSteps->GetState(), 1);
    EXPECT_EQ(spline->GetState(), 1);   // after the first node
    eased->Dispose();
    path->Dispose();
    spline->Dispose();
    timer->Dispose();
    // Disposing the outer walk must dispose the steps it was pulling from, or the counter would
    // stay paused at 1.
    EXPECT_EQ(easeSteps->GetState(), -1);
    EXPECT_EQ(pathSteps->GetState(), -1);
    // A disposed walk reports its end quietly instead of raising.
    for (const auto& walk : walks) EXPECT_FALSE(walk->MoveNext());
    EXPECT_EQ(eased->GetState(), -1);
    EXPECT_EQ(path->GetState(), -1);
    EXPECT_EQ(spline->GetState(), -1);
    EXPECT_EQ(timer->GetState(), -1);
}

TEST(EasingCurves, AWalkEndsWhenItsStepsEndOrAStepFailsAndTheStepsGoWithIt) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto nodes = VectorNodes({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    // Two steps, 0 and 1, so the path is still under way when its second node is spoiled below.
    ScriptRef<Game::CounterSequence> steps = EasingCurves::NewCounter(0, 1, 1);
    ScriptRef<Game::EasedPathSequence<Vector3>> path = EasingCurves::NewBezierDriven<Vector3>(ease, nodes, identity, 1.0f, steps);
    ScriptRef<System::Collections::IEnumerator> walk = path->GetEnumerator();
    ASSERT_TRUE(walk->MoveNext());
    EXPECT_EQ(path->GetState(), 1);
    // The proper end node is kept so that it can be put back for the second half of the test.
    const ScriptRef<ScriptObject> end = nodes->get_Item(1);
    nodes->set_Item(1, New<System::ArrayList>());
    // Nodes are read again at each step, so the replaced one is met only now. The failure closes
    // the walk and its steps as disposal would, and a later MoveNext returns false without raising
    // again.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { walk->MoveNext(); }), "InvalidCastException");
    EXPECT_EQ(path->GetState(), -1);
    EXPECT_EQ(steps->GetState(), -1);
    EXPECT_FALSE(walk->MoveNext());

    nodes->set_Item(1, end);
    // The path has been claimed already, so this is a copy. It starts from the saved arguments and
    // is not touched by the failed walk.
    ScriptRef<System::Collections::IEnumerator> grown = path->GetEnumerator();
    ASSERT_TRUE(grown->MoveNext());
    // The room for control points follows from the two nodes present at the start of the walk.
    // Adding a third has to raise at the next step and not write past that room.
    nodes->Add(end);   // more nodes than the walk has control points for
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { grown->MoveNext(); }), "IndexOutOfRangeException");

    ScriptRef<Game::EaseSequence> eased = EasingCurves::NewEaseSlices(ease, Vector3(0, 0, 0), Vector3(1, 0, 0), 0);
    EXPECT_EQ(Walk<Vector3>(eased).size(), 2u);
    // Reaching the natural end finishes the steps as well. They are read through the saved
    // argument, since the caller never held this counter.
    EXPECT_EQ(Orvex::Script::DowncastObject<Game::CounterSequence>(eased->argSteps.Object())->GetState(), -1);
}

// The engine's scheduler steps a sequence's walk like any coroutine: once at the start, then a
// pull a frame, until it ends.
TEST(EasingCurves, ACoroutineStartedOnASequenceStepsEachFrameUntilItEnds) {
    OrvexTest::BehaviourScene scene;
    // A coroutine needs a component to run on; any script would do, and this one serves only as
    // the host.
    auto host = ScriptRef<Game::SceneMarker>::FromObject(scene.Add(scene.Make("Host"), Game::SceneMarker::StaticClass()).GetInstance());
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    ScriptRef<Game::EaseSequence> eased = EasingCurves::NewEase(ease, Vector3(0, 0, 0), Vector3(1, 0, 0), 0.5f);
    // Starting already pulls the first value, before a frame has run: hence state 1 and the start
    // point in the checks below.
    ASSERT_TRUE(host->StartCoroutine(eased->GetEnumerator()));
    EXPECT_EQ(eased->GetState(), 1);
    OrvexTest::ExpectNear(eased->current, Vector3(0, 0, 0));
    float x = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        scene.RunFrame();
        // Growth is strict only while the ease is running, so these ten frames have to fit within
        // its duration of 0.5. Once at the end, x would stand still.
        EXPECT_GT(eased->current.x, x) << frame;
        x = eased->current.x;
    }
    // The limit of 40 frames turns a walk that never ends into a failed check below instead of a
    // hang.
    for (int frame = 0; frame < 40 && eased->GetState() != -1; ++frame) scene.RunFrame();
    EXPECT_EQ(eased->GetState(), -1);
    // The last step may pass the duration, but the ease holds at its end, so the final point is
    // not overshot.
    OrvexTest::ExpectNear(eased->current, Vector3(1, 0, 0));
}

}}  // namespace ::ORVEX_FILE_ID
