// The four event buttons in GUI calls as the event dispatch makes them: a layout event, then the
// event itself; a click is a press and a release over a button.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenEventButtons.h"
#include "Managed/Tween/TweenKitEvent.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Rect;
using Tween::TweenEventButtons;
using Tween::TweenKitEvent;

// Puts two tween events on one object and the buttons on another, then drives the buttons through
// a simulated GUI. Both events stay idle until a button is clicked.
class TweenEventButtonClicks : public testing::Test {
protected:
    void SetUp() override {
        GameObject& holder = m_Scene.Make("holder");
        m_Show = AddEvent(holder, "show");
        m_Hide = AddEvent(holder, "hide");
        // The buttons find their events through the target, so they sit on an object that holds no
        // events itself.
        m_Buttons = ScriptRef<TweenEventButtons>::FromObject(m_Scene.Add(m_Scene.Make("buttons"), TweenEventButtons::StaticClass()).GetInstance());
        m_Buttons->target = Handle(holder);
    }
    void TearDown() override {
        // Running tweens are counted by TweenKit's static functions, not by the fixture, so a
        // tween left over could reach the next test.
        TweenKit::StopAll();
    }
    ScriptRef<TweenKitEvent> AddEvent(GameObject& holder, const char* name) {
        ScriptRef<TweenKitEvent> event = ScriptRef<TweenKitEvent>::FromObject(m_Scene.Add(holder, TweenKitEvent::StaticClass()).GetInstance());
        event->tweenName = ScriptString::FromUtf8(name);
        // The kind is set before the values, because set_Values refuses arguments that the current
        // kind does not list.
        event->type = TweenKitEvent::TweenType::SpinRelative;
        event->playAutomatically = false;
        ScriptRef<TweenKitEvent::Table> values = New<TweenKitEvent::Table>();
        values->Add(Tween::Arg::amount(), Box(OrvexEngine::Vector3(0, 1, 0)));
        // Five seconds outlasts the few frames run here, so a tween that is gone was stopped and
        // did not simply finish.
        values->Add(Tween::Arg::duration(), Box<float>(5));
        event->set_Values(values);
        return event;
    }
    // The buttons' places once laid out, in their order.
    Rect ButtonRect(int32_t index) { return m_GUI.Controls().at(index).rect; }
    void Click(int32_t index) { m_GUI.Click("button", index); }

    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<TweenEventButtons> m_Buttons;
    // The callback reads m_Buttons when the GUI calls it, so the panel can be built before SetUp
    // fills that reference.
    OrvexTest::PanelGUI m_GUI{320, 480, [this] { m_Buttons->OnGUI(); }};
    ScriptRef<TweenKitEvent> m_Show, m_Hide;
};

TEST_F(TweenEventButtonClicks, TheFourButtonsLayOutOneUnderAnotherWithoutOptions) {
    Rect rects[4];
    for (int32_t i = 0; i < 4; ++i) rects[i] = ButtonRect(i);
    // Button 3, for example, is expected at (0, 60) with a size of 100 by 20, with no gap between
    // neighbours.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(rects[i], Rect(0, 20.0f * i, 100, 20));
}

TEST_F(TweenEventButtonClicks, TheFirstPairPlaysAndStopsTheFirstEventAndTheSecondPairTheSecond) {
    Click(0);
    EXPECT_NE(ToUtf8(m_Show->runningTweenName), "");
    // The second event must stay unlaunched, which shows that the first button does not play
    // whatever event it finds.
    EXPECT_EQ(ToUtf8(m_Hide->runningTweenName), "");
    EXPECT_EQ(TweenKit::CountOnObject(m_Buttons->target), 1);
    Click(1);
    EXPECT_TRUE(m_Show->stopped);
    EXPECT_FALSE(m_Hide->stopped);
    // The stopped flag is set at once, but the tween count is read after a frame has passed.
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(m_Buttons->target), 0);
    Click(2);
    EXPECT_NE(ToUtf8(m_Hide->runningTweenName), "");
    Click(3);
    EXPECT_TRUE(m_Hide->stopped);
}

}}  // namespace ::ORVEX_FILE_ID
