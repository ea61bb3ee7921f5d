// The simple controls, sliders and scrollbars over the GUI state, one event at a time: each pass starts the behaviour's
// GUI call again, so control IDs repeat from one event to the next as the dispatch hands them out.
#include <gtest/gtest.h>

#include <functional>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/SliderHandler.h"
#include "Managed/OrvexEngine/SystemClock.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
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
        GUI::s_ActiveScrollbarId = 0;
        GUI::s_TroughClickSide = 0;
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

// A style whose thumb is as wide as its horizontal padding.
ScriptRef<GUIStyle> PaddedStyle(int32_t horizontal) {
    ScriptRef<GUIStyle> style = New<GUIStyle>();
    style->get_padding()->set_left(horizontal / 2);
    style->get_padding()->set_right(horizontal - horizontal / 2);
    return style;
}

// The held trough or button steps again at once.
void LetTheStepTimePass() { GUI::s_RepeatStepTime = SystemClock::get_now().AddMilliseconds(-1); }

// The next step is due that many milliseconds after a step made between the two times.
void ExpectNextStepIn(double ms, System::DateTime before, System::DateTime after) {
    EXPECT_GE(GUI::s_RepeatStepTime, before.AddMilliseconds(ms));
    EXPECT_LE(GUI::s_RepeatStepTime, after.AddMilliseconds(ms));
}

class GUISliderTest : public GUIControlsTest {
protected:
    // A track 110 wide with a thumb 10 wide: one pixel per value over 0..100.
    const Rect track{0, 0, 110, 20};
    const ScriptRef<GUIStyle> trough = New<GUIStyle>();
    const ScriptRef<GUIStyle> thumb = PaddedStyle(10);
};

TEST_F(GUISliderTest, APlainSliderJumpsToThePointerAndDrags) {
    float value = 0;
    auto slider = [&] { return value = GUI::HorizontalSlider(track, value, 0, 100, trough, thumb); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 60, 10, slider), 55.0f);
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_TRUE(GUI::get_changed());
    const int id = Hot();
    EXPECT_NE(id, 0);
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, 70, 10, slider), 65.0f);
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, 400, 10, slider), 100.0f);
    EXPECT_FLOAT_EQ(Pass(kMouseUp, 400, 10, slider), 100.0f);
    EXPECT_EQ(Hot(), 0);
    // Released, a drag moves nothing.
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, 30, 10, slider), 100.0f);
}

TEST_F(GUISliderTest, AReversedSliderMovesTheOtherWayAndClampsToItsRange) {
    float value = 100;
    auto slider = [&] { return value = GUI::HorizontalSlider(track, value, 100, 0, trough, thumb); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 60, 10, slider), 45.0f);
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, 70, 10, slider), 35.0f);
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, -50, 10, slider), 100.0f);
    EXPECT_FLOAT_EQ(Pass(kMouseDrag, 300, 10, slider), 0.0f);
    // A reversed scrollbar clamps to [end, start - size].
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    for (auto [given, kept] : {std::pair{95.0f, 90.0f}, {-5.0f, 0.0f}, {40.0f, 40.0f}}) {
        auto bar = [&] { return GUI::DoScrollbar(track, given, 10, 100, 0, trough, thumb, button, button, true); };
        EXPECT_FLOAT_EQ(Pass(kRepaint, 500, 500, bar), kept) << given;
    }
}

TEST_F(GUISliderTest, AThinThumbIsGrabbedWithinTwelveUnitsOfItsCentre) {
    // One pixel per value and a thumb 2 wide at 50..52: grabbed from 45 to 57.
    const ScriptRef<GUIStyle> thin = PaddedStyle(2);
    const Rect bar(0, 0, 102, 20);
    struct Case { float x, afterDown, afterDrag; };
    for (const Case c : {Case{56, 50, 60}, Case{46, 50, 60}, Case{58, 57, 67}, Case{44, 43, 53}}) {
        SCOPED_TRACE(c.x);
        float value = 50;
        auto slider = [&] { return value = GUI::HorizontalSlider(bar, value, 0, 100, trough, thin); };
        EXPECT_FLOAT_EQ(Pass(kMouseDown, c.x, 10, slider), c.afterDown);
        EXPECT_FLOAT_EQ(Pass(kMouseDrag, c.x + 10, 10, slider), c.afterDrag);
        Pass(kMouseUp, c.x + 10, 10, slider);
    }
}

