// Triggered actions: the message button's interval in game time and the class-wide block, which
// lifts when its coroutine ends or is stopped early; the tween trigger's toggling and its
// deactivation after a forward finish; the activation button.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/UIButtonActivate.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UIButtonTween.h"
#include "Managed/UIToolkit/UITools.h"
#include "Tests/Managed/UIToolkit/UIEventTestSupport.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Time;
using OrvexEngine::Vector3;
using UIToolkit::PlayDirection;
using UIToolkit::TweenPosition;
using UIToolkit::UIButtonMessage;
using UIToolkit::UIButtonTween;
using UIToolkitTests::UITestListener;
using Log = std::vector<std::string>;

ScriptRef<System::Collections::IEnumerator> Routine(Enumerator e) { return ScriptRef<System::Collections::IEnumerator>(e.TakeObject()); }

class UITriggeredActionTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        listener = MakeObject("receiver")->AddComponent<UITestListener>();
        button = MakeObject("button");
        message = button->AddComponent<UIButtonMessage>();
        message->target = listener->get_gameObject();
        message->functionName = ScriptString::FromUtf8("Heard");
        // Past the first interval of the game's clock.
        RunFrames(40);
    }
    void TearDown() override {
        Time::set_timeScale(1.0f);
        UIButtonMessage::Unblock();
        UIToolkitTest::TearDown();
    }
    size_t Sent() { return UITestListener::Log().size(); }
    // A trigger of the target's tweeners and its descendants', which switches it off after a forward finish.
    ScriptRef<UIButtonTween> GroupTrigger(const ScriptRef<GameObject>& target) {
        ScriptRef<UIButtonTween> trigger = button->AddComponent<UIButtonTween>();
        trigger->tweenTarget = target;
        trigger->includeChildren = true;
        trigger->disableMode = UIToolkit::AnimationDisableMode::AfterForward;
        RunFrame();
        return trigger;
    }
    // One display refresh each: game time advances by whole frames, never clamped.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    ScriptRef<UITestListener> listener;
    ScriptRef<GameObject> button;
    ScriptRef<UIButtonMessage> message;
};

TEST_F(UITriggeredActionTest, TwoClicksWithinTheIntervalSendOneUnlessTheGameIsPaused) {
    button->SendMessage("OnClick"_s);
    RunFrames(6);
    button->SendMessage("OnClick"_s);
    EXPECT_EQ(UITestListener::Log(), (Log{"Heard:button"}));
    Time::set_timeScale(0.0f);
    RunFrame();
    message->OnClick();
    message->OnClick();
    EXPECT_EQ(Sent(), 3u);
    // Other events send only on their own trigger.
    message->OnPress(true);
    message->OnHover(true);
    EXPECT_EQ(Sent(), 3u);
}

// A button that never sent has no interval to keep: its first click counts even when the game's
// clock is still inside the interval, as it is for a run's first half second.
TEST_F(UITriggeredActionTest, AButtonsFirstClickCountsWhateverItsInterval) {
    message->minInterval = Time::get_time() + 10.0f;
    button->SendMessage("OnClick"_s);
    button->SendMessage("OnClick"_s);
    EXPECT_EQ(UITestListener::Log(), (Log{"Heard:button"}));
}

TEST_F(UITriggeredActionTest, ABlockDropsClicksUntilItsWaitEnds) {
    listener->StartCoroutine(Routine(UIButtonMessage::BlockFor(1.0f)));
    EXPECT_TRUE(UIButtonMessage::sendingBlocked);
    RunFrames(30);
    message->OnClick();
    EXPECT_EQ(Sent(), 0u);
    RunFrames(40);
    EXPECT_FALSE(UIButtonMessage::sendingBlocked);
    message->OnClick();
    EXPECT_EQ(Sent(), 1u);

    listener->StartCoroutine(Routine(UIButtonMessage::BlockForFrames(2, false)));
    EXPECT_TRUE(UIButtonMessage::sendingBlocked);
    RunFrames(3);
    EXPECT_FALSE(UIButtonMessage::sendingBlocked);
}

