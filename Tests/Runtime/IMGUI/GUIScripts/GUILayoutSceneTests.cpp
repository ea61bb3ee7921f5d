// Behaviours laying their GUI out automatically, fed through the event queue: each event's layout
// pass records the tree and the event itself replays it, so the controls are hit where the layout
// placed them; windows lay out in trees of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::GUI;
using OrvexEngine::GUIAutoLayout;
using OrvexEngine::GUILayoutUtility;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using StyleRef = ScriptRef<OrvexEngine::GUIStyle>;
using Params = GUIAutoLayout::Params;

// The style fixed at that size (0: measured), with no margins and no stretching.
StyleRef Fixed(const StyleRef& style, float width, float height) {
    ::GUIStyle& native = *static_cast<::GUIStyle*>(style->m_Ptr);
    // The fields are written on the native style behind the script object, so the style passed in
    // is itself changed and the same reference comes back. That is how SetUp resizes the skin's
    // own styles in place.
    native.m_FixedWidth = width;
    native.m_FixedHeight = height;
    native.m_StretchWidth = native.m_StretchHeight = false;
    native.m_Margin = native.m_Padding = {};
    return style;
}
// A new style is made on each call, so sizes set for one control do not reach another.
StyleRef Fixed(float width, float height) { return Fixed(New<OrvexEngine::GUIStyle>(), width, height); }
// Wraps one layout parameter in the array form that the layout calls take; callers without
// parameters pass null instead.
Params Of(const GUIAutoLayout::ParamRef& parameter) {
    const Params parameters = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    parameters->Set(0, parameter);
    return parameters;
}
GUI::Texts Texts(std::initializer_list<const char*> texts) {
    const GUI::Texts array = ScriptArrayOf<GUI::StringRef>::Create(int32_t(texts.size()));
    int32_t i = 0;
    for (const char* text : texts) array->Set(i++, ScriptString::FromUtf8(text));
    return array;
}
// The rectangle the working block handed out last, in the replay.
Rect LastRect() {
    // nextIndex has already moved past the item handed out, hence the - 1. At least one item must
    // have been taken from the working block. Call it straight after the control, because ending
    // the row or column makes another block the working one.
    OrvexEngine::GUILayoutBlock& block = *GUILayoutUtility::Current().topBlock;
    return block.items->get_Item(block.nextIndex - 1)->rect;
}

// Gives the tests a skin whose controls have known sizes and no margins, so the expected
// rectangles can be worked out by hand.
class GUILayoutSceneTest : public GUIScriptTest {
protected:
    void SetUp() override {
        skin = OrvexEngine::ScriptableObject::CreateInstance<OrvexEngine::GUISkin>();
        ASSERT_TRUE(skin);
        Fixed(skin->get_horizontalSlider(), 80, 10);
        Fixed(skin->get_horizontalSliderThumb(), 10, 10);
        Fixed(skin->get_textField(), 100, 16);
        // The scrollbars are fixed across their thickness of 10 and left at 0 along their length,
        // which the view decides.
        Fixed(skin->get_horizontalScrollbar(), 0, 10);
        Fixed(skin->get_verticalScrollbar(), 10, 0);
        skin->set_scrollView(OrvexEngine::GUIStyle::get_none());
    }
    void TearDown() override {
        // The scene goes first, since its OnGUI makes the skin current, and the skin is destroyed
        // last. The keyboard focus lives in the shared GUI state, so it is cleared to keep it out
        // of the next test.
        GUIScriptTest::TearDown();
        GetGUIState().SetKeyboardControl(0);
        OrvexEngine::Object::DestroyImmediate(skin);
    }
    static GUI::WindowFunctionRef WindowFunction(MonoBehaviour& behaviour) {
        return script_cast<GUI::WindowFunction>(MakeWindowFunction(behaviour));
    }

    ScriptRef<OrvexEngine::GUISkin> skin;
};

