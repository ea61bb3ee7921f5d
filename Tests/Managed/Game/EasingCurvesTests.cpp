// The easing library: every kind's ends, the drivers' step sequences, and the Bezier and
// Catmull-Rom points.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/EasingCurves.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::EasingCurves;
using Game::EasingKind;
using OrvexEngine::Vector3;

template <class T> std::vector<T> Walk(Enumerator sequence) {
    ScriptRef<System::Collections::IEnumerator> walk(sequence.TakeObject());
    std::vector<T> values;
    while (walk->MoveNext() && values.size() < 1000) values.push_back(Unbox<T>(walk->get_Current()));
    return values;
}

TEST(EasingCurves, EveryKindRunsFromStartToEndExceptTheExponentialOnesByAFractionOfTheDistance) {
    const float s = 10.0f, d = 1024.0f * 4;
    for (int32_t kind = 0; kind < Game::kEasingKindCount; ++kind) {
        ScriptRef<EasingCurves::EaseFunction> ease = EasingCurves::Ease(static_cast<EasingKind>(kind));
        ASSERT_TRUE(ease) << kind;
        float first = s, last = s + d;
        if (kind == int32_t(EasingKind::ExpoIn)) first = s + d / 1024;
        if (kind == int32_t(EasingKind::ExpoOut)) last = s + d - d / 1024;
        if (kind == int32_t(EasingKind::ExpoInOut)) first = s + d / 2048, last = s + d - d / 2048;
        EXPECT_NEAR(ease->Invoke(s, d, 0.0f, 2.0f), first, 1e-3f) << kind;
        EXPECT_NEAR(ease->Invoke(s, d, 2.0f, 2.0f), last, 1e-3f) << kind;
        EXPECT_NEAR(ease->Invoke(s, d, 5.0f, 2.0f), last, 1e-3f) << kind;   // past the end holds there
    }
    EXPECT_FALSE(EasingCurves::Ease(static_cast<EasingKind>(22)));
    EXPECT_FALSE(EasingCurves::Ease(static_cast<EasingKind>(-1)));
    EXPECT_NEAR(EasingCurves::QuadInOut(0, 100, 0.5f, 2.0f), 12.5f, 1e-4f);
    EXPECT_NEAR(EasingCurves::CubicOut(0, 100, 1.0f, 2.0f), 87.5f, 1e-4f);
}

TEST(EasingCurves, TheCounterYieldsUpToItsEndAndNothingFromAboveIt) {
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(0, 10, 5)), (std::vector<float>{0, 5, 10}));
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(0, 0, 1)), std::vector<float>{0.0f});
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(1, 7, 3)), (std::vector<float>{1, 4, 7}));
    EXPECT_TRUE(Walk<float>(EasingCurves::NewCounter(11, 10, 5)).empty());
}

TEST(EasingCurves, ASlicedEaseYieldsTwoMorePointsThanSlicesEndingAtTheEnd) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    const std::vector<Vector3> points = Walk<Vector3>(EasingCurves::NewEaseSlices(ease, Vector3(0, 0, 0), Vector3(3, 6, 0), 2));
    ASSERT_EQ(points.size(), 4u);
    OrvexTest::ExpectNear(points[1], Vector3(1, 2, 0));
    OrvexTest::ExpectNear(points[3], Vector3(3, 6, 0));
}

ScriptRef<System::ArrayList> VectorNodes(std::initializer_list<Vector3> points) {
    ScriptRef<System::ArrayList> nodes = New<System::ArrayList>();
    for (Vector3 p : points) nodes->Add(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<Vector3>(), &p));
    return nodes;
}

using VectorToPoint = EasingCurves::NodeToPoint<Vector3>;
using TransformToPoint = EasingCurves::NodeToPoint<ScriptRef<OrvexEngine::Transform>>;

TEST(EasingCurves, AnEasedPathRunsFromTheFirstNodeToTheLastAndLeavesTheNodesAsGiven) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    auto nodes = VectorNodes({Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0)});
    const std::vector<Vector3> curve = Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, nodes, identity, 1));
    ASSERT_EQ(curve.size(), 3u);
    OrvexTest::ExpectNear(curve[0], Vector3(0, 0, 0));
    OrvexTest::ExpectNear(curve[1], Vector3(1, 1, 0));   // the quadratic's middle
    OrvexTest::ExpectNear(curve[2], Vector3(2, 0, 0));
    OrvexTest::ExpectNear(Unbox<Vector3>(nodes->get_Item(1)), Vector3(1, 2, 0));
    auto line = VectorNodes({Vector3(0, 0, 0), Vector3(4, 0, 0)});
    const std::vector<Vector3> straight = Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, line, identity, 0));
    ASSERT_EQ(straight.size(), 2u);
    OrvexTest::ExpectNear(straight[1], Vector3(4, 0, 0));
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewBezierSlices<Vector3>(ease, VectorNodes({Vector3(1, 1, 1)}), identity, 3)).empty());
    auto noSteps = ScriptRef<System::Collections::IEnumerator>(EasingCurves::NewCounter(1, 0, 1).TakeObject());
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewBezierDriven<Vector3>(ease, line, identity, 1.0f, noSteps)).empty());
}

