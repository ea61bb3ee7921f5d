// Tweens: one-shot completion and its notices, looping and ping-pong turns, the rate after a
// duration change, delays on the real-time clock while the game is paused, instant tweens, the
// easing shapes, and the colour kind's light.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenAlpha.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UITableLayout.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UITweener.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::GameObject;
using OrvexEngine::Time;
using OrvexEngine::Vector3;
using UIToolkit::PlayDirection;
using UIToolkit::TweenColor;
using UIToolkit::TweenPosition;
using UIToolkit::UITweener;
using UIToolkitTests::UITestListener;

class UITweenTest : public UIToolkitTests::UIToolkitTest {
protected:
    void SetUp() override {
        UIToolkitTest::SetUp();
        go = MakeObject("tweened");
    }
    void TearDown() override {
        Time::set_timeScale(1.0f);
        UIToolkitTest::TearDown();
    }
    float X() { return go->get_transform()->get_localPosition().x; }
    // A tween from 0 to 1 in x whose every manual update moves the factor by the given step.
    ScriptRef<TweenPosition> Stepping(float step, UITweener::LoopStyle style) {
        RunFrame();
        ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, Time::get_deltaTime() / step, Vector3(1, 0, 0));
        tw->useRealTime = false;
        tw->loopStyle = style;
        return tw;
    }

    ScriptRef<GameObject> go;
};

TEST_F(UITweenTest, AOneShotTweenEndsOnItsTargetNotifiesAndDisablesItself) {
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 2.0f, Vector3(100, 0, 0));
    tw->useRealTime = false;
    tw->finishedCallback = BindDelegate<UITweener::OnFinished>(listener, "Heard");
    tw->finishReceiver = listener->get_gameObject();
    tw->finishMessage = ScriptString::FromUtf8("Heard");
    RunFrame(60);
    EXPECT_GT(X(), 0.0f);
    EXPECT_LT(X(), 100.0f);
    EXPECT_TRUE(UITestListener::Log().empty());
    for (int i = 0; i < 200 && tw->get_enabled(); ++i) RunFrame();
    EXPECT_FALSE(tw->get_enabled());
    EXPECT_EQ(X(), 100.0f);
    EXPECT_EQ(tw->get_factor(), 1.0f);
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Heard:tweened", "Heard:tweened"}));
    // Begin clears the listeners.
    tw = TweenPosition::Begin(go, 1.0f, Vector3(0, 0, 0));
    EXPECT_FALSE(tw->finishedCallback);
    EXPECT_FALSE(tw->finishReceiver);
}

// A finish listener that destroys the tween's object ends the finish there: no message from
// the destroyed tween, and no switching it off, which would throw.
TEST_F(UITweenTest, AFinishListenerMayDestroyTheTweenedObject) {
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 0.1f, Vector3(100, 0, 0));
    tw->useRealTime = false;
    EXPECT_EQ(FinishDestroyingTheObject(tw, 60), (std::vector<std::string>{"destroy"}));
}

// A finish listener that raises is logged once: the finish message still goes and the tween
// switches off, rather than calling the listener again every frame.
TEST_F(UITweenTest, AFinishListenerThatRaisesLeavesTheFinishWhole) {
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 0.1f, Vector3(100, 0, 0));
    tw->useRealTime = false;
    EXPECT_EQ(FinishWithARaisingListener(tw, 60), (std::vector<std::string>{"raised", "Heard:tweened"}));
    EXPECT_FALSE(tw->get_enabled());
    EXPECT_EQ(X(), 100.0f);
}

// A finish message whose receiver destroys the tween's object ends the finish there too.
TEST_F(UITweenTest, AFinishMessageMayDestroyTheTweenedObject) {
    ScriptRef<UIToolkitTests::UITestDestroyer> destroyer = MakeObject("destroyer")->AddComponent<UIToolkitTests::UITestDestroyer>();
    ScriptRef<TweenPosition> tw = Stepping(0.25f, UITweener::LoopStyle::Once);
    tw->finishReceiver = destroyer->get_gameObject();
    tw->finishMessage = ScriptString::FromUtf8("DestroySender");
    std::string raised;
    for (int i = 0; i < 10 && raised.empty() && UIToolkit::IsAlive(go); ++i) raised = OrvexTest::RaisedMessage([&] { tw->Update(); });
    EXPECT_FALSE(UIToolkit::IsAlive(go));
    EXPECT_EQ(raised, "");
}

