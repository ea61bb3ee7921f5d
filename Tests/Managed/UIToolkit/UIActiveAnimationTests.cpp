// The animation driver: a clip sampled on the real-time clock to its end in either direction,
// reported once, the object deactivated after the disabling direction, and inactive objects
// left alone or activated first.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/UITools.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using UIToolkit::ActiveAnimation;
using UIToolkit::AnimationDisableMode;
using UIToolkit::AnimationEnableMode;
using UIToolkit::PlayDirection;
using UIToolkitTests::UITestListener;

class UIActiveAnimationTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        go = MakeObject("slider");
        clip = New<OrvexEngine::AnimationClip>();
        clip->SetCurve(ScriptString::FromUtf8(""), OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                       OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 10));
        // Under its own name the animation keeps the clip itself, not a copy that nothing frees.
        clip->set_name("slide"_s);
        anim = go->AddComponent<OrvexEngine::Animation>();
        anim->AddClip(clip, "slide"_s);
        anim->set_clip(clip);
    }
    void TearDown() override {
        OrvexEngine::Time::set_timeScale(1.0f);
        anim = nullptr;
        OrvexEngine::Object::DestroyImmediate(clip);
        clip = nullptr;
        UIToolkitTest::TearDown();
    }
    float X() { return go->get_transform()->get_localPosition().x; }
    void RunUntilStopped(const ScriptRef<ActiveAnimation>& driver) {
        for (int i = 0; i < 120 && driver->get_enabled(); ++i) RunFrame();
    }

    ScriptRef<GameObject> go;
    ScriptRef<OrvexEngine::AnimationClip> clip;
    ScriptRef<OrvexEngine::Animation> anim;
};

TEST_F(UIActiveAnimationTest, APlayRunsToTheEndOfItsDirectionOnRealTimeAndReportsOnce) {
    OrvexEngine::Time::set_timeScale(0.0f);
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    ScriptRef<ActiveAnimation> driver = ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Forward);
    ASSERT_TRUE(driver);
    driver->finishedCallback = BindDelegate<ActiveAnimation::OnFinished>(listener, "Heard");
    EXPECT_FALSE(anim->get_enabled());
    RunFrame(1);
    EXPECT_TRUE(driver->get_isPlaying());
    RunUntilStopped(driver);
    EXPECT_FALSE(driver->get_enabled());
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    // Toggle after a forward play runs in reverse from the end.
    driver->Play("slide"_s, PlayDirection::Toggle);
    RunUntilStopped(driver);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Heard:slider", "Heard:slider"}));
}

// A finish listener that destroys the animated object ends the finish there: no message from
// the destroyed driver, and no deactivating its object, which would throw.
TEST_F(UIActiveAnimationTest, AFinishListenerMayDestroyTheAnimatedObject) {
    ScriptRef<ActiveAnimation> driver =
        ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Forward, AnimationEnableMode::LeaveInactive, AnimationDisableMode::AfterForward);
    ASSERT_TRUE(driver);
    EXPECT_EQ(FinishDestroyingTheObject(driver, 120), (std::vector<std::string>{"destroy"}));
}

// A finish listener that raises is logged: the finish message still goes and the object is still
// deactivated after the disabling direction.
TEST_F(UIActiveAnimationTest, AFinishListenerThatRaisesLeavesTheFinishWhole) {
    ScriptRef<ActiveAnimation> driver =
        ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Forward, AnimationEnableMode::LeaveInactive, AnimationDisableMode::AfterForward);
    ASSERT_TRUE(driver);
    EXPECT_EQ(FinishWithARaisingListener(driver, 120), (std::vector<std::string>{"raised", "Heard:slider"}));
    EXPECT_FALSE(driver->get_enabled());
    EXPECT_FALSE(go->get_activeSelf());
}

TEST_F(UIActiveAnimationTest, AReverseFinishDeactivatesTheObjectWhenAskedAfterNotifying) {
    ScriptRef<ActiveAnimation> driver =
        ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Reverse, AnimationEnableMode::LeaveInactive, AnimationDisableMode::AfterReverse);
    // Reverse from time 0 starts at the end.
    EXPECT_NEAR(X(), 10.0f, 1e-3f);
    RunUntilStopped(driver);
    EXPECT_FALSE(go->get_activeSelf());
    // An inactive object stays inactive and plays nothing, unless it may be activated first.
    EXPECT_FALSE(ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Forward));
    driver = ActiveAnimation::Play(anim, "slide"_s, PlayDirection::Forward, AnimationEnableMode::ActivateFirst, AnimationDisableMode::AfterReverse);
    ASSERT_TRUE(driver);
    EXPECT_TRUE(go->get_activeSelf());
    RunUntilStopped(driver);
    EXPECT_TRUE(go->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