TEST(EasingCurves, AnOpenSplineEndsOnItsLastNodeAndAClosedOneNeverEnds) {
    auto identity = BindStaticDelegate<VectorToPoint, EasingCurves>("Identity");
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0);
    auto nodes = VectorNodes({a, b, c});
    const std::vector<Vector3> open = Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 3, false));
    ASSERT_EQ(open.size(), 9u);
    OrvexTest::ExpectNear(open[0], a);
    OrvexTest::ExpectNear(open[4], b);
    OrvexTest::ExpectNear(open[8], c);
    OrvexTest::ExpectNear(open[1], EasingCurves::CatmullRom(a, a, b, c, 1.0f, 4.0f));   // the open start repeats node 0
    const std::vector<Vector3> pair = Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(VectorNodes({a, c}), identity, 0, false));
    ASSERT_EQ(pair.size(), 2u);
    OrvexTest::ExpectNear(pair[1], c);
    EXPECT_EQ(Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, -1, false)).size(), 1u);
    EXPECT_TRUE(Walk<Vector3>(EasingCurves::NewCatmullRom<Vector3>(VectorNodes({a}), identity, 3, false)).empty());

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
    ScriptRef<System::Collections::IEnumerator> walk(EasingCurves::NewCatmullRom<Vector3>(nodes, identity, 1, false).TakeObject());
    EXPECT_TRUE(walk->MoveNext());
    EXPECT_THROW(walk->MoveNext(), ScriptException);
}

TEST(EasingCurves, PathsOverTransformsFollowATransformMovedBetweenSteps) {
    OrvexTest::BehaviourScene scene;
    auto position = BindStaticDelegate<TransformToPoint, EasingCurves>("TransformPosition");
    ScriptRef<System::ArrayList> nodes = New<System::ArrayList>();
    ScriptRef<OrvexEngine::Transform> moved;
    for (float x : {0.0f, 3.0f}) {
        moved = OrvexTest::StepPaths::Managed(scene.Make("Node"))->get_transform();
        moved->set_position(Vector3(x, 0, 0));
        nodes->Add(moved);
    }
    ScriptRef<System::Collections::IEnumerator> spline(EasingCurves::NewCatmullRom<ScriptRef<OrvexEngine::Transform>>(nodes, position, 0, false).TakeObject());
    ASSERT_TRUE(spline->MoveNext());
    moved->set_position(Vector3(5, 1, 0));
    ASSERT_TRUE(spline->MoveNext());
    OrvexTest::ExpectNear(Unbox<Vector3>(spline->get_Current()), Vector3(5, 1, 0));

    auto ease = EasingCurves::Ease(EasingKind::Linear);
    ScriptRef<System::Collections::IEnumerator> eased(EasingCurves::NewBezierSlices<ScriptRef<OrvexEngine::Transform>>(ease, nodes, position, 0).TakeObject());
    ASSERT_TRUE(eased->MoveNext());
    moved->set_position(Vector3(-2, 0, 0));
    ASSERT_TRUE(eased->MoveNext());
    OrvexTest::ExpectNear(Unbox<Vector3>(eased->get_Current()), Vector3(-2, 0, 0));
}

TEST(EasingCurves, ATimerYieldsZeroAndTheTimeAfterEachFrameUntilItReachesItsDuration) {
    OrvexTest::BehaviourScene scene;
    const float maximum = scene.time.GetMaximumTimestep();
    scene.time.SetMaximumTimestep(1.0f);
    for (int i = 0; i < 3; ++i) scene.RunFrame(24);   // 0.4 s at 60 refreshes a second, once past the nominal first frames
    const float frame = OrvexEngine::Time::get_deltaTime();
    const std::vector<float> steps = Walk<float>(EasingCurves::NewTimer(1.0f));
    scene.time.SetMaximumTimestep(maximum);
    ASSERT_NEAR(frame, 0.4f, 1e-3f);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[0], 0.0f);
    EXPECT_FLOAT_EQ(steps[1], frame);
    EXPECT_FLOAT_EQ(steps[3], frame * 3);
    EXPECT_TRUE(Walk<float>(EasingCurves::NewTimer(0.0f)).empty());
    EXPECT_TRUE(Walk<float>(EasingCurves::NewTimer(-1.0f)).empty());
}

}}  // namespace ::ORVEX_FILE_ID
