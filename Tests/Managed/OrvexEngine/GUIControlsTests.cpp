// The simple controls, sliders and scrollbars over the GUI state, one event at a time: each pass starts the behaviour's
// GUI call again, so control IDs repeat from one event to the next as the dispatch hands them out.
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <limits>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIClip.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/ScrollViewRecord.h"
#include "Managed/OrvexEngine/SliderHandler.h"
#include "Managed/OrvexEngine/SystemClock.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Managed/OrvexEngine/GUIPassTest.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;

constexpr uint32_t kMouseDown = 0, kMouseUp = 1, kMouseDrag = 3, kKeyDown = 4, kScrollWheel = 6, kRepaint = 7, kUsed = 12;

using GUIControlsTest = OrvexTest::GUIPassTest;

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

// Paged from a value of no number, a scrollbar comes to its range: it stayed stuck at no number.
TEST_F(GUISliderTest, AScrollbarOfNoNumberPagedComesBackToItsRange) {
    float value = std::nanf("");
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    const Rect bar(0, 0, 100, 20);
    auto scrollbar = [&] { return value = GUI::DoScrollbar(bar, value, 10, 0, 100, trough, New<GUIStyle>(), button, button, true); };
    EXPECT_FLOAT_EQ(Pass(kMouseDown, 80, 10, scrollbar), 0.0f);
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

TEST_F(GUISliderTest, AReversedBarStepsDownFromItsEndButtonAndASecondBarStartsAtOnce) {
    const ScriptRef<GUIStyle> button = New<GUIStyle>();
    button->set_fixedHeight(10);
    // Two vertical bars over 100..0 side by side: their down buttons at 110..120.
    float values[2] = {50, 50};
    const Rect bars[2] = {Rect(0, 0, 20, 120), Rect(30, 0, 20, 120)};
    auto both = [&] {
        for (int i = 0; i < 2; ++i) values[i] = GUI::DoScrollbar(bars[i], values[i], 10, 100, 0, trough, thumb, button, button, false);
        return 0;
    };
    Pass(kMouseDown, 5, 115, both);
    Pass(kRepaint, 5, 115, both);
    EXPECT_FLOAT_EQ(values[0], 40.0f);
    const int32_t first = GUI::s_ActiveScrollbarId;
    EXPECT_NE(first, 0);
    // Still within the first delay, the other bar's button steps on its first repaint.
    Pass(kMouseDown, 35, 115, both);
    Pass(kRepaint, 35, 115, both);
    EXPECT_FLOAT_EQ(values[0], 40.0f);
    EXPECT_FLOAT_EQ(values[1], 40.0f);
    EXPECT_NE(GUI::s_ActiveScrollbarId, first);
    // The reversed bar stops at its lower end.
    values[1] = 3;
    LetTheStepTimePass();
    Pass(kRepaint, 35, 115, both);
    EXPECT_FLOAT_EQ(values[1], 0.0f);
    Pass(kMouseUp, 35, 115, both);
    EXPECT_EQ(GUI::s_ActiveScrollbarId, 0);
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

// Toolbars and selection grids: one control laying its buttons out inside its rectangle.
class GUIButtonGridTest : public GUIControlsTest {
protected:
    static GUI::Texts Names(int count) {
        GUI::Texts texts = ScriptArrayOf<GUI::StringRef>::Create(count);
        for (int i = 0; i < count; ++i) texts->Set(i, ScriptString::FromUtf8("item" + std::to_string(i)));
        return texts;
    }
    static ScriptRef<GUIStyle> MarginStyle(int margin) {
        ScriptRef<GUIStyle> style = New<GUIStyle>();
        const ScriptRef<RectOffset> offsets = style->get_margin();
        offsets->set_left(margin);
        offsets->set_right(margin);
        offsets->set_top(margin);
        offsets->set_bottom(margin);
        return style;
    }
    static ScriptRef<GUIStyle> Named(const char* name) {
        ScriptRef<GUIStyle> style = New<GUIStyle>();
        style->set_name(ScriptString::FromUtf8(name));
        return style;
    }
    static void ExpectRect(Rect actual, Rect expected) {
        EXPECT_FLOAT_EQ(actual.x, expected.x);
        EXPECT_FLOAT_EQ(actual.y, expected.y);
        EXPECT_FLOAT_EQ(actual.width, expected.width);
        EXPECT_FLOAT_EQ(actual.height, expected.height);
    }
    // A grid of six buttons, three across, each 30 by 20 with 10 between them.
    const Rect grid{0, 0, 110, 50};
    const ScriptRef<GUIStyle> spaced = MarginStyle(10);
};

TEST_F(GUIButtonGridTest, AToolbarOfZeroMarginsSplitsItsRectangleEvenly) {
    const ScriptRef<GUIStyle> plain = New<GUIStyle>();
    const GUI::Rects rects = GUI::CalcButtonRects(Rect(0, 0, 300, 30), 3, 3, 100, 30, plain, plain, plain, plain, false);
    ASSERT_EQ(rects->GetLength(), 3);
    for (int i = 0; i < 3; ++i) ExpectRect((*rects)[i], Rect(100.0f * i, 0, 100, 30));
    EXPECT_EQ(GUI::CalcGridHorizontalSpacing(3, plain, plain, plain, plain), 0);
}

TEST_F(GUIButtonGridTest, GridCellsFollowTheColumnCountAndTheMargins) {
    struct Case { int xCount, firstRight, midLeft, midRight, lastLeft, spacing; };
    // The spacing between two buttons is the larger of their facing margins.
    for (const Case c : {Case{1, 9, 9, 9, 9, 0}, Case{2, 3, 9, 9, 5, 5}, Case{3, 3, 6, 2, 1, 8}, Case{5, 1, 4, 7, 1, 25}}) {
        SCOPED_TRACE(c.xCount);
        ScriptRef<GUIStyle> first = New<GUIStyle>(), mid = New<GUIStyle>(), last = New<GUIStyle>();
        first->get_margin()->set_right(c.firstRight);
        mid->get_margin()->set_left(c.midLeft);
        mid->get_margin()->set_right(c.midRight);
        last->get_margin()->set_left(c.lastLeft);
        EXPECT_EQ(GUI::CalcGridHorizontalSpacing(c.xCount, first, first, mid, last), c.spacing);
    }
    // Five buttons two across make three rows; the last row holds one button at the left.
    const ScriptRef<GUIStyle> style = MarginStyle(4);
    const GUI::Rects rects = GUI::CalcButtonRects(Rect(10, 20, 100, 70), 5, 2, 48, 20, style, style, style, style, false);
    ASSERT_EQ(rects->GetLength(), 5);
    ExpectRect((*rects)[0], Rect(10, 20, 48, 20));
    ExpectRect((*rects)[1], Rect(62, 20, 48, 20));
    ExpectRect((*rects)[3], Rect(62, 44, 48, 20));
    ExpectRect((*rects)[4], Rect(10, 68, 48, 20));
    // Borders grow each button by its margin; x and width are rounded to whole pixels, y is not.
    const GUI::Rects bordered = GUI::CalcButtonRects(Rect(0.4f, 0.5f, 100, 30), 2, 2, 33.3f, 10, style, style, style, style, true);
    ExpectRect((*bordered)[0], Rect(-4, -3.5f, 42, 18));
    ExpectRect((*bordered)[1], Rect(34, -3.5f, 41, 18));
}

TEST_F(GUIButtonGridTest, TheButtonAtAPointIsTheFirstHoldingItElseTheNearest) {
    const GUI::Rects rects = GUI::CalcButtonRects(grid, 6, 3, 30, 20, spaced, spaced, spaced, spaced, false);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(45, 5), false), 1);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(80, 35), false), 5);
    // Right and bottom edges lie outside.
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(30, 5), false), -1);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(30, 5), true), 0);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(36, 5), true), 1);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(500, 500), true), 5);
    // Equally near to two buttons: the lower index.
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(35, 5), true), 0);
    EXPECT_EQ(GUI::GetButtonAtPoint(ScriptArrayOf<Rect>::Create(0), Vector2(0, 0), true), -1);
}

