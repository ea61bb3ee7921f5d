// The resize, spin, jitter and impulse kinds on a scene object, through their builders.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// Runs the resize, spin, jitter and impulse builders on a scene object without a rigid body, and
// checks the end values they prepare and the pose they leave. A test launches with a table of
// named arguments, and Begun runs the frame that prepares the tween and returns it. From there a
// test either runs more frames, or sets progress by hand and calls one step method to hit an exact
// point of the motion. Comparisons with a tolerance of 0 ask for the exact value. StopAll
// separates the cases that share a scene.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Degrees from the first to the second, the short way (-180 to 180).
float TurnBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

class TransformKinds : public testing::Test {
protected:
    // The scene is a member and is destroyed after this, so the tweens stop while their objects
    // are still there.
    void TearDown() override { TweenKit::StopAll(); }

    ScriptRef<Transform> MakeObject() { return Handle(m_Scene.Make("target"))->get_transform(); }
    // The tween on the object once it has begun: prepared, and stepped once at progress 0.
    ScriptRef<TweenKit> Begun(const ScriptRef<Transform>& transform) {
        m_Scene.RunFrame();
        ScriptRef<ScriptArrayOf<ScriptRef<TweenKit>>> tweens = transform->get_gameObject()->GetComponents<TweenKit>();
        // A fatal assertion cannot be used in a function that returns a value, so a missing tween
        // is reported here and returned as null, which the caller can assert on.
        EXPECT_EQ(tweens->GetLength(), 1);
        return tweens->GetLength() > 0 ? tweens->Get(0) : nullptr;
    }
    // Runs whole frames until the scene's time has moved on by the given seconds. The small margin
    // keeps rounding in the summed frame times from adding an extra frame.
    void RunFor(float seconds) {
        const double until = m_Scene.time.GetCurTime() + seconds;
        while (m_Scene.time.GetCurTime() < until - 1e-6) m_Scene.RunFrame();
    }
    // For the spin and resize kinds index 1 holds the value the tween ends at.
    static Vector3 End(const ScriptRef<TweenKit>& tween) { return (*tween->vec3Values)[1]; }

    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(TransformKinds, ASpinToAnAngleTakesTheShorterWayWithOneCorrectionAtMost) {
    struct Case { float start, target, end; };
    // A difference of more than half a turn is corrected by 360 once. From 350 to 10 it is -340,
    // so the end becomes 370, and from 10 to 350 the end becomes -10. Exactly 180 either way is
    // left alone and keeps its sign. From 0 to 720 a single correction gives 360, so one full turn
    // remains.
    const Case cases[] = {{350, 10, 370}, {10, 350, -10}, {0, 180, 180}, {0, -180, -180}, {0, 720, 360}};
    for (const Case& c : cases) {
        const ScriptRef<Transform> transform = MakeObject();
        transform->set_eulerAngles(Vector3(0, c.start, 0));
        TweenKit::SpinToward(transform->get_gameObject(), MakeTable({{"orientation", Box(Vector3(0, c.target, 0))}}));
        const ScriptRef<TweenKit> tween = Begun(transform);
        ASSERT_TRUE(tween);
        // The end value may lie outside 0 to 360. It is kept so on purpose of the interpolation,
        // which has to run from 350 up to 370 and not down to 10.
        EXPECT_NEAR(End(tween).y, c.end, 1e-3f) << c.start << " to " << c.target;
        TweenKit::StopAll();
    }
}

TEST_F(TransformKinds, ASpinFrom350To10TurnsTwentyDegreesForward) {
    const ScriptRef<Transform> transform = MakeObject();
    transform->set_eulerAngles(Vector3(0, 350, 0));
    TweenKit::SpinToward(transform->get_gameObject(), MakeTable({{"orientation", Box(Vector3(0, 10, 0))}, {"curve", Text("linear")}}));
    Begun(transform);
    float previous = transform->get_eulerAngles().y, turned = 0;
    for (int frame = 0; frame < 80; ++frame) {
        m_Scene.RunFrame();
        const float now = transform->get_eulerAngles().y;
        // Taking the short way between frames lets the angle cross zero: from 359 to 1 counts as 2
        // degrees, not -358.
        const float step = TurnBetween(previous, now);
        // No frame may turn backwards, apart from rounding.
        EXPECT_GE(step, -1e-3f);
        turned += step;
        previous = now;
    }
    EXPECT_NEAR(turned, 20.0f, 1e-2f);
    EXPECT_NEAR(transform->get_eulerAngles().y, 10.0f, 1e-2f);
}

TEST_F(TransformKinds, ARelativeSpinOfOneTurnReallyTurnsOnceAndEndsWhereItBegan) {
    const ScriptRef<Transform> transform = MakeObject();
    transform->set_eulerAngles(Vector3(0, 30, 0));
    // The amount is in full turns, so 1 stands for 360 degrees.
    TweenKit::SpinRelative(transform->get_gameObject(), MakeTable({{"amount", Box(Vector3(0, 1, 0))}, {"curve", Text("linear")}}));
    Begun(transform);
    float previous = transform->get_eulerAngles().y, turned = 0;
    for (int frame = 0; frame < 80; ++frame) {
        m_Scene.RunFrame();
        const float now = transform->get_eulerAngles().y;
        // Start and end angles are the same, so the final pose cannot show that anything turned.
        // The sum over the frames can, as long as no single frame turns by more than 180 degrees.
        turned += TurnBetween(previous, now);
        previous = now;
    }
    // Wider than the check on the final angle, because the rounding of every frame adds up here.
    EXPECT_NEAR(turned, 360.0f, 0.1f);
    EXPECT_NEAR(TurnBetween(30, transform->get_eulerAngles().y), 0.0f, 1e-2f);
}

TEST_F(TransformKinds, ARelativeResizeWithOnlyTheYAxisDoublesTheHeight) {
    const ScriptRef<Transform> transform = MakeObject();
    transform->set_localScale(Vector3(1, 1.5f, 2));
    // The amount is a factor: 1.5 * 2 = 3 for y. The axes that are not named keep their scale of 1
    // and 2.
    TweenKit::ResizeRelative(transform->get_gameObject(), MakeTable({{"axisY", Box<float>(2)}, {"duration", Box<float>(0.5f)}}));
    ExpectNear(End(Begun(transform)), {1, 3, 2});
    // A little longer than the duration of 0.5, so the tween has ended.
    RunFor(0.6f);
    ExpectNear(transform->get_localScale(), {1, 3, 2}, 0);
}

TEST_F(TransformKinds, AResizeToATransformTakesItsScaleWhenItBeginsAndIgnoresLaterChanges) {
    const ScriptRef<Transform> transform = MakeObject();
    const ScriptRef<Transform> model = MakeObject();
    model->set_localScale(Vector3(2, 3, 4));
    const Table table = MakeTable({{"duration", Box<float>(0.5f)}});
    // The table takes the transform itself in the place where other tests pass a vector.
    table->set_Item(ScriptString::FromUtf8("resize"), ScriptRef<ScriptObject>::FromObject(model.Object()));
    TweenKit::ResizeToward(transform->get_gameObject(), table);
    // Changed after the launch but before the first frame. The end is still (2, 3, 4), so the
    // model's scale is read during the call to ResizeToward.
    model->set_localScale(Vector3(9, 9, 9));
    ExpectNear(End(Begun(transform)), {2, 3, 4});
    RunFor(0.6f);
    ExpectNear(transform->get_localScale(), {2, 3, 4}, 0);
}

TEST_F(TransformKinds, ARateSetsTheDurationFromTheDistanceAndARateOfZeroIsIgnoredWithAWarning) {
    const ScriptRef<Transform> transform = MakeObject();
    // From the scale (1, 1, 1) to (1, 1, 3) the distance is 2, and 2 / 0.5 gives 4 seconds. The
    // rate wins over the duration given beside it.
    TweenKit::ResizeToward(transform->get_gameObject(),
                           MakeTable({{"resize", Box(Vector3(1, 1, 3))}, {"unitsPerSecond", Box<float>(0.5f)}, {"duration", Box<float>(1)}}));
    EXPECT_FLOAT_EQ(Begun(transform)->duration, 4.0f);
    TweenKit::StopAll();

    // Opened after the first part, so the single warning expected below belongs to the zero rate.
    OrvexTest::LogCapture log;
    const ScriptRef<Transform> other = MakeObject();
    TweenKit::SpinToward(other->get_gameObject(),
                         MakeTable({{"orientation", Box(Vector3(0, 90, 0))}, {"unitsPerSecond", Box<float>(0)}, {"duration", Box<float>(2)}}));
    // Dividing by a rate of zero would give no usable duration, so the given 2 seconds stay in
    // force.
    EXPECT_FLOAT_EQ(Begun(other)->duration, 2.0f);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
}

TEST_F(TransformKinds, AnAmountThatIsNotAVectorFailsWithACastErrorWhenTheTweenBegins) {
    const ScriptRef<Transform> transform = MakeObject();
    TweenKit::SpinOffset(transform->get_gameObject(), MakeTable({{"amount", Box<float>(3)}}));
    // The capture starts after the launch, so the error it finds was raised in the frame in which
    // the tween begins.
    OrvexTest::ConsoleCapture console;
    m_Scene.RunFrame();
    EXPECT_NE(console.Text().find("InvalidCastException"), std::string::npos) << console.Text();
    // The failed tween has not turned the object.
    ExpectNear(transform->get_eulerAngles(), {0, 0, 0});
}

TEST_F(TransformKinds, APunchPeaksAtItsFirstSwingAndIsBackAtZeroAtTheEnd) {
    struct Case { float amplitude; };
    // The negative amplitude has to give the mirror image of the same swing.
    for (const Case& c : {Case{2}, Case{-2}}) {
        const ScriptRef<Transform> transform = MakeObject();
        transform->set_position(Vector3(1, 1, 1));
        TweenKit::ImpulsePlace(transform->get_gameObject(), MakeTable({{"amount", Box(Vector3(0, c.amplitude, 0))}}));
        const ScriptRef<TweenKit> tween = Begun(transform);
        tween->progress = 0.075f;
        tween->StepPunchPosition();
        // For an amplitude of 2 the offset is 2 * 0.5946 = 1.1892, which puts y at about 2.1892.
        EXPECT_NEAR(transform->get_position().y - 1, c.amplitude * 0.5946f, 1e-3f);
        EXPECT_EQ(transform->get_position().x, 1.0f);
        tween->progress = 0.15f;
        tween->StepPunchPosition();
        // At 0.15 the swing crosses its starting point, halfway through the motion's first full
        // oscillation.
        EXPECT_NEAR(transform->get_position().y, 1.0f, 1e-5f);
        tween->progress = 1;
        tween->StepPunchPosition();
        EXPECT_NEAR(transform->get_position().y, 1.0f, 1e-6f);
        TweenKit::StopAll();
    }
}

TEST_F(TransformKinds, APunchAddsToAnotherMotionAndAScaleKickEndsAtTheStartScale) {
    const ScriptRef<Transform> transform = MakeObject();
    TweenKit::ImpulsePlace(transform->get_gameObject(), MakeTable({{"amount", Box(Vector3(1, 0, 0))}}));
    const ScriptRef<TweenKit> tween = Begun(transform);
    tween->progress = 0.075f;
    tween->StepPunchPosition();
    transform->Translate(Vector3(0, 0, 5), OrvexEngine::Space::World);   // something else moves it meanwhile
    tween->progress = 1;
    tween->StepPunchPosition();
    // The move by 5 along z survives and the impulse's own x returns to 0. The step therefore
    // applies the change since its last offset, and does not write an absolute position.
    ExpectNear(transform->get_position(), {0, 0, 5}, 1e-5f);
    TweenKit::StopAll();

    const ScriptRef<Transform> scaled = MakeObject();
    scaled->set_localScale(Vector3(2, 2, 2));
    TweenKit::ImpulseResize(scaled->get_gameObject(), MakeTable({{"axisX", Box<float>(1)}}));
    const ScriptRef<TweenKit> kick = Begun(scaled);
    kick->progress = 0.075f;
    kick->StepPunchScale();
    // The kick is added to the scale, not multiplied with it: 2 + 1 * 0.5946 on x alone.
    ExpectNear(scaled->get_localScale(), {2 + 0.5946f, 2, 2});
    kick->progress = 1;
    kick->StepPunchScale();
    // The last step has to restore the start scale exactly, with no remainder from the earlier
    // kick.
    ExpectNear(scaled->get_localScale(), {2, 2, 2}, 0);
}

TEST_F(TransformKinds, AShakeStaysInsideItsShrinkingBoundAndComesToRestAtTheStart) {
    const ScriptRef<Transform> transform = MakeObject();
    transform->set_position(Vector3(5, 5, 5));
    TweenKit::JitterPlace(transform->get_gameObject(), MakeTable({{"axisY", Box<float>(4)}}));
    const ScriptRef<TweenKit> tween = Begun(transform);
    float largest = 0;
    // The offsets are random, so many draws are taken at the same progress to test the bound.
    for (int draw = 0; draw < 200; ++draw) {
        tween->progress = 0.75f;
        tween->StepShakePosition();
        const Vector3 p = transform->get_position();
        // Axes without an amplitude must not change at all, hence the exact comparison.
        EXPECT_EQ(p.x, 5.0f);
        EXPECT_EQ(p.z, 5.0f);
        // The bound shrinks with the remaining progress: 4 * (1 - 0.75) = 1.
        EXPECT_LE(std::fabs(p.y - 5), 1.0f + 1e-5f);
        largest = std::max(largest, std::fabs(p.y - 5));
    }
    EXPECT_GT(largest, 0.5f);   // the draws do spread over the bound
    // At full progress the bound is 0, so the object must be exactly where it started.
    tween->progress = 1;
    tween->StepShakePosition();
    ExpectNear(transform->get_position(), {5, 5, 5}, 0);
}

// An amplitude of no finite number would leave the object at no number for good, even at the end.
TEST_F(TransformKinds, AShakeOrAPunchOfNoFiniteAmplitudeMovesNothingOnThatAxisAndWarnsOnce) {
    using Builder = void (*)(const TweenKit::GameObjectRef&, const Table&);
    using Step = void (TweenKit::*)();
    // Pairs a builder with the step method of the same kind, so that one loop body can drive both.
    struct Case { Builder builder; Step step; float amplitude; };
    const float nan = std::nanf(""), inf = INFINITY;
    for (const Case& c : {Case{&TweenKit::JitterPlace, &TweenKit::StepShakePosition, nan},
                          Case{&TweenKit::JitterPlace, &TweenKit::StepShakePosition, inf},
                          Case{&TweenKit::ImpulsePlace, &TweenKit::StepPunchPosition, nan},
                          Case{&TweenKit::ImpulsePlace, &TweenKit::StepPunchPosition, inf}}) {
        const ScriptRef<Transform> transform = MakeObject();
        transform->set_position(Vector3(5, 5, 5));
        OrvexTest::LogCapture log;
        // The y axis has a valid amplitude, so the bad x component is tested beside a working one.
        c.builder(transform->get_gameObject(), MakeTable({{"amount", Box(Vector3(c.amplitude, 1, 0))}}));
        const ScriptRef<TweenKit> tween = Begun(transform);
        // Progress 1 matters as well: an offset scaled down to zero does not help, since infinity
        // times zero is still not a number.
        for (const float progress : {0.3f, 0.6f, 1.0f}) {
            tween->progress = progress;
            (tween.Get()->*c.step)();
            EXPECT_EQ(transform->get_position().x, 5.0f) << c.amplitude << " at " << progress;
        }
        ExpectNear(transform->get_position(), {5, 5, 5}, 1e-5f);
        // One warning for the whole tween, although it has been stepped several times.
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
        TweenKit::StopAll();
    }
}

TEST_F(TransformKinds, AScaleAndARotationShakeStartEachStepFromTheStartValue) {
    const ScriptRef<Transform> transform = MakeObject();
    transform->set_localScale(Vector3(1, 1, 1));
    TweenKit::JitterResize(transform->get_gameObject(), MakeTable({{"amount", Box(Vector3(0.5f, 0.5f, 0.5f))}}));
    const ScriptRef<TweenKit> tween = Begun(transform);
    for (int draw = 0; draw < 50; ++draw) {
        tween->progress = 0.5f;
        tween->StepShakeScale();
        const Vector3 s = transform->get_localScale();
        // The bound is 0.5 * (1 - 0.5) = 0.25 around the start scale. If each step added to the
        // one before, 50 draws could wander outside it.
        for (float component : {s.x, s.y, s.z}) EXPECT_LE(std::fabs(component - 1), 0.25f + 1e-5f);
    }
    tween->progress = 1;
    tween->StepShakeScale();
    ExpectNear(transform->get_localScale(), {1, 1, 1}, 0);
    TweenKit::StopAll();

    const ScriptRef<Transform> turned = MakeObject();
    turned->set_eulerAngles(Vector3(0, 40, 0));
    TweenKit::JitterOrientation(turned->get_gameObject(), MakeTable({{"axisY", Box<float>(10)}}));
    const ScriptRef<TweenKit> shake = Begun(turned);
    for (int draw = 0; draw < 50; ++draw) {
        shake->progress = 0.5f;
        shake->StepShakeRotation();
        // Half of the 10 degrees remains, so the turn stays within 5 degrees of the starting 40.
        // TurnBetween makes this independent of how the angle is read back.
        EXPECT_LE(std::fabs(TurnBetween(40, turned->get_eulerAngles().y)), 5.0f + 1e-3f);
    }
    shake->progress = 1;
    shake->StepShakeRotation();
    // The rotation is compared with a small tolerance, because reading Euler angles back brings
    // rounding with it.
    EXPECT_NEAR(TurnBetween(40, turned->get_eulerAngles().y), 0, 1e-3f);
}

}}  // namespace ::ORVEX_FILE_ID