TEST_F(UITriggeredActionTest, ABlockStoppedEarlyLiftsItself) {
    ScriptRef<UITestListener> runner = MakeObject("screen")->AddComponent<UITestListener>();
    runner->StartCoroutine(Routine(UIButtonMessage::BlockFor(10.0f)));
    RunFrame();
    EXPECT_TRUE(UIButtonMessage::sendingBlocked);
    // A scene change destroys the object that ran it.
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(runner->get_gameObject()));
    runner = nullptr;
    RunFrames(2);
    // The player loop's end-of-frame safe point frees the stopped coroutine.
    DrainReleaseQueue();
    EXPECT_FALSE(UIButtonMessage::sendingBlocked);
    RunFrames(40);
    message->OnClick();
    EXPECT_EQ(Sent(), 1u);
}

TEST_F(UITriggeredActionTest, ATweenTriggerTogglesItsGroupAndDeactivatesAfterAForwardFinish) {
    ScriptRef<GameObject> panel = MakeObject("panel");
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(panel, 0.1f, Vector3(10, 0, 0));
    tw->set_enabled(false);
    ScriptRef<TweenPosition> other = panel->AddComponent<TweenPosition>();
    other->group = 1;
    other->set_enabled(false);
    ScriptRef<UIButtonTween> trigger = button->AddComponent<UIButtonTween>();
    trigger->tweenTarget = panel;
    trigger->playDirection = PlayDirection::Toggle;
    RunFrame();
    trigger->OnClick();
    RunFrames(12);
    EXPECT_EQ(panel->get_transform()->get_localPosition().x, 10.0f);
    EXPECT_FALSE(other->get_enabled());
    trigger->OnClick();
    EXPECT_EQ(tw->get_direction(), PlayDirection::Reverse);
    RunFrames(12);
    EXPECT_EQ(panel->get_transform()->get_localPosition().x, 0.0f);

    trigger->disableMode = UIToolkit::AnimationDisableMode::AfterForward;
    trigger->OnClick();
    RunFrames(12);
    EXPECT_FALSE(panel->get_activeSelf());
    // A reverse finish leaves it active.
    UIToolkit::UITools::SetActive(panel, true);
    trigger->OnClick();
    RunFrames(12);
    EXPECT_EQ(panel->get_transform()->get_localPosition().x, 0.0f);
    EXPECT_TRUE(panel->get_activeSelf());
}