TEST_F(GUIButtonGridTest, AClickSelectsTheButtonOnReleaseOnly) {
    int selected = 0;
    auto selection = [&] { return selected = GUI::SelectionGrid(grid, selected, Names(6), 3, spaced); };
    GUI::set_changed(false);
    EXPECT_EQ(Pass(kMouseDown, 85, 35, selection), 0);
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_NE(Hot(), 0);
    EXPECT_EQ(Pass(kMouseDrag, 86, 36, selection), 0);
    EXPECT_EQ(CurrentType(), kUsed);
    EXPECT_EQ(Pass(kRepaint, 86, 36, selection), 0);
    EXPECT_FALSE(GUI::get_changed());
    EXPECT_EQ(Pass(kMouseUp, 86, 36, selection), 5);
    EXPECT_TRUE(GUI::get_changed());
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(CurrentType(), kUsed);
    // Once: a second release is nobody's.
    EXPECT_EQ(Pass(kMouseUp, 5, 5, selection), 5);
    EXPECT_EQ(CurrentType(), kMouseUp);
    // A press outside the grid never takes the mouse.
    EXPECT_EQ(Pass(kMouseDown, 200, 5, selection), 5);
    EXPECT_EQ(Hot(), 0);
}

TEST_F(GUIButtonGridTest, AReleaseAnywhereSelectsTheNearestButtonEvenTheSelectedOne) {
    struct Case { float pressX, pressY, releaseX, releaseY; int selected, expected; };
    // In the gap between buttons, off the grid, and on the already selected button.
    for (const Case c : {Case{35, 5, 35, 5, 4, 0}, Case{5, 5, 300, 45, 0, 5}, Case{45, 35, 45, 35, 4, 4}}) {
        SCOPED_TRACE(c.expected);
        int selected = c.selected;
        auto selection = [&] { return selected = GUI::SelectionGrid(grid, selected, Names(6), 3, spaced); };
        Pass(kMouseDown, c.pressX, c.pressY, selection);
        EXPECT_NE(Hot(), 0);
        GUI::set_changed(false);
        EXPECT_EQ(Pass(kMouseUp, c.releaseX, c.releaseY, selection), c.expected);
        EXPECT_TRUE(GUI::get_changed());
    }
}

