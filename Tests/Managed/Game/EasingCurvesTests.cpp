// The easing library: every kind's ends, the drivers' step sequences, and the Bezier and
// Catmull-Rom points.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/EasingCurves.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Tests/Managed/Game/VectorExpect.h"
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

TEST(EasingCurves, TheCounterYieldsItsStartOnceAndStopsAboveItsEnd) {
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(0, 0, 1)), std::vector<float>{0.0f});
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(1, 7, 3)), (std::vector<float>{1, 4, 7}));
    EXPECT_EQ(Walk<float>(EasingCurves::NewCounter(5, 2, 1)), std::vector<float>{5.0f});
}

TEST(EasingCurves, ASlicedEaseYieldsTwoMorePointsThanSlicesEndingAtTheEnd) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    const std::vector<Vector3> points = Walk<Vector3>(EasingCurves::NewEaseSlices(ease, Vector3(0, 0, 0), Vector3(3, 6, 0), 2));
    ASSERT_EQ(points.size(), 4u);
    OrvexTest::ExpectNear(points[1], Vector3(1, 2, 0));
    OrvexTest::ExpectNear(points[3], Vector3(3, 6, 0));
}

TEST(EasingCurves, BezierAndCatmullRomPassTheirEnds) {
    auto ease = EasingCurves::Ease(EasingKind::Linear);
    auto nodes = EasingCurves::Points::Create(3);
    (*nodes)[0] = Vector3(0, 0, 0);
    (*nodes)[1] = Vector3(1, 2, 0);
    (*nodes)[2] = Vector3(2, 0, 0);
    const std::vector<Vector3> curve = Walk<Vector3>(EasingCurves::NewBezierSlices(ease, nodes, 1));
    ASSERT_EQ(curve.size(), 3u);
    OrvexTest::ExpectNear(curve[0], Vector3(0, 0, 0));
    OrvexTest::ExpectNear(curve[1], Vector3(1, 1, 0));   // the quadratic's middle
    OrvexTest::ExpectNear(curve[2], Vector3(2, 0, 0));
    OrvexTest::ExpectNear((*nodes)[1], Vector3(1, 2, 0));   // the generator reduces a copy
    const Vector3 a(-1, 0, 0), b(0, 0, 0), c(1, 1, 0), e(2, 1, 0);
    OrvexTest::ExpectNear(EasingCurves::CatmullRom(a, b, c, e, 0.0f, 1.0f), b);
    OrvexTest::ExpectNear(EasingCurves::CatmullRom(a, b, c, e, 1.0f, 1.0f), c);
    const std::vector<Vector3> spline = Walk<Vector3>(EasingCurves::NewCatmullRom(nodes, 4, false));
    ASSERT_EQ(spline.size(), 9u);
    OrvexTest::ExpectNear(spline[4], Vector3(1, 2, 0));
    OrvexTest::ExpectNear(spline.back(), Vector3(2, 0, 0));
    const std::vector<Vector3> closed = Walk<Vector3>(EasingCurves::NewCatmullRom(nodes, 4, true));
    ASSERT_EQ(closed.size(), 13u);
    OrvexTest::ExpectNear(closed.back(), Vector3(0, 0, 0));
}

TEST(EasingCurves, ATimerOfNoDurationYieldsZeroThenTheFirstFrameTime) {
    OrvexTest::BehaviourScene scene;
    scene.RunFrame(2);
    const float frame = OrvexEngine::Time::get_deltaTime();
    ASSERT_GT(frame, 0.0f);
    EXPECT_EQ(Walk<float>(EasingCurves::NewTimer(0.0f)), (std::vector<float>{0.0f, frame}));
    const std::vector<float> steps = Walk<float>(EasingCurves::NewTimer(frame * 2.5f));
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_GE(steps.back(), frame * 2.5f);
}

}}  // namespace ::ORVEX_FILE_ID