TEST_F(UITweenTest, PingPongTurnsAtBothEndsAndLoopWrapsAround) {
    ScriptRef<TweenPosition> tw = Stepping(0.625f, UITweener::LoopStyle::PingPong);
    tw->Update();
    tw->Update();
    EXPECT_NEAR(tw->get_factor(), 0.75f, 1e-4f);
    EXPECT_EQ(tw->get_direction(), PlayDirection::Reverse);
    tw->Update();
    tw->Update();
    EXPECT_NEAR(tw->get_factor(), 0.5f, 1e-4f);
    EXPECT_EQ(tw->get_direction(), PlayDirection::Forward);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);

    tw = Stepping(0.625f, UITweener::LoopStyle::Loop);
    tw->Update();
    tw->Update();
    EXPECT_NEAR(tw->get_factor(), 0.25f, 1e-4f);
    EXPECT_EQ(tw->get_direction(), PlayDirection::Forward);
}

TEST_F(UITweenTest, ResetRewindsToTheEndOfItsDirectionAndANewDurationRunsForward) {
    ScriptRef<TweenPosition> tw = Stepping(0.25f, UITweener::LoopStyle::Once);
    tw->Play(false);
    EXPECT_EQ(tw->get_direction(), PlayDirection::Reverse);
    tw->Reset();
    EXPECT_EQ(tw->get_factor(), 1.0f);
    EXPECT_EQ(X(), 1.0f);
    tw->Update();
    EXPECT_NEAR(tw->get_factor(), 0.75f, 1e-4f);
    tw->duration *= 2.0f;
    tw->Update();
    EXPECT_EQ(tw->get_direction(), PlayDirection::Forward);
    EXPECT_NEAR(tw->get_factor(), 0.875f, 1e-4f);
    // Toggle from a factor above 0 turns it around.
    tw->Toggle();
    EXPECT_EQ(tw->get_direction(), PlayDirection::Reverse);
}

TEST_F(UITweenTest, ARealTimeDelayHoldsWhileTheGameIsPaused) {
    Time::set_timeScale(0.0f);
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 1.0f, Vector3(100, 0, 0));
    tw->startDelay = 0.5f;
    RunFrame(1);
    RunFrame(28);
    EXPECT_EQ(X(), 0.0f);
    RunFrame(4);
    EXPECT_GT(X(), 0.0f);
    EXPECT_TRUE(tw->get_enabled());
}

TEST_F(UITweenTest, ADurationOfZeroOrLessEndsAtOnce) {
    ScriptRef<UITestListener> listener = MakeObject("listener")->AddComponent<UITestListener>();
    for (float duration : {0.0f, -1.0f}) {
        go->get_transform()->set_localPosition(Vector3(0, 0, 0));
        // Through Begin: the value jumps, no notice, the tween stays off.
        ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, duration, Vector3(5, 0, 0));
        EXPECT_EQ(X(), 5.0f);
        EXPECT_FALSE(tw->get_enabled());
        // Played: it finishes in the first update with time in it.
        tw->to = Vector3(9, 0, 0);
        tw->finishedCallback = BindDelegate<UITweener::OnFinished>(listener, "Heard");
        tw->Reset();
        tw->Play(true);
        RunFrame();
        EXPECT_EQ(X(), 9.0f);
        EXPECT_FALSE(tw->get_enabled());
    }
    EXPECT_EQ(UITestListener::Log(), (std::vector<std::string>{"Heard:tweened", "Heard:tweened"}));
}

// A duration too short for its reciprocal to be a number runs like one of 0, in every loop
// style, including updates without time in them: the factor and the tweened value stay numbers.
TEST_F(UITweenTest, ADurationTooShortForARateEndsAtOnceWithoutLosingTheValue) {
    for (UITweener::LoopStyle style : {UITweener::LoopStyle::Once, UITweener::LoopStyle::Loop, UITweener::LoopStyle::PingPong}) {
        go->get_transform()->set_localPosition(Vector3(0, 0, 0));
        ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 1e-40f, Vector3(5, 0, 0));
        tw->loopStyle = style;
        tw->Update();
        RunFrame();
        tw->Update();
        EXPECT_TRUE(std::isfinite(tw->get_factor())) << static_cast<int>(style);
        EXPECT_TRUE(std::isfinite(X())) << static_cast<int>(style);
        EXPECT_EQ(std::fabs(tw->get_amountPerDelta()), 1000.0f);
        if (style == UITweener::LoopStyle::Once) {
            EXPECT_EQ(X(), 5.0f);
            EXPECT_FALSE(tw->get_enabled());
        }
    }
}

