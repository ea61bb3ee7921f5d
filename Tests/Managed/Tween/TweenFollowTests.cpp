// The approach steppers and the follow helpers, called once a frame as scripts do.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Color;
using OrvexEngine::Rect;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// Calls the follow helpers directly and reads the object back straight after. Their steps depend
// on the last frame time, so the tests run a frame first and then compare one step with a target
// or a worked number.
class TweenFollowTest : public testing::Test {
protected:
    void TearDown() override { TweenKit::StopAll(); }
    // A light gives each object a colour that can be set and read back directly.
    ScriptRef<OrvexEngine::Light> LightOn(GameObject& target, Color color) {
        ScriptRef<OrvexEngine::Light> light = Handle(target)->AddComponent<OrvexEngine::Light>();
        light->set_color(color);
        return light;
    }
    ScriptRef<Transform> TransformOf(GameObject& object) { return Handle(object)->get_transform(); }
    // Runs before each test because the expected steps are worked out from known frame times.
    void SetUp() override { SettleClock(m_Scene); }
    OrvexTest::BehaviourScene m_Scene;
    // Listens for the whole test, so tests that count log lines also cover the calls expected to
    // log nothing.
    OrvexTest::LogCapture m_Log;
};

TEST_F(TweenFollowTest, TheApproachSteppersCloseTheSpeedTimesTheFrameTimeOfTheGap) {
    m_Scene.RunFrame(6);   // a frame time of 0.1 s
    ASSERT_NEAR(OrvexEngine::Time::get_deltaTime(), 0.1f, 1e-6f);
    // Speed 2 times 0.1 s closes a share of 0.2, and 0.2 of the gap of 10 is 2.
    EXPECT_NEAR(TweenKit::ApproachFloat(0, 10, 2), 2.0f, 1e-5f);
    // Speed 5 times 0.1 s is one half, so each component lands midway, whichever its direction.
    const Vector3 v = TweenKit::ApproachVector3(Vector3(0, 0, 0), Vector3(10, -10, 5), 5);
    EXPECT_NEAR(v.x, 5, 1e-5f);
    EXPECT_NEAR(v.y, -5, 1e-5f);
    EXPECT_NEAR(v.z, 2.5f, 1e-5f);
    // The same half step applied to the size: width 10 toward 20 gives 15 and height 10 toward 0
    // gives 5, while the equal corner stays put.
    const Rect r = TweenKit::ApproachRect(Rect(0, 0, 10, 10), Rect(0, 0, 20, 0), 5);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_NEAR(r.width, 15, 1e-5f);
    EXPECT_NEAR(r.height, 5, 1e-5f);
}

TEST_F(TweenFollowTest, TintFollowMovesTheParentAndItsChildrenUnlessChildrenAreLeftOut) {
    for (bool children : {true, false}) {
        // New objects in each round, so the lights start black again and the first round cannot
        // affect the count of the second.
        GameObject& parent = m_Scene.Make("parent");
        GameObject& first = m_Scene.MakeChild("first", parent);
        GameObject& second = m_Scene.MakeChild("second", parent);
        const auto lights = {LightOn(parent, Color(0, 0, 0, 1)), LightOn(first, Color(0, 0, 0, 1)), LightOn(second, Color(0, 0, 0, 1))};
        m_Scene.RunFrame();
        Table table = MakeTable({{"tint", Box(Color(1, 1, 1, 1))}});
        // The flag is set only for the round without children; the other round relies on children
        // being included when nothing is said.
        if (!children) table->set_Item(Text("includechildren"), Box(false));
        TweenKit::TintFollow(Handle(parent), table);
        int moved = 0;
        // Any red above zero means the step reached that light. All three lights should move in
        // the first round, and the parent's alone in the second.
        for (const auto& light : lights) moved += light->get_color().r > 0 ? 1 : 0;
        EXPECT_EQ(moved, children ? 3 : 1);
    }
}