// Under a GUI scaled down to a tenth, the screen's far corner lies thousands of units from the
// grid: the finger let go there still picks the nearest button, where it lost the selection.
TEST_F(GUIButtonGridTest, AReleaseFarOffAScaledDownGUIStillSelectsTheNearestButton) {
    int selected = 2;
    auto selection = [&] {
        GUIUtility::ScaleGUIAroundPivot(Vector2(0.1f, 0.1f), Vector2(0, 0));
        return selected = GUI::SelectionGrid(grid, selected, Names(6), 3, spaced);
    };
    Pass(kMouseDown, 0.5f, 0.5f, selection);
    EXPECT_NE(Hot(), 0);
    EXPECT_EQ(Pass(kMouseUp, 480, 320, selection), 5);
    EXPECT_EQ(GUI::GetButtonAtPoint(GUI::CalcButtonRects(grid, 6, 3, 30, 20, spaced, spaced, spaced, spaced, false),
                                    Vector2(-1e6f, -1e6f), true), 0);
}

// A GUI scaled down so far that the release lies past 1e19 units from every button: the squared
// distances overflow a float, and the nearest button is still the one picked. Only a grid without
// buttons gives none, so a point of no number picks the first.
TEST_F(GUIButtonGridTest, AReleaseWhoseDistancesOverflowAFloatStillSelectsTheNearestButton) {
    int selected = 2;
    auto selection = [&] {
        GUIUtility::ScaleGUIAroundPivot(Vector2(1e-17f, 1e-17f), Vector2(0, 0));
        return selected = GUI::SelectionGrid(grid, selected, Names(6), 3, spaced);
    };
    Pass(kMouseDown, 1e-16f, 1e-16f, selection);
    EXPECT_NE(Hot(), 0);
    EXPECT_EQ(Pass(kMouseUp, 480, 320, selection), 5);
    const GUI::Rects rects = GUI::CalcButtonRects(grid, 6, 3, 30, 20, spaced, spaced, spaced, spaced, false);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(-3e38f, 1e20f), true), 3);
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(3e38f, 3e38f), true), 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(GUI::GetButtonAtPoint(rects, Vector2(nan, nan), true), 0);
}

TEST_F(GUIButtonGridTest, AToolbarTakesOneColumnPerItem) {
    const ScriptRef<GUIStyle> plain = New<GUIStyle>();
    int selected = -1;
    auto toolbar = [&] { return selected = GUI::Toolbar(Rect(0, 0, 300, 30), selected, Names(3), plain); };
    Pass(kMouseDown, 250, 10, toolbar);
    EXPECT_EQ(Pass(kMouseUp, 250, 10, toolbar), 2);
    Pass(kMouseDown, 150, 10, toolbar);
    EXPECT_EQ(Pass(kMouseUp, 150, 10, toolbar), 1);
    // An out-of-range selection is drawn as none and kept.
    selected = 7;
    EXPECT_EQ(Pass(kRepaint, 150, 10, toolbar), 7);
}