TEST_F(GUISliderTest, TheTroughOfAScrollbarPagesByNineTenthsOfItsSizeWhileHeld) {
    float value = 0;
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    const Rect bar(0, 0, 100, 20);
    auto scrollbar = [&] { return value = GUI::DoScrollbar(bar, value, 10, 0, 100, trough, New<GUIStyle>(), button, button, true); };
    System::DateTime before = SystemClock::get_now();
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 80, 10, scrollbar), 9.0f);
    ExpectNextStepIn(250, before, SystemClock::get_now());
    // Not yet due: held repaints keep the value.
    EXPECT_FLOAT_EQ(Pass(kRepaint, 80, 10, scrollbar), 9.0f);
    LetTheStepTimePass();
    before = SystemClock::get_now();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 80, 10, scrollbar), 18.0f);
    ExpectNextStepIn(30, before, SystemClock::get_now());
    // The pointer on the other side of the thumb pages nothing.
    LetTheStepTimePass();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 10, scrollbar), 18.0f);
    LetTheStepTimePass();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 80, 10, scrollbar), 27.0f);
    Pass(kMouseUp, 80, 10, scrollbar);
    EXPECT_EQ(Hot(), 0);
}

TEST_F(GUISliderTest, PagingStopsAtTheThumbAndLetsGoOfTheMouse) {
    float value = 0;
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    const Rect bar(0, 0, 100, 20);
    auto scrollbar = [&] { return value = GUI::DoScrollbar(bar, value, 10, 0, 100, trough, New<GUIStyle>(), button, button, true); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 30, 10, scrollbar), 9.0f);
    for (float expected : {18.0f, 27.0f}) {
        LetTheStepTimePass();
        EXPECT_FLOAT_EQ(Pass(kRepaint, 30, 10, scrollbar), expected);
        EXPECT_NE(Hot(), 0);
    }
    // The thumb now covers the pointer.
    LetTheStepTimePass();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 30, 10, scrollbar), 27.0f);
    EXPECT_EQ(Hot(), 0);
}

TEST_F(GUISliderTest, AnEndButtonStepsAtOnceThenAfterTheFirstDelayThenRepeats) {
    float value = 0;
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    button->set_fixedHeight(10);
    // Vertical: the up button over 0..10, the track 10..110, the down button 110..120.
    const Rect bar(0, 0, 20, 120);
    auto scrollbar = [&] { return value = GUI::DoScrollbar(bar, value, 10, 0, 100, trough, New<GUIStyle>(), button, button, false); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 5, 115, scrollbar), 0.0f);
    EXPECT_EQ(CurrentType(), kUsed);
    System::DateTime before = SystemClock::get_now();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 10.0f);
    ExpectNextStepIn(250, before, SystemClock::get_now());
    EXPECT_NE(GUI::s_ActiveScrollbarId, 0);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 10.0f);
    LetTheStepTimePass();
    before = SystemClock::get_now();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 20.0f);
    ExpectNextStepIn(30, before, SystemClock::get_now());
    // Steps stop at the end minus the size.
    value = 85;
    LetTheStepTimePass();
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 90.0f);
    // The release inside ends the sequence.
    Pass(kMouseUp, 5, 115, scrollbar);
    EXPECT_EQ(GUI::s_ActiveScrollbarId, 0);
    EXPECT_EQ(Hot(), 0);
    // A new press steps at once again.
    value = 0;
    Pass(kMouseDown, 5, 115, scrollbar);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 10.0f);
}

TEST_F(GUISliderTest, AScrollbarOfANamedStyleFindsItsPartsInTheSkin) {
    skin->get_verticalScrollbarDownButton()->set_fixedHeight(10);
    const Rect bar(0, 0, 20, 120);
    OrvexTest::LogCapture log;
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        float value = 0;
        auto scrollbar = [&] {
            return value = named ? GUI::VerticalScrollbar(bar, value, 10, 0, 100, skin->get_verticalScrollbar())
                                 : GUI::VerticalScrollbar(bar, value, 10, 0, 100);
        };
        Pass(kMouseDown, 5, 115, scrollbar);
        EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 115, scrollbar), 10.0f);
        Pass(kMouseUp, 5, 115, scrollbar);
    }
    EXPECT_TRUE(log.Get().empty());
}

TEST_F(GUISliderTest, ASliderWithoutRangeIgnoresClicksAndDrawsItsThumbAtTheStart) {
    float value = 7;
    auto slider = [&] { return value = GUI::HorizontalSlider(track, value, 7, 7, trough, thumb); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 60, 10, slider), 7.0f);
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(CurrentType(), kMouseDown);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 60, 10, slider), 7.0f);
    const ScriptRef<GUIStyle> padded = PaddedStyle(4);
    const Rect thumbRect = SliderHandler(track, 7, 0, 7, 7, padded, thumb, true, 1).ThumbRect();
    EXPECT_FLOAT_EQ(thumbRect.x, 2.0f);
    EXPECT_FLOAT_EQ(thumbRect.width, 10.0f);
    const Rect vertical = SliderHandler(track, 7, 0, 7, 7, padded, thumb, false, 1).ThumbRect();
    EXPECT_FLOAT_EQ(vertical.y, 0.0f);
    EXPECT_FLOAT_EQ(vertical.height, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