TEST_F(TweenFollowTest, TintFollowClosesTheGapByOneDampedStepAndTheTintBeatsTheChannelLevels) {
    GameObject& lamp = m_Scene.Make("lamp");
    const ScriptRef<OrvexEngine::Light> light = LightOn(lamp, Color(0, 0, 0, 1));
    m_Scene.RunFrame();   // a frame time of 1/60 s
    // The table asks for opposite alphas, 1 in the tint and 0 as the channel level, so the result
    // shows which one wins.
    TweenKit::TintFollow(Handle(lamp), MakeTable({{"tint", Box(Color(1, 0, 0, 1))}, {"alphalevel", Box<float>(0)}, {"duration", Box<float>(1)}}));
    // x = 2/3: the remaining share is 1.6667 / 1.9496.
    const float x = 2.0f / 3.0f;
    // This is one step of SmoothDamp from rest, where x is twice the frame time over the smoothing
    // time. With a smoothing time of 0.05 s and a frame of 1/60 s, x is 2/3.
    const float remaining = (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Color after = light->get_color();
    // About 0.855 of the gap remains, so red rises from 0 to roughly 0.145.
    EXPECT_NEAR(after.r, 1 - remaining, 1e-4f);
    EXPECT_NEAR(remaining, 0.855f, 1e-3f);
    // Had the channel level won, alpha would have dropped below 1.
    EXPECT_EQ(after.a, 1.0f);
}

TEST_F(TweenFollowTest, FadeFollowCopiesTheOpacityIntoTheAlphaLevelOfTheCallersTable) {
    GameObject& lamp = m_Scene.Make("lamp");
    const ScriptRef<OrvexEngine::Light> light = LightOn(lamp, Color(1, 1, 1, 1));
    m_Scene.RunFrame();
    // Kept in a variable because the helper writes into the table it is given, and that entry is
    // checked below.
    const Table table = MakeTable({{"opacity", Box<float>(0)}});
    TweenKit::FadeFollow(Handle(lamp), table);
    EXPECT_EQ(Unbox<float>(At(table, "alphalevel")), 0.0f);
    EXPECT_LT(light->get_color().a, 1.0f);
    // The fade must leave the colour channels alone.
    EXPECT_EQ(light->get_color().r, 1.0f);
    // Without an opacity there is nothing to fade to.
    TweenKit::FadeFollow(Handle(lamp), MakeTable({}));
    // The single line belongs to the call without an opacity, so the valid call before it logged
    // nothing.
    ASSERT_EQ(m_Log.Get().size(), 1u);
    EXPECT_TRUE(IsScriptError(m_Log.Get()[0]));
}

TEST_F(TweenFollowTest, SpinFollowTurnsTheShorterWayAndTowardZeroWithoutATarget) {
    GameObject& object = m_Scene.Make("spinner");
    ScriptRef<Transform> transform = TransformOf(object);
    m_Scene.RunFrame();
    transform->set_eulerAngles(Vector3(0, 350, 0));
    TweenKit::SpinFollow(Handle(object), Vector3(0, 10, 0), 1);
    const float yaw = transform->get_eulerAngles().y;
    // The short way from 350 to 10 climbs through 360, so the yaw is above 350 or already below
    // 10. The long way would bring it just under 350.
    EXPECT_TRUE(yaw > 350 || yaw < 10) << yaw;
    transform->set_eulerAngles(Vector3(0, 40, 0));
    TweenKit::SpinFollow(Handle(object), MakeTable({}));
    // With an empty table the target is zero, so the yaw drops from 40 but does not arrive in one
    // step.
    EXPECT_LT(transform->get_eulerAngles().y, 40);
    EXPECT_GT(transform->get_eulerAngles().y, 0);
}

TEST_F(TweenFollowTest, ResizeFollowStepsEachAxisTowardItsTarget) {
    GameObject& object = m_Scene.Make("grower");
    ScriptRef<Transform> transform = TransformOf(object);
    m_Scene.RunFrame();
    // Only one axis is given; the other two take their present scale as target and so stay at
    // exactly 1.
    TweenKit::ResizeFollow(Handle(object), MakeTable({{"axisx", Box<float>(3)}}));
    const Vector3 scale = transform->get_localScale();
    EXPECT_GT(scale.x, 1);
    EXPECT_LT(scale.x, 3);
    EXPECT_EQ(scale.y, 1);
    EXPECT_EQ(scale.z, 1);
}

TEST_F(TweenFollowTest, TranslateFollowWithALocalFlagApproachesAnotherTransformsWorldPositionAsLocal) {
    GameObject& parent = m_Scene.Make("parent");
    // The parent is far off on x so that world and local coordinates differ clearly for the child.
    TransformOf(parent)->set_position(Vector3(100, 0, 0));
    GameObject& child = m_Scene.MakeChild("child", parent);
    GameObject& mark = m_Scene.Make("mark");
    TransformOf(mark)->set_position(Vector3(0, 8, 0));
    m_Scene.RunFrame();
    TweenKit::TranslateFollow(Handle(child), MakeTable({{"place", TransformOf(mark)}, {"local", Box(true)}}));
    const Vector3 local = TransformOf(child)->get_localPosition();
    // The mark's world position (0, 8, 0) is taken as a local target unchanged. Converted into the
    // parent's space it would have x at -100, and the child would have moved on x.
    EXPECT_EQ(local.x, 0);
    EXPECT_GT(local.y, 0);
    EXPECT_LT(local.y, 8);
}

TEST_F(TweenFollowTest, TranslateFollowAlongItsPathLeavesTheLookTargetInTheCallersTable) {
    GameObject& object = m_Scene.Make("walker");
    ScriptRef<Transform> transform = TransformOf(object);
    m_Scene.RunFrame();
    // No look target is given. The helper adds one to this table, so the test holds on to it.
    const Table table = MakeTable({{"place", Box(Vector3(10, 0, 0))}, {"facealongpath", Box(true)}});
    TweenKit::TranslateFollow(Handle(object), table);
    ASSERT_TRUE(At(table, "lookat"));
    // The stored target equals the position after the step, so it was written once the move was
    // done.
    EXPECT_EQ(Unbox<Vector3>(At(table, "lookat")), transform->get_position());
    // The object starts facing along z and moves along +x, so facing its path means a positive
    // yaw.
    EXPECT_GT(transform->get_eulerAngles().y, 0);
}

TEST_F(TweenFollowTest, FaceFollowTakesItsSmoothingFromTheFaceDurationOrASmallShareOfTheDuration) {
    GameObject& object = m_Scene.Make("watcher");
    ScriptRef<Transform> transform = TransformOf(object);
    m_Scene.RunFrame();
    TweenKit::FaceFollow(Handle(object), MakeTable({{"lookat", Box(Vector3(10, 0, 0))}, {"duration", Box<float>(2)}}));
    float velocity = 0;
    // Without a face duration the smoothing time is 2 * 0.15 * 0.05 = 0.015 s. The look target
    // lies along +x, so the full turn is 90 degrees, and the expected yaw is one damped step from
    // rest.
    EXPECT_NEAR(transform->get_eulerAngles().y, OrvexEngine::Mathf::SmoothDampAngle(0, 90, velocity, 2 * 0.15f * 0.05f), 1e-3f);
}

// A duration of no number closes the gap at once, as a duration of 0 does, on every helper.
TEST_F(TweenFollowTest, AFollowWhoseDurationIsNoNumberReachesItsTargetAsOneOfZeroDoes) {
    const float nan = std::nanf("");
    GameObject& object = m_Scene.Make("follower");
    ScriptRef<Transform> transform = TransformOf(object);
    ScriptRef<OrvexEngine::Light> light = LightOn(object, Color(0, 0, 0, 1));
    m_Scene.RunFrame();
    // Zero runs first as the reference, and the same limits then apply to the duration that is not
    // a number.
    for (float duration : {0.0f, nan}) {
        // Everything is reset in each round; otherwise the second round would start at the targets
        // and pass without moving.
        transform->set_position(Vector3(0, 0, 0));
        transform->set_eulerAngles(Vector3(0, 0, 0));
        transform->set_localScale(Vector3(1, 1, 1));
        light->set_color(Color(0, 0, 0, 1));
        TweenKit::TranslateFollow(Handle(object), MakeTable({{"place", Box(Vector3(4, 0, 0))}, {"duration", Box(duration)}}));
        TweenKit::ResizeFollow(Handle(object), Vector3(2, 2, 2), duration);
        TweenKit::SpinFollow(Handle(object), Vector3(0, 30, 0), duration);
        TweenKit::TintFollow(Handle(object), Color(1, 0, 0, 1), duration);
        EXPECT_NEAR(transform->get_position().x, 4, 1e-3f) << duration;
        EXPECT_NEAR(transform->get_localScale().y, 2, 1e-3f) << duration;
        EXPECT_NEAR(transform->get_eulerAngles().y, 30, 1e-2f) << duration;
        EXPECT_NEAR(light->get_color().r, 1, 1e-3f) << duration;
        // The spin left a yaw of 30, which is cleared so that the turn to 90 is the work of
        // FaceFollow alone.
        transform->set_eulerAngles(Vector3(0, 0, 0));
        // The object now stands at x = 4, and the target at x = 10 is still straight along +x,
        // which makes the yaw 90.
        TweenKit::FaceFollow(Handle(object), Vector3(10, 0, 0), duration);
        EXPECT_NEAR(transform->get_eulerAngles().y, 90, 1e-2f) << duration;
    }
}

TEST_F(TweenFollowTest, FaceFollowOnOneAxisChangesOnlyThatAngleAndWithoutATargetLogsAnError) {
    GameObject& object = m_Scene.Make("watcher");
    ScriptRef<Transform> transform = TransformOf(object);
    m_Scene.RunFrame();
    // The target is both to the side and above, so an unrestricted turn would change the pitch as
    // well as the yaw.
    TweenKit::FaceFollow(Handle(object), MakeTable({{"lookat", Box(Vector3(5, 5, 0))}, {"onlyaxis", Text("axisy")}}));
    const Vector3 angles = transform->get_eulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-4f);
    EXPECT_GT(angles.y, 0);
    EXPECT_NEAR(angles.z, 0, 1e-4f);
    // Checked before the faulty call, so the one line counted afterwards belongs to the missing
    // target.
    EXPECT_TRUE(m_Log.Get().empty());
    TweenKit::FaceFollow(Handle(object), MakeTable({}));
    ASSERT_EQ(m_Log.Get().size(), 1u);
    // The call without a target must leave the rotation exactly as it was.
    EXPECT_EQ(transform->get_eulerAngles(), angles);
}

TEST_F(TweenFollowTest, AMovingTweenWithALookTargetTurnsTowardItInTheLateUpdate) {
    GameObject& object = m_Scene.Make("mover");
    ScriptRef<Transform> transform = TransformOf(object);
    const Table table = TweenKit::CleanArgs(MakeTable({{"place", Box(Vector3(10, 0, 0))}, {"facealongpath", Box(true)}, {"duration", Box<float>(1)}}));
    // The kind and variant are added by hand after the arguments are cleaned, because the table
    // goes straight to Launch and not through a helper for moves.
    table->set_Item(Tween::Arg::kind(), Tween::Arg::translate());
    table->set_Item(Tween::Arg::variant(), Tween::Arg::toValue());
    TweenKit::Launch(Handle(object), table);
    // Ten frames of 1/60 s cover about a sixth of the 1 s move, so the object is still moving
    // along +x while its yaw has already settled near 90.
    for (int i = 0; i < 10; ++i) m_Scene.RunFrame();
    EXPECT_NEAR(transform->get_eulerAngles().y, 90, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