TEST_F(GUIButtonGridTest, NoColumnsOrNoItemsKeepTheSelection) {
    OrvexTest::LogCapture log;
    auto grid0 = [&] { return GUI::SelectionGrid(grid, 3, Names(6), 0, spaced); };
    EXPECT_EQ(Pass(kMouseDown, 5, 5, grid0), 3);
    EXPECT_EQ(Hot(), 0);
    EXPECT_EQ(log.Get().size(), 1u);
    log.Clear();
    auto empty = [&] { return GUI::SelectionGrid(grid, 3, Names(0), 2, spaced); };
    EXPECT_EQ(Pass(kMouseDown, 5, 5, empty), 3);
    EXPECT_EQ(Pass(kMouseUp, 5, 5, empty), 3);
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(CurrentType(), kMouseUp);
}

TEST_F(GUIButtonGridTest, SegmentStylesComeFromTheSkinByTheStyleName) {
    GUI::StyleRef first, middle, last;
    // Only the base style: every segment is the base style; a null style is the skin's button.
    GUI::StyleRef style;
    GUI::FindSegmentStyles(style, first, middle, last, "left"_s, "mid"_s, "right"_s);
    EXPECT_EQ(style.Object(), skin->get_button().Object());
    EXPECT_EQ(first.Object(), style.Object());
    EXPECT_EQ(middle.Object(), style.Object());
    EXPECT_EQ(last.Object(), style.Object());
    // A middle style stands in for a missing first or last one.
    const ScriptRef<GUIStyle> mid = Named("buttonmid"), right = Named("buttonright");
    auto styles = ScriptArrayOf<GUI::StyleRef>::Create(2);
    styles->Set(0, mid);
    styles->Set(1, right);
    skin->set_customStyles(styles);
    GUI::FindSegmentStyles(style, first, middle, last, "left"_s, "mid"_s, "right"_s);
    EXPECT_EQ(middle.Object(), mid.Object());
    EXPECT_EQ(first.Object(), mid.Object());
    EXPECT_EQ(last.Object(), right.Object());
    EXPECT_EQ(style.Object(), skin->get_button().Object());
}

// Groups and scroll views open a clipped local space for the controls between begin and end.
class GUIScrollViewTest : public GUIControlsTest {
protected:
    void TearDown() override {
        GUIControlsTest::TearDown();
        delta = Vector2(0, 0);
    }
    // A scroll view over a tall content, read back through its record between begin and end.
    Vector2 View(Vector2 scroll, Rect view, const ScriptRef<GUIStyle>& horizontal, const ScriptRef<GUIStyle>& vertical,
                 std::function<void()> inside = {}) {
        scroll = GUI::BeginScrollView(position, scroll, view, false, false, horizontal, vertical, GUIStyle::get_none());
        record = GUI::GetInnermostScrollView();
        if (inside) inside();
        GUI::EndScrollView();
        return scroll;
    }
    static ScriptRef<GUIStyle> Bar(const ScriptRef<GUIStyle>& style) {
        style->get_margin()->set_top(0);
        style->get_margin()->set_left(0);
        return style;
    }
    const Rect position{0, 0, 200, 300};
    const Rect tall{0, 0, 200, 1000};
    ScriptRef<ScrollViewRecord> record;
};

TEST_F(GUIScrollViewTest, ATallViewNeedsBothBarsOnceTheVerticalOneNarrowsTheClip) {
    const ScriptRef<GUIStyle> horizontal = Bar(skin->get_horizontalScrollbar()), vertical = Bar(skin->get_verticalScrollbar());
    horizontal->set_fixedHeight(15);
    // The vertical bar's gap to the content narrows the clip below the view's width.
    vertical->get_margin()->set_left(10);
    const float barWidth = vertical->get_fixedWidth();
    auto view = [&] { return View(Vector2(0, 5000), tall, horizontal, vertical); };
    const Vector2 scroll = Pass(kRepaint, 5, 5, view);
    // The visible size keeps the gap that the clip loses.
    EXPECT_FLOAT_EQ(record->visibleRect.width, 200 - barWidth + 10);
    EXPECT_FLOAT_EQ(record->visibleRect.height, 285.0f);
    // The vertical bar clamps to the content that does not fit the clip.
    EXPECT_FLOAT_EQ(scroll.y, 1000.0f - 285.0f);
    EXPECT_FLOAT_EQ(scroll.x, 0.0f);
}