// A duration that is no number never changes, so its rate is computed once and keeps the
// direction it is played in: played backwards, the tween ends at its start.
TEST_F(UITweenTest, ADurationOfNoNumberPlaysBackwards) {
    go->get_transform()->set_localPosition(Vector3(0, 0, 0));
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 1.0f, Vector3(5, 0, 0));
    tw->duration = std::numeric_limits<float>::quiet_NaN();
    tw->Sample(1.0f, false);
    tw->Play(false);
    RunFrame();
    tw->Update();
    EXPECT_EQ(tw->get_direction(), UIToolkit::PlayDirection::Reverse);
    EXPECT_EQ(tw->get_factor(), 0.0f);
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(UITweenTest, EasingsShapeTheFactorBeforeTheCurve) {
    struct Case { UITweener::Easing easing; bool steep; float factor; float expected; };
    const Case cases[] = {
        {UITweener::Easing::BounceIn, false, 0.3636f, 1.0006f},
        {UITweener::Easing::BounceIn, false, 0.5f, 0.765625f},
        {UITweener::Easing::BounceIn, false, 1.0f, 1.0f},
        {UITweener::Easing::BounceOut, false, 0.5f, 0.234375f},
        {UITweener::Easing::EaseInOut, true, 0.5f, 0.5f},
        {UITweener::Easing::EaseInOut, false, 0.25f, 0.25f - 1.0f / 6.2831855f},
        {UITweener::Easing::EaseIn, true, 0.5f, 0.25f},
        {UITweener::Easing::EaseOut, true, 0.5f, 0.75f},
        {UITweener::Easing::ElasticIn, false, 1.0f, 1.0f},
        {UITweener::Easing::ElasticOut, false, 1.0f, 1.0f},
        {UITweener::Easing::ElasticInOut, false, 1.0f, 1.0f},
        {UITweener::Easing::Linear, false, 1.5f, 1.0f},
    };
    ScriptRef<TweenPosition> tw = TweenPosition::Begin(go, 1.0f, Vector3(1, 0, 0));
    tw->from = Vector3(0, 0, 0);
    for (const Case& c : cases) {
        tw->easing = c.easing;
        tw->steepEasing = c.steep;
        tw->curve = nullptr;
        tw->Sample(c.factor, false);
        EXPECT_NEAR(X(), c.expected, 1e-4f) << static_cast<int>(c.easing) << " at " << c.factor;
        // The default curve leaves the shaped value as it is.
        tw->curve = TweenPosition::Begin(go, 1.0f, Vector3(1, 0, 0))->curve;
        tw->from = Vector3(0, 0, 0);
        tw->Sample(c.factor, false);
        EXPECT_NEAR(X(), c.expected, 1e-3f);
    }
}

TEST_F(UITweenTest, AColourTweenSwitchesOffALightThatGoesBlack) {
    ScriptRef<OrvexEngine::Light> light = go->AddComponent<OrvexEngine::Light>();
    light->set_color(Color::get_white());
    ScriptRef<TweenColor> tw = TweenColor::Begin(go, 0.5f, Color::get_black());
    EXPECT_EQ(tw->from.r, 1.0f);
    tw->Sample(0.5f, false);
    EXPECT_TRUE(light->get_enabled());
    EXPECT_NEAR(light->get_color().g, 0.5f, 1e-4f);
    RunFrame(60);
    EXPECT_FALSE(tw->get_enabled());
    EXPECT_FALSE(light->get_enabled());
    TweenColor::Begin(go, 0.0f, Color::get_white());
    EXPECT_TRUE(light->get_enabled());
}

TEST_F(UITweenTest, AnAlphaTweenPrefersThePanelAndAColourTweenTheWidget) {
    ScriptRef<UIToolkitTests::UITestQuad> quad = AddQuad(go, MakeUIMaterial("quad"), 0, Vector3(0, 0, 0), Vector3(10, 10, 1));
    ScriptRef<GameObject> quadObject = quad->get_gameObject();
    UIToolkit::TweenAlpha::Begin(quadObject, 0.0f, 0.25f);
    EXPECT_EQ(quad->get_alpha(), 0.25f);
    TweenColor::Begin(go, 0.0f, Color(1, 0, 0, 1));
    EXPECT_EQ(quad->get_color().g, 0.0f);
    // The panel is on the root object: its alpha tween leaves the widget's own alpha alone.
    UIToolkit::TweenAlpha::Begin(go, 0.0f, 0.5f);
    EXPECT_EQ(quad->get_panel()->get_alpha(), 0.5f);
    EXPECT_EQ(quad->get_alpha(), 1.0f);
}

TEST_F(UITweenTest, AScaleTweenAsksTheTableAboveToLayOutAgainOrStopsAsking) {
    ScriptRef<UIToolkit::UITableLayout> table = go->AddComponent<UIToolkit::UITableLayout>();
    ScriptRef<GameObject> cell = MakeObject("cell", go);
    ScriptRef<UIToolkit::TweenScale> tw = UIToolkit::TweenScale::Begin(cell, 1.0f, Vector3(2, 2, 2));
    tw->updateTable = true;
    table->repositionNow = false;
    tw->Sample(0.5f, false);
    EXPECT_EQ(cell->get_transform()->get_localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_TRUE(table->repositionNow);

    ScriptRef<UIToolkit::TweenScale> loose = UIToolkit::TweenScale::Begin(MakeObject("loose"), 1.0f, Vector3(2, 2, 2));
    loose->updateTable = true;
    loose->Sample(0.5f, false);
    EXPECT_FALSE(loose->updateTable);
}

}}  // namespace ::ORVEX_FILE_ID
