// The simple controls over the GUI state, one event at a time: each pass starts the behaviour's
// GUI call again, so control IDs repeat from one event to the next as the dispatch hands them out.
#include <gtest/gtest.h>

#include <functional>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

constexpr uint32_t kMouseDown = 0, kMouseUp = 1, kMouseDrag = 3, kKeyDown = 4, kRepaint = 7, kUsed = 12;

class GUIControlsTest : public testing::Test {
protected:
    void SetUp() override {
        Event::Internal_MakeMasterEventCurrent();
        skin = ScriptableObject::CreateInstance<GUISkin>();
        ASSERT_TRUE(skin);
        Begin();
    }
    void TearDown() override {
        End();
        GetGUIState().SetHotControl(0);
        GetGUIState().SetKeyboardControl(0);
        DestroyObjectHighLevel(OrvexTest::BehaviourOf(skin.Object()));
    }
    // One behaviour's GUI call, as the event dispatch makes it.
    void Begin() {
        GUIState& state = GetGUIState();
        state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        GUIUtility::BeginGUI(0, 0, 0);
        GUI::set_skin(skin);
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
        GetGUIState().SetEvent(event);
        Begin();
        return control();
    }
    static uint32_t CurrentType() { return GetGUIState().GetCurrentEvent().type; }
    static int Hot() { return GetGUIState().GetHotControl(); }

    const Rect area{10, 10, 100, 30};
    ObjectGUIState behaviour;
    ScriptRef<GUISkin> skin;
};

TEST_F(GUIControlsTest, AButtonIsClickedOnceWhenReleasedInside) {
    auto button = [&] { return GUI::Button(area, ScriptString::FromUtf8("OK")); };
    EXPECT_FALSE(Pass(kMouseDown, 20, 20, button));
    EXPECT_EQ(CurrentType(), kUsed);
    const int id = Hot();
    EXPECT_NE(id, 0);
    EXPECT_FALSE(Pass(kMouseDrag, 25, 20, button));
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_FALSE(Pass(kRepaint, 25, 20, button));
    EXPECT_TRUE(Pass(kMouseUp, 30, 20, button));
    EXPECT_TRUE(GUI::get_changed());
    EXPECT_EQ(Hot(), 0);
    EXPECT_FALSE(Pass(kMouseUp, 30, 20, button));
    // A press outside never takes the mouse.
    EXPECT_FALSE(Pass(kMouseDown, 200, 20, button));
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(CurrentType(), kMouseDown);
}

TEST_F(GUIControlsTest, AButtonReleasedOutsideIsNotClickedButLetsGoOfTheMouse) {
    auto button = [&] { return GUI::Button(area, ScriptString::FromUtf8("OK")); };
    Pass(kMouseDown, 20, 20, button);
    EXPECT_NE(Hot(), 0);
    EXPECT_FALSE(Pass(kMouseUp, 300, 20, button));
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_FALSE(GUI::get_changed());
}

TEST_F(GUIControlsTest, SpaceClicksTheFocusedButtonOnly) {
    auto button = [&] { return GUI::Button(area, ScriptString::FromUtf8("OK")); };
    Pass(kMouseDown, 20, 20, button);
    const int id = Hot();
    Pass(kMouseUp, 20, 20, button);
    EXPECT_FALSE(Pass(kKeyDown, 0, 0, button, u' '));
    GUIUtility::set_keyboardControl(id);
    EXPECT_FALSE(Pass(kKeyDown, 0, 0, button, u'x'));
    EXPECT_TRUE(Pass(kKeyDown, 0, 0, button, u' '));
    EXPECT_EQ(CurrentType(), kUsed);
}

TEST_F(GUIControlsTest, AToggleInvertsOnceForAClick) {
    bool value = false;
    auto toggle = [&] { return value = GUI::Toggle(area, value, ScriptString::FromUtf8("On")); };
    EXPECT_FALSE(Pass(kMouseDown, 20, 20, toggle));
    EXPECT_TRUE(Pass(kMouseUp, 20, 20, toggle));
    EXPECT_TRUE(GUI::get_changed());
    EXPECT_TRUE(Pass(kRepaint, 20, 20, toggle));
    EXPECT_TRUE(Pass(kMouseUp, 20, 20, toggle));
    EXPECT_TRUE(Pass(kMouseDown, 20, 20, toggle));
    EXPECT_FALSE(Pass(kMouseUp, 20, 20, toggle));
}

