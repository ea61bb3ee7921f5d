// The four event buttons in GUI calls as the event dispatch makes them: a layout event, then the
// event itself; a click is a press and a release over a button.
#include <gtest/gtest.h>

#include "Classes/InputEvent.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenEventButtons.h"
#include "Managed/Tween/TweenKitEvent.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Rect;
using Tween::TweenEventButtons;
using Tween::TweenKitEvent;

constexpr int32_t kLayoutScreen = 1;

class TweenEventButtonClicks : public testing::Test {
protected:
    void SetUp() override {
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(320, 480);
        OrvexEngine::Event::Internal_MakeMasterEventCurrent();
        m_Skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
        ASSERT_TRUE(m_Skin);
        // The tests load no font, so the buttons take their size from the style alone.
        const ScriptRef<OrvexEngine::GUIStyle> button = m_Skin->get_button();
        button->set_fixedHeight(20);
        button->get_padding()->set_left(50);
        button->get_padding()->set_right(50);
        GameObject& holder = m_Scene.Make("holder");
        m_Show = AddEvent(holder, "show");
        m_Hide = AddEvent(holder, "hide");
        m_Buttons = ScriptRef<TweenEventButtons>::FromObject(m_Scene.Add(m_Scene.Make("buttons"), TweenEventButtons::StaticClass()).GetInstance());
        m_Buttons->target = Handle(holder);
    }
    void TearDown() override {
        TweenKit::StopAll();
        GetGUIState().SetHotControl(0);
        DestroyObjectHighLevel(OrvexTest::BehaviourOf(m_Skin.Object()));
    }
    ScriptRef<TweenKitEvent> AddEvent(GameObject& holder, const char* name) {
        ScriptRef<TweenKitEvent> event = ScriptRef<TweenKitEvent>::FromObject(m_Scene.Add(holder, TweenKitEvent::StaticClass()).GetInstance());
        event->tweenName = ScriptString::FromUtf8(name);
        event->type = TweenKitEvent::TweenType::SpinRelative;
        event->playAutomatically = false;
        ScriptRef<TweenKitEvent::Table> values = New<TweenKitEvent::Table>();
        values->Add(Tween::Arg::amount(), Box(OrvexEngine::Vector3(0, 1, 0)));
        values->Add(Tween::Arg::duration(), Box<float>(5));
        event->set_Values(values);
        return event;
    }
    // One GUI call of the buttons for an event of the type at the mouse position.
    void Call(uint32_t type, OrvexEngine::Vector2 mouse) {
        InputEvent event;
        event.type = type;
        event.mousePosition[0] = mouse.x;
        event.mousePosition[1] = mouse.y;
        GUIState& state = GetGUIState();
        state.SetEvent(event);
        ObjectGUIState* previous = state.BeginOnGUI(m_Behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        OrvexEngine::GUIUtility::BeginGUI(0, 4243, 1);
        OrvexEngine::GUI::set_skin(m_Skin);
        m_Buttons->OnGUI();
        OrvexEngine::GUIUtility::EndGUI(kLayoutScreen);
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(previous);
    }
    // The buttons' places once laid out, in their order.
    Rect ButtonRect(int32_t index) {
        Call(kInputEventLayout, {0, 0});
        return OrvexEngine::GUILayoutUtility::Current().topBlock->items->get_Item(index)->rect;
    }
    void Click(int32_t index) {
        const Rect rect = ButtonRect(index);
        const OrvexEngine::Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        for (uint32_t type : {kInputEventMouseDown, kInputEventMouseUp}) {
            Call(kInputEventLayout, centre);
            Call(type, centre);
        }
    }

    OrvexTest::LogCapture m_Log;   // keeps the missing font's messages off the console
    OrvexTest::BehaviourScene m_Scene;
    ObjectGUIState m_Behaviour;
    ScriptRef<OrvexEngine::GUISkin> m_Skin;
    ScriptRef<TweenEventButtons> m_Buttons;
    ScriptRef<TweenKitEvent> m_Show, m_Hide;
};

TEST_F(TweenEventButtonClicks, TheFourButtonsLayOutOneUnderAnotherWithoutOptions) {
    Rect rects[4];
    for (int32_t i = 0; i < 4; ++i) rects[i] = ButtonRect(i);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(rects[i], Rect(0, 20.0f * i, 100, 20));
}

TEST_F(TweenEventButtonClicks, TheFirstPairPlaysAndStopsTheFirstEventAndTheSecondPairTheSecond) {
    Click(0);
    EXPECT_NE(ToUtf8(m_Show->runningTweenName), "");
    EXPECT_EQ(ToUtf8(m_Hide->runningTweenName), "");
    EXPECT_EQ(TweenKit::CountOnObject(m_Buttons->target), 1);
    Click(1);
    EXPECT_TRUE(m_Show->stopped);
    EXPECT_FALSE(m_Hide->stopped);
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(m_Buttons->target), 0);
    Click(2);
    EXPECT_NE(ToUtf8(m_Hide->runningTweenName), "");
    Click(3);
    EXPECT_TRUE(m_Hide->stopped);
}

}}  // namespace ::ORVEX_FILE_ID