// A played tweener destroyed before its group finishes is passed over: the others finish and the
// target goes off as asked, where reading the destroyed one threw in every later frame.
TEST_F(UITriggeredActionTest, ATweenTriggerPassesOverAPlayedTweenerThatWasDestroyed) {
    ScriptRef<GameObject> panel = MakeObject("panel");
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(panel, 0.1f, Vector3(10, 0, 0));
    tw->set_enabled(false);
    ScriptRef<GameObject> part = MakeObject("part");
    part->get_transform()->set_parent(panel->get_transform());
    TweenPosition::Begin(part, 0.5f, Vector3(5, 0, 0))->set_enabled(false);
    ScriptRef<UIButtonTween> trigger = GroupTrigger(panel);
    OrvexTest::ConsoleCapture console;
    trigger->OnClick();
    RunFrames(2);
    OrvexEngine::Object::DestroyImmediate(part);
    RunFrames(12);
    EXPECT_EQ(panel->get_transform()->get_localPosition().x, 10.0f);
    EXPECT_FALSE(panel->get_activeSelf());
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

// An instant tweener finishes inside the play: a finish listener that destroys the target there
// leaves the play nothing more to start, where the next tweener of the group threw; one that
// destroys only a child's object leaves the rest of the group playing.
TEST_F(UITriggeredActionTest, ATweenTriggerPassesOverTweenersTheFirstFinishDestroyed) {
    for (const bool wholeTarget : {true, false}) {
        SCOPED_TRACE(wholeTarget);
        ScriptRef<GameObject> panel = MakeObject("panel");
        ScriptRef<GameObject> gone = wholeTarget ? panel : MakeObject("gone");
        ScriptRef<GameObject> kept = wholeTarget ? panel : MakeObject("kept");
        if (!wholeTarget) {
            gone->get_transform()->set_parent(panel->get_transform());
            kept->get_transform()->set_parent(panel->get_transform());
        }
        ScriptRef<TweenPosition> first = TweenPosition::Begin(gone, 0.0f, Vector3(10, 0, 0));
        first->set_enabled(false);
        first->useRealTime = false;
        first->finishReceiver = MakeObject("closer");
        first->finishReceiver->AddComponent<UIToolkitTests::UITestDestroyer>();
        first->finishMessage = ScriptString::FromUtf8("DestroySender");
        ScriptRef<TweenPosition> rest = kept->AddComponent<TweenPosition>();
        rest->set_enabled(false);
        rest->duration = 0.1f;
        rest->to = Vector3(5, 0, 0);
        ScriptRef<UIButtonTween> trigger = GroupTrigger(panel);
        OrvexTest::ConsoleCapture console;
        EXPECT_NO_THROW(trigger->OnClick());
        RunFrames(12);
        EXPECT_FALSE(OrvexEngine::IsLiveReference(gone));
        if (!wholeTarget) {
            EXPECT_EQ(kept->get_transform()->get_localPosition().x, 5.0f);
            EXPECT_FALSE(panel->get_activeSelf());
        }
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
        OrvexEngine::Object::DestroyImmediate(trigger);
    }
}

// Sent to a window and the objects below it, a message whose first receiver closes the window
// reaches none of the destroyed objects, where reading them threw.
TEST_F(UITriggeredActionTest, AMessageToChildrenPassesOverThoseAnEarlierReceiverDestroyed) {
    ScriptRef<GameObject> window = MakeObject("window");
    window->AddComponent<UIToolkitTests::UITestCloser>()->window = window;
    for (const char* name : {"first", "second"}) MakeObject(name)->get_transform()->set_parent(window->get_transform());
    message->target = window;
    message->includeChildren = true;
    message->functionName = ScriptString::FromUtf8("Close");
    OrvexTest::ConsoleCapture console;
    message->OnClick();
    EXPECT_FALSE(UIToolkit::IsAlive(window));
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

// A button that sends "OnClick" to its own object hears its own message while it is on its way;
// paused, or with no interval, it sent it again until the stack overflowed. Two buttons aimed at
// each other send once each.
TEST_F(UITriggeredActionTest, AClickSentBackToTheButtonGoesOutOnce) {
    UIToolkitTests::ReceivedEvents().clear();
    button->AddComponent<UIToolkitTests::UIEventRecorder>();
    message->target = nullptr;
    message->functionName = ScriptString::FromUtf8("OnClick");
    Time::set_timeScale(0.0f);
    button->SendMessage("OnClick"_s);
    EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Log{"button OnClick()", "button OnClick()"}));

    Time::set_timeScale(1.0f);
    ScriptRef<GameObject> other = MakeObject("other");
    other->AddComponent<UIToolkitTests::UIEventRecorder>();
    ScriptRef<UIButtonMessage> back = other->AddComponent<UIButtonMessage>();
    back->target = button;
    back->functionName = message->functionName;
    message->target = other;
    back->minInterval = message->minInterval = 0.0f;
    for (int click = 0; click < 2; ++click) {
        UIToolkitTests::ReceivedEvents().clear();
        button->SendMessage("OnClick"_s);
        EXPECT_EQ(UIToolkitTests::ReceivedEvents(), (Log{"other OnClick()", "button OnClick()", "button OnClick()"}));
    }
}

TEST_F(UITriggeredActionTest, AnActivationButtonSwitchesItsTargetOnAClick) {
    ScriptRef<GameObject> target = MakeObject("target");
    ScriptRef<UIToolkit::UIButtonActivate> activate = button->AddComponent<UIToolkit::UIButtonActivate>();
    activate->target = target;
    activate->state = false;
    button->SendMessage("OnClick"_s);
    EXPECT_FALSE(target->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