TEST_F(GUILayoutSceneTest, RowsColumnsSpacesAnAreaAndAScrollViewPlaceTheirControlsWhereTheyAreHit) {
    Add("panel");
    struct Placed { Rect label, button, toolbar, slider, field, grid, area, view, inner; };
    Placed placed{};
    bool clicked = false;
    int32_t tool = 0, cell = 0;
    float value = 0;
    Vector2 scroll(0, 0);
    GUI::StringRef text = ScriptString::FromUtf8("abc");
    const StyleRef cellStyle = Fixed(0, 0);
    // The same layout calls are made in the same order for each event type. The replay hands out
    // the recorded rectangles by position, so a call made in one pass alone would shift those
    // after it.
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        const bool repaint = type == kInputEventRepaint;
        GUI::set_skin(skin);
        GUIAutoLayout::BeginVertical(nullptr);
        GUIAutoLayout::BeginHorizontal(nullptr);
        GUIAutoLayout::DoLabel(OrvexEngine::GUIContent::Temp(ScriptString::FromUtf8("A")), Fixed(60, 20), nullptr);
        // Rectangles are kept at the repaint, when the layout pass before it has placed them.
        if (repaint) placed.label = LastRect();
        GUIAutoLayout::FlexibleSpace();
        // The button stands on the left of the ||, so it runs even when clicked is already true
        // and the layout sequence stays complete. The || then keeps a click through the later
        // calls of the frame, which return false.
        clicked = GUIAutoLayout::DoButton(OrvexEngine::GUIContent::Temp(ScriptString::FromUtf8("B")), Fixed(50, 20), nullptr) || clicked;
        if (repaint) placed.button = LastRect();
        GUIAutoLayout::EndHorizontal();
        const Rect toolbar = GUILayoutUtility::GetRect(120, 20, Fixed(0, 0), nullptr);
        tool = GUI::Toolbar(toolbar, tool, Texts({"x", "y", "z"}), cellStyle);
        value = GUIAutoLayout::Slider(value, 0, 10, Of(GUIAutoLayout::FixedWidth(200)));
        if (repaint) placed.slider = LastRect();
        text = GUIAutoLayout::TextField(text, nullptr);
        if (repaint) placed.field = LastRect();
        const Rect grid = GUILayoutUtility::GetRect(100, 40, Fixed(0, 0), nullptr);
        cell = GUI::SelectionGrid(grid, cell, Texts({"1", "2", "3", "4"}), 2, cellStyle);
        GUIAutoLayout::EndVertical();
        // An area is placed by its own rectangle and laid out apart from the column. Its block is
        // therefore looked up below in windowsBlock and not in the working block.
        GUIAutoLayout::BeginArea(Rect(400, 300, 200, 100));
        scroll = GUIAutoLayout::BeginScrollView(scroll, nullptr);
        const Rect inner = GUILayoutUtility::GetRect(300, 50, Fixed(0, 0), nullptr);
        GUIAutoLayout::EndScrollView();
        GUIAutoLayout::EndArea();
        if (repaint) {
            placed.toolbar = toolbar;
            placed.grid = grid;
            placed.inner = inner;
            OrvexEngine::GUILayoutBlock& areas = *GUILayoutUtility::Current().windowsBlock;
            placed.area = areas.items->get_Item(0)->rect;
            // The scroll view is the area's first child, one level further down.
            placed.view = script_cast<OrvexEngine::GUILayoutBlock>(areas.items->get_Item(0))->items->get_Item(0)->rect;
        }
    };
    Frame({});
    // The column is as wide as its widest child (the slider's 200), not the 800 of the screen, so
    // the flexible space takes 90 and the button ends the row at 200.
    EXPECT_EQ(placed.label, Rect(0, 0, 60, 20));
    EXPECT_EQ(placed.button, Rect(150, 0, 50, 20));
    // The y values add up the heights above: 20 for the row, 20 for the toolbar, 10 for the slider
    // and 16 for the field give 20, 40, 50 and 66.
    EXPECT_EQ(placed.toolbar, Rect(0, 20, 120, 20));
    EXPECT_EQ(placed.slider, Rect(0, 40, 200, 10));
    EXPECT_EQ(placed.field, Rect(0, 50, 100, 16));
    EXPECT_EQ(placed.grid, Rect(0, 66, 100, 40));
    EXPECT_EQ(placed.area, Rect(400, 300, 200, 100));
    // The view fills the area and is measured from the area's corner, not the screen's. The
    // contents keep their width of 300 although the view is 200 wide, which leaves 100 to scroll.
    EXPECT_EQ(placed.view, Rect(0, 0, 200, 100));
    EXPECT_EQ(placed.inner, Rect(0, 0, 300, 50));
    EXPECT_EQ(text->ToUtf8(), "abc");

    // Presses land on the placed rectangles.
    Frame({MouseEvent(kInputEventMouseDown, 30, 10), MouseEvent(kInputEventMouseUp, 30, 10)});
    // The press at x = 30 hits the label, which ends at 60, so the button must not react.
    EXPECT_FALSE(clicked);
    Frame({MouseEvent(kInputEventMouseDown, 175, 10), MouseEvent(kInputEventMouseUp, 175, 10)});
    EXPECT_TRUE(clicked);
    // Three buttons share 120, so each is 40 wide and x = 100 falls in the third, index 2.
    Frame({MouseEvent(kInputEventMouseDown, 100, 30), MouseEvent(kInputEventMouseUp, 100, 30)});
    EXPECT_EQ(tool, 2);
    // Inside the grid the point is (75, 30). With cells of 50 x 20 that is column 1 of row 1, so
    // the index is 1 x 2 + 1 = 3.
    Frame({MouseEvent(kInputEventMouseDown, 75, 96), MouseEvent(kInputEventMouseUp, 75, 96)});
    EXPECT_EQ(cell, 3);
    // The press is 5 short of the slider's right end, so the value lands near the maximum of 10.
    Frame({MouseEvent(kInputEventMouseDown, 195, 45), MouseEvent(kInputEventMouseUp, 195, 45)});
    EXPECT_GT(value, 9.0f);
    // The wheel over the area's scroll view scrolls its wider contents.
    InputEvent wheel = MouseEvent(kInputEventScrollWheel, 450, 320, 1, 0);
    Frame({wheel});
    Frame({});
    EXPECT_GT(scroll.x, 0.0f);
}

