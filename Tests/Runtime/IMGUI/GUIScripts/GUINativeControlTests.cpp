// The native label, button and toggle on the GUI state's events, content conversion and the text
// wrap width of a styled content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleTextLayout.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUIScriptScene.h"
#include "Tests/Runtime/IMGUI/GUIScripts/GUITestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr uint16_t kSpace = 32;
// Points such as (5, 5) and (6, 6) fall inside the control and (50, 50) falls outside.
const Rectf kControl(0, 0, 20, 20);

class GUINativeControlTest : public GUIScriptTest {
protected:
    // Runs the button in every call; records its results outside layout and repaint.
    void UseButton() {
        GUIScriptAction() = [this](MonoBehaviour&, const std::string&, int type) {
            const bool pressed = DoButton(GetGUIState(), kControl, GUIContent(), nullptr);
            if (type != kInputEventLayout && type != kInputEventRepaint) results.push_back(pressed);
            // A key release is the tests' cue to focus the button. It comes after DoButton, so the
            // focus takes effect from the next event on.
            if (type == kInputEventKeyUp) GetGUIState().SetKeyboardControl(buttonID);
        };
    }
    std::vector<bool> results;
    int buttonID = 0;
};

TEST_F(GUINativeControlTest, AButtonIsTrueOnceOnReleaseInsideAndFreesTheMouseOutside) {
    Add("a");
    UseButton();
    // The press and the drag return false, and the click is reported on the release alone.
    Frame({MouseEvent(kInputEventMouseDown, 5, 5), MouseEvent(kInputEventMouseDrag, 6, 6, 1, 1), MouseEvent(kInputEventMouseUp, 6, 6)});
    EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
    results.clear();
    Frame({MouseEvent(kInputEventMouseDown, 5, 5), MouseEvent(kInputEventMouseUp, 50, 50)});
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    // A release outside counts as no click but must still give up the mouse, or the button would
    // go on holding it.
    EXPECT_EQ(GetGUIState().GetHotControl(), 0);
}

TEST_F(GUINativeControlTest, SpaceActivatesOnlyTheFocusedButton) {
    Add("a");
    UseButton();
    // Nothing has the focus yet, so the space bar does not activate the button even though it is
    // the one control there.
    Frame({KeyEvent(kSpace)});
    EXPECT_EQ(results, std::vector<bool>{false});
    // The button's ID: the first request of its hint in this behaviour.
    results.clear();
    GUIScriptAction() = [this](MonoBehaviour&, const std::string&, int) {
        buttonID = GetGUIState().GetControlID(2001146706, kGUIFocusNative);
    };
    Frame({});
    UseButton();
    InputEvent focus;
    focus.type = kInputEventKeyUp;
    // The release sets the focus and returns false; the space in the same frame then finds the
    // button focused and returns true.
    Frame({focus, KeyEvent(kSpace)});
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(GUINativeControlTest, AToggleInvertsOnceAndTheLabelTakesTheTooltipUnderThePointer) {
    Add("a");
    bool value = false;
    std::vector<std::string> tooltips;
    GUIScriptAction() = [&](MonoBehaviour&, const std::string&, int type) {
        GUIState& state = GetGUIState();
        value = DoToggle(state, kControl, state.GetControlID(5, kGUIFocusNative), value, GUIContent(), nullptr);
        GUIContent tip;
        tip.m_Tooltip = UTF16String("tip");
        DoLabel(state, Rectf(0, 0, 10, 10), tip, nullptr);
        // A second label without a tooltip covers the same place. It must not wipe the tooltip
        // that the first one set.
        DoLabel(state, Rectf(0, 0, 10, 10), GUIContent(), nullptr);
        if (type == kInputEventRepaint) tooltips.push_back(!state.GetMouseTooltip() ? "none" : *state.GetMouseTooltip() == UTF16String("tip") ? "tip" : "other");
    };
    // The value flips once for the whole click: had both the press and the release inverted it, it
    // would be false again. At (5, 5) the pointer is also over the 10 x 10 labels, while at (50,
    // 50) the tooltip is gone by the repaint.
    Frame({MouseEvent(kInputEventMouseDown, 5, 5), MouseEvent(kInputEventMouseUp, 5, 5)});
    EXPECT_TRUE(value);
    Frame({MouseEvent(kInputEventMouseDown, 50, 50), MouseEvent(kInputEventMouseUp, 50, 50)});
    EXPECT_TRUE(value);
    EXPECT_EQ(tooltips, (std::vector<std::string>{"tip", "none"}));
}

TEST_F(GUINativeControlTest, ANullContentWarnsAndIsEmpty) {
    LogCapture log;
    const GUIContent& converted = ConvertGUIContent(nullptr);
    EXPECT_EQ(converted.m_Text.length(), 0);
    EXPECT_EQ(converted.m_Image.GetInstanceID(), 0);
    // An ASSERT, because the lines below index the first entry.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "GUIContent is null. Use GUIContent.none.");
    EXPECT_EQ(log.Get()[0].mode, kLogModeWarning);
    EXPECT_EQ(GetBuiltinSkin(1), nullptr);
    EXPECT_EQ(GetBuiltinSkin(3), nullptr);
}

TEST_F(GUINativeControlTest, AnImageLeftOfTheTextNarrowsTheWrapWidth) {
    auto* image = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    image->Reset();
    ASSERT_TRUE(image->InitTexture(64, 64, 4, 0));
    GUIContent content;
    content.m_Image = PPtr<Texture>(image);
    const Rectf rect(0, 0, 100, 32);
    // The 64 x 64 image is fitted to the height of 32 and so takes 32 of the width: 100 - 32 = 68.
    // With wrapping off the result is 0.
    EXPECT_EQ(GetStyleWrapWidth(rect, content, true, 0), 68.0f);
    EXPECT_EQ(GetStyleWrapWidth(rect, content, false, 0), 0.0f);
    // For image position 1 the full width stays available to the text, and for position 2 there is
    // no wrap width at all, which is different from a width of 0.
    EXPECT_EQ(GetStyleWrapWidth(rect, content, true, 1), 100.0f);
    EXPECT_FALSE(GetStyleWrapWidth(rect, content, true, 2).has_value());
    Object::DestroySingleObject(image);
}

}}  // namespace ::ORVEX_FILE_ID