TEST_F(GUIScrollViewTest, ThePressedBarScrollsTheView) {
    const ScriptRef<GUIStyle> horizontal = Bar(skin->get_horizontalScrollbar());
    horizontal->set_fixedHeight(15);
    Vector2 scroll(0, 0);
    auto view = [&] { return scroll = View(scroll, Rect(0, 0, 400, 280), horizontal, GUIStyle::get_none()); };
    // The bar lies along the bottom of the view; a press in its trough towards the end pages right.
    Pass(kMouseDown, 190, 292, view);
    EXPECT_GT(scroll.x, 0.0f);
    EXPECT_LE(scroll.x, 200.0f);
    Pass(kMouseUp, 190, 292, view);
    EXPECT_EQ(Hot(), 0);
    // A press above the bar is the content's.
    const float before = scroll.x;
    Pass(kMouseDown, 190, 200, view);
    EXPECT_EQ(Hot(), 0);
    EXPECT_FLOAT_EQ(scroll.x, before);
}

TEST_F(GUIScrollViewTest, AFittingViewResetsOrClampsItsScrollPosition) {
    const ScriptRef<GUIStyle> horizontal = Bar(skin->get_horizontalScrollbar()), vertical = Bar(skin->get_verticalScrollbar());
    auto real = [&] { return View(Vector2(30, 40), Rect(0, 0, 150, 250), horizontal, vertical); };
    const Vector2 reset = Pass(kRepaint, 5, 5, real);
    EXPECT_FLOAT_EQ(reset.x, 0.0f);
    EXPECT_FLOAT_EQ(reset.y, 0.0f);
    // Without bar styles the position only stays inside the content.
    auto bare = [&] { return View(Vector2(80, 40), Rect(0, 0, 250, 280), GUIStyle::get_none(), GUIStyle::get_none()); };
    const Vector2 clamped = Pass(kRepaint, 5, 5, bare);
    EXPECT_FLOAT_EQ(clamped.x, 50.0f);
    EXPECT_FLOAT_EQ(clamped.y, 0.0f);
}

TEST_F(GUIScrollViewTest, TheWheelOverTheViewScrollsItAtTheNextBegin) {
    const ScriptRef<GUIStyle> none = GUIStyle::get_none();
    Vector2 scroll(0, 100);
    auto view = [&] { return scroll = View(scroll, tall, none, none); };
    delta = Vector2(0, 3);
    EXPECT_FLOAT_EQ(Pass(kScrollWheel, 50, 50, view).y, 100.0f);
    EXPECT_EQ(CurrentType(), kUsed);
    delta = Vector2(0, 0);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 50, 50, view).y, 160.0f);
    // Clamped to the scrollable range; a wheel outside the view is not the view's.
    delta = Vector2(0, 100);
    Pass(kScrollWheel, 50, 50, view);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 50, 50, view).y, 700.0f);
    Pass(kScrollWheel, 250, 50, view);
    EXPECT_EQ(CurrentType(), kScrollWheel);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 50, 50, view).y, 700.0f);
}

// Without bar styles a scroll position of no number comes to the start: its contents sat at an
// offset of no number, and neither a later begin nor the wheel brought it back.
TEST_F(GUIScrollViewTest, AViewWithoutBarsScrolledToNoNumberComesBackToItsStart) {
    const ScriptRef<GUIStyle> none = GUIStyle::get_none();
    const float nan = std::nanf("");
    Vector2 local;
    auto inside = [&] { local = Event::get_current()->get_mousePosition(); };
    const struct {
        Rect content;
        float wheeled;
    } cases[] = {{tall, 60.0f}, {Rect(0, 0, 50, 50), 0.0f}};
    for (const auto& c : cases) {
        Vector2 scroll(nan, nan);
        auto view = [&] { return scroll = View(scroll, c.content, none, none, inside); };
        Pass(kRepaint, 20, 30, view);
        EXPECT_FLOAT_EQ(scroll.x, 0.0f);
        EXPECT_FLOAT_EQ(scroll.y, 0.0f);
        EXPECT_FLOAT_EQ(local.y, 30.0f);
        delta = Vector2(0, 3);
        Pass(kScrollWheel, 50, 50, view);
        delta = Vector2(0, 0);
        EXPECT_FLOAT_EQ(Pass(kRepaint, 50, 50, view).y, c.wheeled);
    }
}