TEST_F(GUIControlsTest, AToggleWithItsOwnIDAsksForNone) {
    const int step = Pass(kRepaint, 500, 500, [&] {
        const int before = GUIUtility::GetControlID(0, FocusType::Native);
        GUI::Toggle(area, 77, true, GUIContent::get_none(), skin->get_toggle());
        return GUIUtility::GetControlID(0, FocusType::Native) - before;
    });
    EXPECT_EQ(step, 1);
    GetGUIState().SetHotControl(77);
    EXPECT_FALSE(Pass(kMouseUp, 20, 20, [&] { return GUI::Toggle(area, 77, true, GUIContent::get_none(), skin->get_toggle()); }));
}

TEST_F(GUIControlsTest, ARepeatButtonIsTrueOnEveryRepaintWhileHeldInside) {
    auto repeat = [&] { return GUI::RepeatButton(area, ScriptString::FromUtf8("+")); };
    EXPECT_FALSE(Pass(kMouseDown, 20, 20, repeat));
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_TRUE(Pass(kRepaint, 20, 20, repeat));
    EXPECT_TRUE(Pass(kRepaint, 22, 20, repeat));
    // Outside while held: no repeats, and no click on release.
    EXPECT_FALSE(Pass(kRepaint, 200, 20, repeat));
    EXPECT_FALSE(Pass(kMouseUp, 200, 20, repeat));
    EXPECT_EQ(Hot(), 0);
    // Held again and released inside: one more true.
    Pass(kMouseDown, 20, 20, repeat);
    EXPECT_TRUE(Pass(kMouseUp, 20, 20, repeat));
    EXPECT_FALSE(Pass(kRepaint, 20, 20, repeat));
}

TEST_F(GUIControlsTest, ARepeatButtonLeavesAnotherControlsReleaseAlone) {
    auto repeat = [&] { return GUI::RepeatButton(area, ScriptString::FromUtf8("+")); };
    GetGUIState().SetHotControl(999);
    EXPECT_FALSE(Pass(kMouseUp, 20, 20, repeat));
    EXPECT_EQ(Hot(), 999);
    EXPECT_EQ(CurrentType(), kMouseUp);
}

TEST_F(GUIControlsTest, ABoxTakesTheSameIDOnEveryEvent) {
    int boxIDs[2] = {};
    for (uint32_t type : {kRepaint, kMouseDown}) {
        Pass(type, 500, 500, [&] {
            GUI::Box(area, ScriptString::FromUtf8("frame"));
            return 0;
        });
        ASSERT_EQ(behaviour.ids.size(), 1u);
        boxIDs[type == kMouseDown] = behaviour.ids[0].id;
    }
    EXPECT_NE(boxIDs[0], 0);
    EXPECT_EQ(boxIDs[0], boxIDs[1]);
}

TEST_F(GUIControlsTest, ControlsOutsideAGUIPassAndNullStylesRaise) {
    End();
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GUI::get_skin(); }), "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { GUI::Box(area, GUIContent::get_none(), skin->get_box()); }), "");
    // Colours need no pass.
    GUI::set_color(Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(GUI::get_color().r, 0.5f);
    Begin();
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { GUI::Button(area, GUIContent::get_none(), nullptr); }),
              "NullReferenceException: Object reference not set to an instance of an object");
}

TEST_F(GUIControlsTest, TheTooltipIsEmptyWithoutOneAndSetsBoth) {
    EXPECT_EQ(ToUtf8(GUI::get_tooltip()), "");
    EXPECT_FALSE(GUI::get_mouseTooltip());
    GUI::set_tooltip(ScriptString::FromUtf8("tip"));
    EXPECT_EQ(ToUtf8(GUI::get_tooltip()), "tip");
    EXPECT_EQ(ToUtf8(GUI::get_mouseTooltip()), "tip");
}

}}  // namespace ::ORVEX_FILE_ID