TEST_F(GUILayoutSceneTest, AWindowWithTheBehavioursInstanceIDKeepsItsOwnTreeAndItsForcedSize) {
    MonoBehaviour& host = Add("host");
    // The window takes the same number that identifies the behaviour's own layout, so the two
    // trees would collide if they were looked up by ID alone.
    const int32_t id = host.GetInstanceID();
    const GUI::WindowFunctionRef function = WindowFunction(host);
    Rect window(20, 30, 150, 120), inMain, inWindow;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        GUI::set_skin(skin);
        const Rect r = GUILayoutUtility::GetRect(70, 10, Fixed(0, 0), nullptr);
        if (type == kInputEventRepaint) inMain = r;
        window = GUIAutoLayout::DoWindow(id, window, function, OrvexEngine::GUIContent::get_none(), Fixed(0, 0), nullptr);
    };
    GUIWindowAction() = [&](int, int type) {
        // The space moves the window's rectangle to y = 5. Had the window continued the
        // behaviour's tree, the 10 high rectangle laid out there would show up in that position.
        GUIAutoLayout::Space(5);
        const Rect r = GUILayoutUtility::GetRect(40, 25, Fixed(0, 0), nullptr);
        if (type == kInputEventRepaint) inWindow = r;
    };
    Frame({});
    Frame({});
    EXPECT_EQ(inMain, Rect(0, 0, 70, 10));
    EXPECT_EQ(inWindow, Rect(0, 5, 40, 25));
    EXPECT_EQ(window, Rect(20, 30, 150, 120));
    // The second argument picks the window's tree or the behaviour's tree for the same ID. The
    // window's root has the rectangle it was given, and the behaviour's root holds just its own 70
    // x 10 item.
    EXPECT_EQ(GUILayoutUtility::SelectCache(id, true)->topBlock->rect, Rect(20, 30, 150, 120));
    EXPECT_EQ(GUILayoutUtility::SelectCache(id, false)->topBlock->items->get_Count(), 1);
}

TEST_F(GUILayoutSceneTest, AWindowsOwnSizeParametersClampItsRectangleAndItKeepsItsPosition) {
    MonoBehaviour& host = Add("host");
    const GUI::WindowFunctionRef function = WindowFunction(host);
    Rect window(20, 30, 150, 120);
    const Params narrower = Of(OrvexEngine::GUILayoutParam::OfFloat(OrvexEngine::GUILayoutParamKind::maxWidth, 100));
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int) {
        GUI::set_skin(skin);
        // The returned rectangle is passed in again on the next call, so the clamp must settle:
        // 150 becomes 100 and then stays 100. The height of 120 has no limit set and is kept, like
        // the position.
        window = GUIAutoLayout::DoWindow(7, window, function, OrvexEngine::GUIContent::get_none(), Fixed(0, 0), narrower);
    };
    GUIWindowAction() = [&](int, int) { GUILayoutUtility::GetRect(40, 25, Fixed(0, 0), nullptr); };
    Frame({});
    Frame({});
    EXPECT_EQ(window, Rect(20, 30, 100, 120));
}

}}  // namespace ::ORVEX_FILE_ID