TEST_F(GUIScrollViewTest, ScrollingToARectangleMovesTheInnermostView) {
    EXPECT_FALSE(GUI::ScrollTowards(Rect(0, 500, 10, 10), 1000));
    GUI::ScrollTo(Rect(0, 500, 10, 10));
    const ScriptRef<GUIStyle> none = GUIStyle::get_none();
    Vector2 scroll(0, 0);
    bool moved = false;
    auto towards = [&] { moved = GUI::ScrollTowards(Rect(0, 500, 10, 10), 50); };
    auto view = [&] { return scroll = View(scroll, tall, none, none, towards); };
    Pass(kRepaint, 5, 5, view);
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 5, view).y, 50.0f);
    auto to = [&] { GUI::ScrollTo(Rect(0, 500, 10, 10)); };
    auto jump = [&] { return scroll = View(scroll, tall, none, none, to); };
    Pass(kRepaint, 5, 5, jump);
    EXPECT_FLOAT_EQ(Pass(kRepaint, 5, 5, view).y, 210.0f);
    EXPECT_FALSE(GUI::GetInnermostScrollView());
}

TEST_F(GUIScrollViewTest, LaterControlsKeepTheirIDsBetweenLayoutAndOtherEvents) {
    const ScriptRef<GUIStyle> horizontal = Bar(skin->get_horizontalScrollbar()), vertical = Bar(skin->get_verticalScrollbar());
    horizontal->set_fixedHeight(15);
    for (const Rect content : {tall, Rect(0, 0, 10, 10)}) {
        auto next = [&] {
            View(Vector2(0, 0), content, horizontal, vertical);
            return GUIUtility::GetControlID(FocusType::Passive);
        };
        const int inLayout = Pass(8, 5, 5, next);
        EXPECT_EQ(Pass(kRepaint, 5, 5, next), inLayout);
        EXPECT_EQ(Pass(kMouseDown, 500, 500, next), inLayout);
    }
}

TEST_F(GUIScrollViewTest, AScrollViewOffsetsItsContentsByTheScrollPosition) {
    const ScriptRef<GUIStyle> none = GUIStyle::get_none();
    Vector2 local;
    auto inside = [&] { local = Event::get_current()->get_mousePosition(); };
    auto view = [&] { return View(Vector2(0, 100), tall, none, none, inside); };
    Pass(kMouseDown, 20, 30, view);
    EXPECT_FLOAT_EQ(local.x, 20.0f);
    EXPECT_FLOAT_EQ(local.y, 130.0f);
}

TEST_F(GUIScrollViewTest, AGroupClipsAndOffsetsItsContents) {
    const Rect group(50, 40, 100, 60);
    auto button = [&] {
        GUI::BeginGroup(group);
        const bool clicked = GUI::Button(Rect(0, 0, 20, 20), ScriptString::FromUtf8("OK"));
        GUI::EndGroup();
        return clicked;
    };
    Pass(kMouseDown, 55, 45, button);
    EXPECT_NE(Hot(), 0);
    EXPECT_TRUE(Pass(kMouseUp, 55, 45, button));
    // The button's own place on screen lies outside the group.
    Pass(kMouseDown, 5, 5, button);
    EXPECT_EQ(Hot(), 0);
    auto unclipped = [&] {
        GUI::BeginGroup(group);
        const Vector2 corner = GUIClip::Unclip(Vector2(0, 0));
        GUI::EndGroup();
        return corner;
    };
    const Vector2 corner = Pass(kRepaint, 0, 0, unclipped);
    EXPECT_FLOAT_EQ(corner.x, 50.0f);
    EXPECT_FLOAT_EQ(corner.y, 40.0f);
    // A group with a content marks the mouse as used over it.
    auto titled = [&] {
        GUIUtility::set_mouseUsed(false);
        GUI::BeginGroup(group, ScriptString::FromUtf8("Title"));
        GUI::EndGroup();
        return GUIUtility::get_mouseUsed();
    };
    EXPECT_TRUE(Pass(kMouseDown, 60, 50, titled));
    EXPECT_FALSE(Pass(kMouseDown, 10, 10, titled));
}

}}  // namespace ::ORVEX_FILE_ID
