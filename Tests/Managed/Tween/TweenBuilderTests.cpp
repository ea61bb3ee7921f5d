/*
 * Checks what the tween builders do before a first frame runs: the tables they put in the registry
 * and the changes they make to the object at once. The return builders move or turn the object
 * straight away and launch a tween whose goal is the pose it had before. Tests read the newest
 * launch at registry index 0 and look there for keys the builder added or replaced. Missing
 * requirements are logged as script errors and start nothing, while a value of the wrong type can
 * raise an exception at the caller.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Vector3;
using Tween::TweenKit;

bool Same(Vector3 a, Vector3 b) { return a == b; }

// The builders' own work, seen before any kind steps: the tables they launch and what they do to
// the object at once.
class TweenBuilderTest : public testing::Test {
protected:
    void TearDown() override { TweenKit::StopAll(); }
    ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& gameObject) { return Handle(gameObject)->get_transform(); }
    OrvexTest::BehaviourScene m_Scene;
    OrvexTest::LogCapture m_Log;
};

TEST_F(TweenBuilderTest, ATintOnAParentWithTwoChildrenStartsThreeTweensAndOnlyTheParentCalls) {
    GameObject& parent = m_Scene.Make("parent");
    m_Scene.MakeChild("left", parent);
    m_Scene.MakeChild("right", parent);
    // Children are included unless the table says otherwise, so one call launches a tween for the
    // parent and one for each of its two children.
    TweenKit::TintToward(Handle(parent), MakeTable({{"tint", Box(OrvexEngine::Color{1, 0, 0, 1})}, {"onFinish", Text("Done")}}));
    ASSERT_EQ(TweenKit::CountAll(), 3);
    int copies = 0;
    // The builder marks the tables it makes for children with a childcopy key; the parent's table
    // does not have it, so two of the three count.
    for (int32_t i = 0; i < 3; ++i) copies += At(RegistryAt(i), "childcopy") ? 1 : 0;
    EXPECT_EQ(copies, 2);
    // No curve was given, and the library default is ExponentialOut, so the linear curve comes
    // from the tint builder itself.
    EXPECT_EQ(Unbox<TweenKit::EaseType>(At(RegistryAt(0), "curve")), TweenKit::EaseType::Linear);
    // The first three tweens must go, or the count after the second call would include them.
    TweenKit::StopAll();
    TweenKit::TintToward(Handle(parent), MakeTable({{"tint", Box(OrvexEngine::Color{1, 0, 0, 1})}, {"includeChildren", Box(false)}}));
    EXPECT_EQ(TweenKit::CountAll(), 1);
}

TEST_F(TweenBuilderTest, TranslateReturnMovesTheObjectNowAndTweensBack) {
    GameObject& object = m_Scene.Make("object");
    TweenKit::TranslateReturn(Handle(object), Vector3{1, 0, 0}, 1);
    EXPECT_TRUE(Same(TransformOf(object)->get_position(), Vector3{1, 0, 0}));
    // The place stored for the tween is the origin, where the object stood before the call, so the
    // tween runs from (1, 0, 0) back to it.
    EXPECT_TRUE(Same(Unbox<Vector3>(At(RegistryAt(0), "place")), Vector3{0, 0, 0}));
    EXPECT_TRUE(Tween::Arg::Is(script_cast<ScriptString>(At(RegistryAt(0), "variant")), Tween::Arg::toValue()));
}

TEST_F(TweenBuilderTest, TranslateReturnAlongAPathEndsWhereTheObjectWas) {
    GameObject& object = m_Scene.Make("object");
    TransformOf(object)->set_position(Vector3{5, 0, 0});
    struct Case {
        Vector3 last;
        // The length the stored path should have. A path that already ends at the object's
        // position (5, 0, 0) keeps its two points; one that ends at (3, 0, 0) gets that position
        // added as a third.
        int32_t length;
    } cases[] = {{Vector3{5, 0, 0}, 2}, {Vector3{3, 0, 0}, 3}};
    for (const Case& c : cases) {
        // The builder moves the object to the path's first point, so each case has to set the
        // starting position again.
        TransformOf(object)->set_position(Vector3{5, 0, 0});
        auto path = ScriptArrayOf<Vector3>::Create(2);
        (*path)[0] = Vector3{0, 0, 0};
        (*path)[1] = c.last;
        TweenKit::TranslateReturn(Handle(object), MakeTable({{"waypoints", ScriptRef<ScriptObject>::FromObject(path.Object())}}));
        // The path is read back from the registry because a script array has a fixed length, so a
        // third point needs a new array.
        const auto stored = script_cast<ScriptArrayOf<Vector3>>(At(RegistryAt(0), "waypoints"));
        ASSERT_EQ(stored->GetLength(), c.length);
        EXPECT_TRUE(Same((*stored)[c.length - 1], Vector3{5, 0, 0}));
        EXPECT_TRUE(Same(TransformOf(object)->get_position(), Vector3{0, 0, 0}));
        TweenKit::StopAll();
    }
}

TEST_F(TweenBuilderTest, FaceReturnWithOneAxisTurnsOnlyThatAngleNow) {
    GameObject& object = m_Scene.Make("object");
    TransformOf(object)->set_eulerAngles(Vector3{10, 0, 0});
    // Seen from the origin, (5, 5, 0) lies along x and above, which means a turn of 90 degrees
    // about y and a tilt about x. The axis limit drops the tilt, so x stays at its earlier 10
    // degrees.
    TweenKit::FaceReturn(Handle(object), MakeTable({{"lookAt", Box(Vector3{5, 5, 0})}, {"onlyAxis", Text("axisy")}}));
    const Vector3 angles = TransformOf(object)->get_eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3f);
    EXPECT_NEAR(angles.y, 90, 1e-3f);
    // The tween is launched as a spin back to stored angles, not as a face tween, because the look
    // target has already done its work in the immediate turn.
    EXPECT_TRUE(Tween::Arg::Is(script_cast<ScriptString>(At(RegistryAt(0), "kind")), Tween::Arg::spin()));
    EXPECT_NEAR(Unbox<Vector3>(At(RegistryAt(0), "orientation")).x, 10, 1e-3f);
}

// Without a look target the return raised a null reference at the caller; like the face tween it
// reports the missing target and turns and starts nothing.
TEST_F(TweenBuilderTest, FaceReturnWithoutALookTargetLogsAnErrorAndLeavesTheObjectUnturned) {
    GameObject& object = m_Scene.Make("object");
    TransformOf(object)->set_eulerAngles(Vector3{10, 20, 0});
    EXPECT_NO_THROW(TweenKit::FaceReturn(Handle(object), MakeTable({{"onlyAxis", Text("axisy")}, {"duration", Box<float>(1)}})));
    EXPECT_EQ(TweenKit::CountAll(), 0);
    const Vector3 angles = TransformOf(object)->get_eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3f);
    EXPECT_NEAR(angles.y, 20, 1e-3f);
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_EQ(m_Log.Get()[0].mode, kLogModeScriptError);
    EXPECT_NE(m_Log.Get()[0].message.find("look target"), std::string::npos) << m_Log.Get()[0].message;
}

TEST_F(TweenBuilderTest, NumericTweensTakeTheirVariantFromTheStartValue) {
    GameObject& object = m_Scene.Make("object");
    // The builder picks the scalar variant from the type of fromValue. Boxed integers qualify as
    // well as floats, so 3 and 6 start a tween without any message.
    TweenKit::NumericToward(Handle(object), MakeTable({{"onStep", Text("Report")}, {"fromValue", Box<int32_t>(3)}, {"toValue", Box<int32_t>(6)}}));
    ASSERT_EQ(TweenKit::CountAll(), 1);
    EXPECT_TRUE(Tween::Arg::Is(script_cast<ScriptString>(At(RegistryAt(0), "variant")), Tween::Arg::scalar()));
    EXPECT_TRUE(m_Log.Get().empty());
}

// Each of the four calls lacks something different, and each must log exactly one error, which
// makes four in total.
TEST_F(TweenBuilderTest, BuildersThatLackWhatTheyNeedLogAnErrorAndStartNothing) {
    GameObject& object = m_Scene.Make("object");
    // Without an onStep callback the changing number would have no one to go to.
    TweenKit::NumericToward(Handle(object), MakeTable({{"fromValue", Box<float>(3)}, {"toValue", Box<float>(6)}}));
    // Text is not parsed as a number, so a fromValue of "3" has no numeric variant even though
    // toValue is a valid float.
    TweenKit::NumericToward(Handle(object), MakeTable({{"onStep", Text("Report")}, {"fromValue", Text("3")}, {"toValue", Box<float>(6)}}));
    // The object has no audio source whose sound could be changed.
    TweenKit::SoundReturn(Handle(object), 1, 1, 1);
    // Takes no object, and nothing in this test has set up a screen fade for it to work on.
    TweenKit::ScreenFadeToward(1, 1);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    ASSERT_EQ(m_Log.Get().size(), 4u);
    for (const OrvexTest::LoggedMessage& message : m_Log.Get()) EXPECT_EQ(message.mode, kLogModeScriptError);
}

TEST_F(TweenBuilderTest, ImpulseBuildersAlwaysUseTheImpulseCurve) {
    GameObject& object = m_Scene.Make("object");
    TweenKit::ImpulsePlace(Handle(object), MakeTable({{"amount", Box(Vector3{1, 0, 0})}, {"curve", Text("linear")}}));
    // The value reads back as a boxed enum member, so the caller's "linear" text was replaced and
    // not just ignored later.
    EXPECT_EQ(Unbox<TweenKit::EaseType>(At(RegistryAt(0), "curve")), TweenKit::EaseType::ImpulseCurve);
}

TEST_F(TweenBuilderTest, AWrongTypedPlaceIsACastErrorForTheCaller) {
    GameObject& object = m_Scene.Make("object");
    // The return builder needs the place at once to move the object, so the cast fails inside the
    // call and before any launch. A wrong duration, by contrast, is only noticed when the
    // component wakes.
    EXPECT_THROW(TweenKit::TranslateReturn(Handle(object), MakeTable({{"place", Text("there")}})), ScriptException);
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
