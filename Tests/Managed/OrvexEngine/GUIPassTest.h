// A fixture that runs managed GUI controls one event at a time: each pass starts the behaviour's
// GUI call again, so control IDs repeat from one event to the next as the dispatch hands them out.
// Tear-down lets go of the mouse, the keyboard focus and the controls' shared state.
#pragma once
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"

namespace OrvexTest {

class GUIPassTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexEngine::Event::Internal_MakeMasterEventCurrent();
        skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
        ASSERT_TRUE(skin);
        Begin();
    }
    void TearDown() override {
        End();
        GetGUIState().SetHotControl(0);
        GetGUIState().SetKeyboardControl(0);
        OrvexEngine::GUI::s_ActiveScrollbarId = 0;
        OrvexEngine::GUI::s_TroughClickSide = 0;
        OrvexEngine::GUI::s_HotTextFieldId = -1;
        DestroyObjectHighLevel(BehaviourOf(skin.Object()));
    }
    // One behaviour's GUI call, as the event dispatch makes it.
    void Begin() {
        GUIState& state = GetGUIState();
        state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        OrvexEngine::GUIUtility::BeginGUI(0, 0, 0);
        OrvexEngine::GUI::set_skin(skin);
    }
    static void End() {
        GUIState& state = GetGUIState();
        if (state.GetNestingCount() == 0) return;
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(nullptr);
    }
    // One event of the type at the mouse position through the control; answers its result.
    template <class Control>
    auto Pass(uint32_t type, float x, float y, Control control, uint16_t character = 0) {
        End();
        InputEvent event;
        event.type = type;
        event.mousePosition[0] = x;
        event.mousePosition[1] = y;
        event.character = character;
        event.delta[0] = delta.x;
        event.delta[1] = delta.y;
        GetGUIState().SetEvent(event);
        Begin();
        return control();
    }
    static uint32_t CurrentType() { return GetGUIState().GetCurrentEvent().type; }
    static int Hot() { return GetGUIState().GetHotControl(); }

    const OrvexEngine::Rect area{10, 10, 100, 30};
    // The scroll-wheel delta of the events Pass makes.
    OrvexEngine::Vector2 delta{0, 0};
    ObjectGUIState behaviour;
    ScriptRef<OrvexEngine::GUISkin> skin;
};

}  // namespace OrvexTest
