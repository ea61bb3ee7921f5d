// The automatic layout: parameters on items, the measure and place passes of blocks and scroll
// blocks, and the layout trees that one GUI call records in its layout event and replays in the
// next, over the GUI state as the event dispatch drives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUILayoutBlock.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUILayoutScrollBlock.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GUIWordWrapItem.h"
#include "Managed/OrvexEngine/LayoutCache.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexEngine;
using Style = OrvexEngine::GUIStyle;
using Kind = GUILayoutParamKind;
using Params = GUILayoutItem::Params;
using ItemRef = ScriptRef<GUILayoutItem>;
using BlockRef = ScriptRef<GUILayoutBlock>;

// Checks the automatic layout at two levels. The first tests build items and blocks by hand and
// run single passes on them; a block is measured before it is placed, and widths are settled
// before heights, because wrapped text needs its placed width to know its height. The later tests
// go through GUILayoutPassTest, where Call wraps one GUI call in the native begin and end steps
// and Frame makes a layout call followed by the real event. Rectangles captured by reference are
// written in both calls, so the checks see the values of the second. Layout trees are kept per
// instance ID and outlive the calls.
constexpr uint32_t kMouseDown = 0, kRepaint = 7, kLayout = 8, kUsed = 12;
// Passed to EndGUI: the first limits the root to what its contents can use, the second gives it
// the whole screen.
constexpr int32_t kLayoutScreen = 1, kLayoutFullScreen = 2;

// A style of that fixed size (0: not fixed) that stretches nowhere, with the four margins.
ScriptRef<Style> Sized(float width, float height, ::RectOffset margin = {}) {
    const ScriptRef<Style> style = New<Style>();
    ::GUIStyle& native = *static_cast<::GUIStyle*>(style->m_Ptr);
    native.m_FixedWidth = width;
    native.m_FixedHeight = height;
    // With both flags off, an item of this style grows only where a test gives it a weight or a
    // larger maximum.
    native.m_StretchWidth = native.m_StretchHeight = false;
    native.m_Margin = margin;
    return style;
}

// The array has exactly the length of the list, and null entries are kept, which a test below uses
// to pass a null parameter.
Params Of(std::initializer_list<ScriptRef<GUILayoutParam>> list) {
    const Params parameters = ScriptArrayOf<ScriptRef<GUILayoutParam>>::Create(int32_t(list.size()));
    int32_t i = 0;
    for (const auto& p : list) parameters->Set(i++, p);
    return parameters;
}
// The value type is not checked against the kind here; a mismatch shows up only when an item
// applies the parameter.
ScriptRef<GUILayoutParam> Float(Kind kind, float value) { return GUILayoutParam::OfFloat(kind, value); }
ScriptRef<GUILayoutParam> Int(Kind kind, int32_t value) { return GUILayoutParam::OfInt(kind, value); }

ItemRef Item(float min, float max, int32_t stretch = 0, ::RectOffset margin = {}) {
    const ItemRef item = New<GUILayoutItem>(min, max, 10.0f, 10.0f, Sized(0, 0, margin));
    // Set after construction, since the constructor derives the weight from the style, which gives
    // 0 here.
    item->stretchWidth = stretch;
    return item;
}
BlockRef Row(std::initializer_list<ItemRef> children, float spacing = 0) {
    const BlockRef block = New<GUILayoutBlock>();
    // A new block is a column, so a row has to be asked for.
    block->isVertical = false;
    block->spacing = spacing;
    for (const ItemRef& child : children) block->Add(child);
    return block;
}
// Carries the layout's own space style, which the measuring of a row treats apart from an ordinary
// child: no spacing is counted for it.
ItemRef Space(float width) { return New<GUILayoutItem>(width, width, 0.0f, 0.0f, GUILayoutUtility::get_spaceStyle()); }
// Measures anew on each call, as the placement shares out room by the minimum and maximum that the
// measure pass leaves behind.
void PlaceRow(GUILayoutBlock& block, float x, float width) {
    block.MeasureWidth();
    block.PlaceHorizontally(x, width);
}
std::string Raised(const std::function<void()>& call) { return OrvexTest::RaisedMessage(call); }
// Searching backwards from position 0 can match only at the start, so this is a prefix test; an
// empty text, meaning nothing was raised, fails it.
bool Starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

TEST(GUILayoutItemParams, LaterParametersOverrideEarlierOnesOfTheSameDimension) {
    struct Case {
        const char* name;
        float min, max;
        std::initializer_list<std::pair<Kind, float>> params;
        float wantMin, wantMax;
        int32_t wantStretch;
    };
    // Case one: the fixed width sets 50 to 50 and weight 0, then the minimum of 80 lifts both
    // bounds to 80. Case three: a maximum of 30 pulls the minimum of 40 down with it and ends the
    // stretching. Case four: a minimum of 25 pushes the maximum of 20 up but leaves the weight at
    // 1.
    const Case cases[] = {
        {"fixed then larger minimum", 0, 0, {{Kind::fixedWidth, 50}, {Kind::minWidth, 80}}, 80, 80, 0},
        {"minimum then fixed", 0, 0, {{Kind::minWidth, 80}, {Kind::fixedWidth, 50}}, 50, 50, 0},
        {"maximum under the minimum", 40, 60, {{Kind::maxWidth, 30}}, 30, 30, 0},
        {"minimum over the maximum", 10, 20, {{Kind::minWidth, 25}}, 25, 25, 1},
        {"kinds that constrain nothing", 10, 20, {{Kind(9), 5}, {Kind(12), 7}}, 10, 20, 1},
    };
    for (const Case& c : cases) {
        const ItemRef item = New<GUILayoutItem>(c.min, c.max, 0.0f, 0.0f, Style::get_none());
        ASSERT_EQ(item->stretchWidth, 1) << c.name;  // Style.none stretches horizontally
        const Params parameters = ScriptArrayOf<ScriptRef<GUILayoutParam>>::Create(int32_t(c.params.size()));
        int32_t i = 0;
        for (const auto& [kind, value] : c.params) parameters->Set(i++, Float(kind, value));
        item->ApplyParams(parameters);
        EXPECT_EQ(item->minWidth, c.wantMin) << c.name;
        EXPECT_EQ(item->maxWidth, c.wantMax) << c.name;
        EXPECT_EQ(item->stretchWidth, c.wantStretch) << c.name;
    }
}

TEST(GUILayoutItemParams, StretchWeightsAndStylesDeriveTheWeights) {
    const ItemRef item = New<GUILayoutItem>(0.0f, 0.0f, 0.0f, 0.0f, Style::get_none(), Of({Int(Kind::stretchWidth, 10000)}));
    EXPECT_EQ(item->stretchWidth, 10000);
    // A fixed width wins over the style's stretch flag; setting the style drops the parameter's weight.
    const ScriptRef<Style> fixed = Sized(30, 0);
    static_cast<::GUIStyle*>(fixed->m_Ptr)->m_StretchWidth = true;
    static_cast<::GUIStyle*>(fixed->m_Ptr)->m_StretchHeight = true;
    // The height of this style is 0, which means not fixed, so its stretch flag still counts and
    // gives weight 1.
    item->set_style(fixed);
    EXPECT_EQ(item->stretchWidth, 0);
    EXPECT_EQ(item->stretchHeight, 1);
    // A null style is Style.none.
    EXPECT_EQ(New<GUILayoutItem>(0.0f, 0.0f, 0.0f, 0.0f, ScriptRef<Style>())->style.Object(), Style::get_none().Object());
}

TEST(GUILayoutItemParams, AValueOfTheWrongTypeOrANullParameterRaisesAfterTheEarlierOnesApplied) {
    const ItemRef item = New<GUILayoutItem>(0.0f, 0.0f, 0.0f, 0.0f, Style::get_none());
    // Parameters are applied one by one without rollback: the minimum height of 7 stays although
    // the next entry raises. A fixed width needs a float, so the integer 5 cannot be cast.
    const std::string cast = Raised([&] { item->ApplyParams(Of({Float(Kind::minHeight, 7), Int(Kind::fixedWidth, 5)})); });
    EXPECT_TRUE(Starts(cast, "InvalidCastException")) << cast;
    EXPECT_EQ(item->minHeight, 7.0f);
    // The reverse mismatch: a stretch weight needs an integer.
    EXPECT_TRUE(Starts(Raised([&] { item->ApplyParams(Of({Float(Kind::stretchWidth, 1)})); }), "InvalidCastException"));
    EXPECT_TRUE(Starts(Raised([&] { item->ApplyParams(Of({nullptr})); }), "NullReferenceException"));
    // A null array, unlike a null entry, means no parameters and changes nothing.
    item->ApplyParams(nullptr);
    EXPECT_EQ(item->minHeight, 7.0f);
}

TEST(GUILayoutBlockPasses, ARowSharesItsRoomBetweenMinimumAndMaximumThenByWeight) {
    const BlockRef row = Row({Item(10, 20, 0), Item(10, 20, 1)});
    // Minimums add up to 20 and maximums to 40. Of 100, both children first get their maximum of
    // 20, and the remaining 60 go to the only child with a weight: 20 + 60 = 80. Heights stay 0
    // because no vertical pass runs.
    PlaceRow(*row, 0, 100);
    EXPECT_EQ(row->items->get_Item(0)->rect, Rect(0, 0, 20, 0));
    EXPECT_EQ(row->items->get_Item(1)->rect, Rect(20, 0, 80, 0));
    // 30 lies halfway between 20 and 40, so each child gets halfway between 10 and 20. Weights
    // play no part below the sum of the maximums.
    PlaceRow(*row, 0, 30);
    EXPECT_EQ(row->items->get_Item(0)->rect.width, 15.0f);
    EXPECT_EQ(row->items->get_Item(1)->rect.x, 15.0f);
    EXPECT_EQ(row->items->get_Item(1)->rect.width, 15.0f);
}

TEST(GUILayoutBlockPasses, ASpaceTakesNoSpacingInTheMeasureButThePlacementAdvancesAfterIt) {
    const BlockRef row = Row({Item(20, 20), Space(10), Item(30, 30)}, 4);
    PlaceRow(*row, 0, 200);
    // Only one spacing of 4 is counted, for the two ordinary children: 64 in all.
    EXPECT_EQ(row->minWidth, 20.0f + 10.0f + 30.0f + 4.0f);
    // Placing adds the spacing after each child, the space included: 20 + 4 + 10 + 4 = 38.
    EXPECT_EQ(row->items->get_Item(2)->rect.x, 20.0f + 18.0f);
}

TEST(GUILayoutBlockPasses, NeighbouringMarginsCollapseAndTheOuterOnesPassOut) {
    // The margins are given as left, right, top, bottom. Between the children the larger of 6 and
    // 4 counts once, so the second starts at 10 + 6 = 16 and the row measures 10 + 6 + 10 = 26.
    // The outer 3 and 5 become the block's own margins and are not part of its width.
    const BlockRef row = Row({Item(10, 10, 0, {3, 6, 0, 0}), Item(10, 10, 0, {4, 5, 0, 0})});
    PlaceRow(*row, 0, 100);
    EXPECT_EQ(row->items->get_Item(1)->rect.x, 16.0f);
    EXPECT_EQ(row->blockMargin->get_left(), 3);
    EXPECT_EQ(row->blockMargin->get_right(), 5);
    EXPECT_EQ(row->minWidth, 26.0f);

    // A column with Style.none passes its children's shared side margin out; with a style it keeps it inside.
    auto column = [](const ScriptRef<Style>& style, const Params& parameters) {
        const BlockRef block = New<GUILayoutBlock>();
        block->set_style(style);
        block->ApplyParams(parameters);
        block->Add(Item(10, 10, 0, {4, 0, 0, 0}));
        block->Add(Item(20, 20, 0, {4, 0, 0, 0}));
        block->MeasureWidth();
        return block;
    };
    const BlockRef outward = column(Style::get_none(), nullptr);
    EXPECT_EQ(outward->blockMargin->get_left(), 4);
    // The width is that of the widest child, 20; the margin of 4 is left to the parent.
    EXPECT_EQ(outward->minWidth, 20.0f);
    const BlockRef styled = column(Sized(0, 0), nullptr);
    EXPECT_EQ(styled->blockMargin->get_left(), 0);
    // Now the margin of 4 lies inside the block: 20 + 4 = 24.
    EXPECT_EQ(styled->minWidth, 24.0f);
    // A height parameter keeps the side margins inside; a width parameter lets them pass out.
    const BlockRef byHeight = column(Style::get_none(), Of({Float(Kind::minHeight, 5)}));
    EXPECT_EQ(byHeight->blockMargin->get_left(), 0);
    EXPECT_EQ(byHeight->minWidth, 24.0f);
    const BlockRef byWidth = column(Style::get_none(), Of({Float(Kind::minWidth, 5)}));
    EXPECT_EQ(byWidth->blockMargin->get_left(), 4);
}

TEST(GUILayoutBlockPasses, EmptyBlocksMeasureToTheirPaddingAndAFixedWidthStyleWins) {
    const ScriptRef<Style> padded = Sized(0, 0);
    static_cast<::GUIStyle*>(padded->m_Ptr)->m_Padding = {3, 4, 5, 6};
    const BlockRef empty = New<GUILayoutBlock>();
    empty->set_style(padded);
    empty->MeasureWidth();
    empty->MeasureHeight();
    // Left and right padding make 3 + 4 = 7, top and bottom 5 + 6 = 11.
    EXPECT_EQ(empty->minWidth, 7.0f);
    EXPECT_EQ(empty->maxHeight, 11.0f);

    const BlockRef fixed = Row({Item(10, 20, 1), Item(10, 20, 1)});
    fixed->set_style(Sized(55, 0));
    fixed->MeasureWidth();
    // The children alone would allow 20 to 40 and stretch; the fixed width of the style replaces
    // both bounds and drops their weights.
    EXPECT_EQ(fixed->minWidth, 55.0f);
    EXPECT_EQ(fixed->maxWidth, 55.0f);
    EXPECT_EQ(fixed->stretchWidth, 0);
}

TEST(GUILayoutBlockPasses, PositionsAlongARowRoundHalvesToEvenAndAcrossAColumnStayUnrounded) {
    // The running position itself is not rounded, only what each child receives. The children
    // start at 0, 2.5 and 3.5, which round to 0, 2 and 4. Adding up rounded widths instead would
    // put the last one at 2 + 1 = 3.
    const BlockRef row = Row({Item(2.5f, 2.5f), Item(1, 1), Item(10, 10)});
    PlaceRow(*row, 0, 100);
    EXPECT_EQ(row->items->get_Item(0)->rect.width, 2.0f);
    EXPECT_EQ(row->items->get_Item(1)->rect.x, 2.0f);
    EXPECT_EQ(row->items->get_Item(2)->rect.x, 4.0f);  // 3.5

    const BlockRef column = New<GUILayoutBlock>();
    column->Add(Item(0, 100, 1));
    column->MeasureWidth();
    // Across a column the child takes the given start and width as they are, fractions included.
    column->PlaceHorizontally(0.5f, 10.25f);
    EXPECT_EQ(column->items->get_Item(0)->rect, Rect(0.5f, 0, 10.25f, 0));
}

TEST(GUILayoutBlockPasses, TheReplayRaisesOnceTheRecordedChildrenAreUsedUp) {
    Event::Internal_MakeMasterEventCurrent();
    const BlockRef row = Row({Item(1, 1)});
    // Next hands out the children in the order they were added and moves on by one each time.
    EXPECT_EQ(row->Next().Object(), row->items->get_Item(0).Object());
    const std::string raised = Raised([&] { row->Next(); });
    EXPECT_TRUE(Starts(raised, "ArgumentException")) << raised;
    // The message contains the number of recorded children, here 1.
    EXPECT_NE(raised.find(" 1 "), std::string::npos) << raised;
    // Rewinding starts the same recorded children over, without a new layout.
    row->Rewind();
    EXPECT_EQ(row->Next().Object(), row->items->get_Item(0).Object());
}

TEST(GUILayoutBlockPasses, TheDebugTextListsTheChildrenIndentedUnderTheirBlock) {
    const BlockRef row = Row({Item(10, 20), Item(5, 5)});
    // The text of an item starts with its style's name. The style was made for this item alone, so
    // its sibling is not renamed.
    row->items->get_Item(0)->style->set_name(ScriptString::FromUtf8("first"));
    const std::string text = ToUtf8(row->ToString());
    EXPECT_NE(text.find("GUILayoutBlock"), std::string::npos) << text;
    EXPECT_NE(text.find("\n    first GUILayoutItem"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\n}");
    // The indentation is shared by all items; if it did not return to 0, the next text would start
    // indented.
    EXPECT_EQ(GUILayoutItem::debugIndent, 0);
}

TEST(GUILayoutScrollBlockPasses, WideContentsGetAHorizontalBarAndTheirNaturalWidth) {
    const ScriptRef<GUILayoutScrollBlock> scroll = New<GUILayoutScrollBlock>();
    // The bars are 15 thick with a margin of 1 on the side facing the contents, so a shown bar
    // costs 16.
    scroll->horizontalScrollbarStyle = Sized(0, 15, {0, 0, 1, 0});
    scroll->verticalScrollbarStyle = Sized(15, 0, {1, 0, 0, 0});
    scroll->Add(New<GUILayoutItem>(500.0f, 500.0f, 300.0f, 300.0f, Sized(0, 0)));
    scroll->MeasureWidth();
    EXPECT_EQ(scroll->minWidth, 32.0f);  // never more than 32 from its parent
    // 200 is less than the natural 500, so a bar is shown: the contents keep 500 while the block
    // itself takes the 200.
    scroll->PlaceHorizontally(0, 200);
    EXPECT_TRUE(scroll->showsHorizontalScrollbar);
    EXPECT_EQ(scroll->clientWidth, 500.0f);
    EXPECT_EQ(scroll->rect.width, 200.0f);
    EXPECT_EQ(scroll->items->get_Item(0)->rect.width, 500.0f);
    scroll->MeasureHeight();
    EXPECT_EQ(scroll->minHeight, 32.0f);
    // The minimum told to the parent is capped at 32, and the real height is remembered separately
    // for the placement, which needs it to give the contents their 300 within a block of 100.
    EXPECT_EQ(scroll->naturalMinHeight, 300.0f);
    scroll->PlaceVertically(0, 100);
    EXPECT_EQ(scroll->clientHeight, 300.0f);
    EXPECT_EQ(scroll->rect.height, 100.0f);
    // Room for all of it needs no bar, and the contents get the room less a shown vertical bar.
    scroll->PlaceHorizontally(0, 600);
    EXPECT_FALSE(scroll->showsHorizontalScrollbar);
    EXPECT_EQ(scroll->clientWidth, 600.0f);
    // The width placement reads this flag: 600 less the bar's 15 and its margin of 1 leaves 584.
    scroll->showsVerticalScrollbar = true;
    scroll->PlaceHorizontally(0, 600);
    EXPECT_EQ(scroll->clientWidth, 584.0f);
}

// One behaviour's GUI calls with the automatic layout, as the dispatch makes them: a layout event,
// then the event itself.
class GUILayoutPassTest : public testing::Test {
protected:
    void SetUp() override {
        // Remembered so that TearDown releases the screen manager only when this fixture created
        // it.
        madeScreen = TryGetScreenManager() == nullptr;
        if (madeScreen) InitScreenManager(nullptr);
        // The tests of the root block rely on this size: 320 wide and 480 high.
        GetScreenManager().SetScreenSize(320, 480);
        Event::Internal_MakeMasterEventCurrent();
        skin = ScriptableObject::CreateInstance<GUISkin>();
        ASSERT_TRUE(skin);
    }
    void TearDown() override {
        // The hot control is global GUI state, so it is reset before the next test starts.
        GetGUIState().SetHotControl(0);
        DestroyObjectHighLevel(OrvexTest::BehaviourOf(skin.Object()));
        if (madeScreen) ReleaseScreenManager();
    }
    // One GUI call of the behaviour for an event of the type; answers what the code raised.
    std::string Call(uint32_t type, const std::function<void()>& code, int32_t layoutMode = kLayoutScreen) {
        InputEvent event;
        event.type = type;
        event.mousePosition[0] = mouse.x;
        event.mousePosition[1] = mouse.y;
        GUIState& state = GetGUIState();
        // Set before the behaviour's GUI state and the clipping begin, since the clipping works on
        // the state's current event.
        state.SetEvent(event);
        ObjectGUIState* previous = state.BeginOnGUI(behaviour);
        state.GetClipState().BeginOnScreen(state.GetCurrentEvent());
        // Catching the exception here lets the two native end steps below run even if the code
        // raises, so begin and end stay paired. EndGUI inside is skipped in that case.
        std::string raised = Raised([&] {
            // The instance ID selects the layout tree this call records or replays; a test that
            // changes instanceID switches to another tree.
            GUIUtility::BeginGUI(0, instanceID, 1);
            GUI::set_skin(skin);
            code();
            GUIUtility::EndGUI(layoutMode);
        });
        // Ended in the reverse order of the begin steps, and the state that was active before is
        // handed back last.
        state.GetClipState().EndOnScreen(state.GetCurrentEvent());
        state.EndOnGUI(previous);
        return raised;
    }
    // The layout event and then the event, as every delivery goes.
    void Frame(uint32_t type, const std::function<void()>& code, int32_t layoutMode = kLayoutScreen) {
        // A failed assertion leaves only this helper: the second call is skipped, but the test
        // itself goes on to its own checks.
        ASSERT_EQ(Call(kLayout, code, layoutMode), "");
        ASSERT_EQ(Call(type, code, layoutMode), "");
    }
    // Remains readable after EndGUI, which is how the tests inspect the tree. It belongs to the
    // layout cache that is current, so calling under another ID changes what this returns.
    static GUILayoutBlock& Root() { return *GUILayoutUtility::Current().topBlock; }

    bool madeScreen = false;
    ObjectGUIState behaviour;
    int32_t instanceID = 4242;
    Vector2 mouse{0, 0};
    ScriptRef<GUISkin> skin;
};

TEST_F(GUILayoutPassTest, TheRootTakesTheScreenWidthOnlyUpToItsMaximumUnlessLaidOutFullScreen) {
    Rect left, right;
    auto code = [&] {
        GUIAutoLayout::BeginHorizontal(nullptr);
        left = GUILayoutUtility::GetRect(50, 20, Sized(0, 0), nullptr);
        GUIAutoLayout::FlexibleSpace();
        right = GUILayoutUtility::GetRect(30, 20, Sized(0, 0), nullptr);
        GUIAutoLayout::EndHorizontal();
    };
    Frame(kRepaint, code);
    // Without controls that stretch, the root can use at most 50 + 30 = 80, and it gets no more
    // than that. The flexible space therefore has nothing to take up.
    EXPECT_EQ(Root().rect, Rect(0, 0, 80, 20));
    EXPECT_EQ(left, Rect(0, 0, 50, 20));
    EXPECT_EQ(right, Rect(50, 0, 30, 20));
    Frame(kRepaint, code, kLayoutFullScreen);
    EXPECT_EQ(Root().rect, Rect(0, 0, 320, 480));
    // The whole 320 leaves 320 - 80 = 240 for the flexible space, so the right control starts at
    // 50 + 240 = 290.
    EXPECT_EQ(right, Rect(290, 0, 30, 20));
    // Wider than the screen: placed with the screen width.
    Frame(kRepaint, [&] { left = GUILayoutUtility::GetRect(500, 20, Sized(0, 0), nullptr); });
    EXPECT_EQ(Root().rect.width, 320.0f);
    // The root is cut to the screen, but a child never goes below its minimum and runs past the
    // edge.
    EXPECT_EQ(left.width, 500.0f);
}

TEST_F(GUILayoutPassTest, TwoFlexibleSpacesCentreAControlAndAFixedSpaceIsAGapThatDoesNotStretch) {
    Rect middle, below;
    Frame(kRepaint, [&] {
        GUIAutoLayout::BeginHorizontal(Of({GUIAutoLayout::FixedWidth(200)}));
        GUIAutoLayout::FlexibleSpace();
        middle = GUILayoutUtility::GetRect(40, 10, Sized(0, 0), nullptr);
        GUIAutoLayout::FlexibleSpace();
        GUIAutoLayout::EndHorizontal();
        GUIAutoLayout::Space(10);
        below = GUILayoutUtility::GetRect(40, 10, Sized(0, 0), nullptr);
    });
    // 200 - 40 = 160 is split evenly between the two spaces of equal weight, 80 on each side.
    EXPECT_EQ(middle, Rect(80, 0, 40, 10));
    // The row is 10 high and the gap adds 10.
    EXPECT_EQ(below.y, 20.0f);
    const Rect gap = Root().items->get_Item(1)->rect;
    // In a column the space extends downwards, so its 10 is a height and its width stays 0.
    EXPECT_EQ(gap.height, 10.0f);
    EXPECT_EQ(gap.width, 0.0f);
}

TEST_F(GUILayoutPassTest, AnAreaKeepsItsRectangleWhateverItsContentsMeasure) {
    Rect inside, area;
    Frame(kRepaint, [&] {
        GUIAutoLayout::BeginArea(Rect(10, 20, 100, 50));
        inside = GUILayoutUtility::GetRect(300, 300, Sized(0, 0), nullptr);
        GUIAutoLayout::EndArea();
    });
    // Areas hang under the windows block rather than the top block, so they take no room in the
    // normal flow.
    area = GUILayoutUtility::Current().windowsBlock->items->get_Item(0)->rect;
    EXPECT_EQ(area, Rect(10, 20, 100, 50));
    // Positions inside start at the area's own corner, not at (10, 20), and contents larger than
    // the area keep their size.
    EXPECT_EQ(inside, Rect(0, 0, 300, 300));
}

TEST_F(GUILayoutPassTest, AUsedEventAnswersThePlaceholderAndAdvancesNothing) {
    Rect first;
    auto code = [&] { first = GUILayoutUtility::GetRect(60, 10, Sized(0, 0), nullptr); };
    ASSERT_EQ(Call(kLayout, code), "");
    ASSERT_EQ(Call(kUsed, code), "");
    EXPECT_EQ(first, Rect(0, 0, 1, 1));
    // The recorded position is still at the first child, so the repaint that follows gets the real
    // rectangle without another layout event.
    EXPECT_EQ(Root().nextIndex, 0);
    ASSERT_EQ(Call(kRepaint, code), "");
    EXPECT_EQ(first, Rect(0, 0, 60, 10));
}

TEST_F(GUILayoutPassTest, MoreRequestsInTheReplayThanRecordedRaiseTheArgumentException) {
    bool second = false;
    auto code = [&] {
        GUILayoutUtility::GetRect(10, 10, nullptr);
        if (second) GUILayoutUtility::GetRect(10, 10, nullptr);
    };
    ASSERT_EQ(Call(kLayout, code), "");
    // Flipped between the two calls: one control was recorded, and the replay asks for two.
    second = true;
    EXPECT_TRUE(Starts(Call(kRepaint, code), "ArgumentException"));
    // A block opened where the layout recorded a control raises too.
    ASSERT_EQ(Call(kLayout, [] { GUILayoutUtility::GetRect(10, 10, nullptr); }), "");
    const std::string raised = Call(kRepaint, [] { GUIAutoLayout::BeginVertical(nullptr); });
    EXPECT_TRUE(Starts(raised, "ArgumentException")) << raised;
}

TEST_F(GUILayoutPassTest, MisuseRaisesTheManagedExceptions) {
    // Made outside of any GUI call.
    EXPECT_TRUE(Starts(Raised([] { GUILayoutUtility::GetRect(10, 10, nullptr); }), "ArgumentException"));
    // Only block types can be created this way, and a plain item is not one.
    EXPECT_TRUE(Starts(Call(kLayout, [] { GUILayoutUtility::CreateLayoutBlock(TypeOfClass<GUILayoutItem>()); }), "ArgumentException"));
    // Nothing but the root is open, so there is no block for this call to close.
    EXPECT_TRUE(Starts(Call(kLayout, [] { GUIAutoLayout::EndVertical(); }), "InvalidOperationException"));
    EXPECT_TRUE(Starts(Call(kLayout, [] { GUILayoutUtility::GetRect(OrvexEngine::GUIContent::get_none(), nullptr, nullptr); }),
                       "NullReferenceException"));
}

TEST_F(GUILayoutPassTest, OnAUsedEventAnAreaStaysOpen) {
    ASSERT_EQ(Call(kUsed, [] {
        GUIAutoLayout::BeginArea(Rect(0, 0, 10, 10));
        GUIAutoLayout::EndArea();
        // The two entries are the root and the area: on a used event EndArea does not close what
        // BeginArea opened. EndVertical then takes the area off before EndGUI runs.
        EXPECT_EQ(GUILayoutUtility::Current().blockStack->get_Count(), 2);
        GUIAutoLayout::EndVertical();
    }), "");
}

TEST_F(GUILayoutPassTest, WrappedTextMeasuresItsHeightAtThePlacedWidthUnlessAParameterFixedIt) {
    const ScriptRef<Style> wrapping = Sized(0, 0);
    static_cast<::GUIStyle*>(wrapping->m_Ptr)->m_WordWrap = true;
    static_cast<::GUIStyle*>(wrapping->m_Ptr)->m_Padding = {2, 2, 3, 3};
    const ScriptRef<OrvexEngine::GUIContent> content = New<OrvexEngine::GUIContent>(ScriptString::FromUtf8("a few words"));
    // The layout event is enough here, as EndGUI measures and places the recorded items at the end
    // of it.
    ASSERT_EQ(Call(kLayout, [&] {
        GUILayoutUtility::GetRect(content, wrapping, Of({GUIAutoLayout::FixedWidth(30)}));
        GUILayoutUtility::GetRect(content, wrapping, Of({GUIAutoLayout::FixedHeight(44)}));
    }), "");
    const ScriptRef<GUIWordWrapItem> free = script_cast<GUIWordWrapItem>(Root().items->get_Item(0));
    const ScriptRef<GUIWordWrapItem> fixed = script_cast<GUIWordWrapItem>(Root().items->get_Item(1));
    EXPECT_EQ(free->rect.width, 30.0f);
    // The height is worked out for the width of 30 that the item was actually placed with; a fixed
    // height of 44 is kept instead of being measured.
    EXPECT_EQ(free->minHeight, wrapping->CalcHeight(content, 30));
    EXPECT_EQ(fixed->rect.height, 44.0f);
    // The content is a copy of the caller's.
    EXPECT_NE(free->content.Object(), content.Object());
}

TEST_F(GUILayoutPassTest, BehavioursAndWindowsWithTheSameIDKeepTheirOwnTrees) {
    Frame(kRepaint, [] { GUILayoutUtility::GetRect(70, 10, Sized(0, 0), nullptr); });
    // The flag separates windows from behaviours. No window has used this ID, so the answer is a
    // cache whose root is still empty.
    const ScriptRef<LayoutCache> window = GUILayoutUtility::SelectCache(instanceID, true);
    const ScriptRef<LayoutCache> main = GUILayoutUtility::SelectCache(instanceID, false);
    EXPECT_NE(window.Object(), main.Object());
    EXPECT_EQ(main->topBlock->items->get_Count(), 1);
    EXPECT_EQ(window->topBlock->items->get_Count(), 0);
    // Another behaviour has its own tree.
    instanceID = 77;
    Frame(kRepaint, [] {});
    EXPECT_EQ(Root().items->get_Count(), 0);
    // The first behaviour's tree survives the other behaviour's layout and still holds its one
    // control.
    EXPECT_EQ(GUILayoutUtility::SelectCache(4242, false)->topBlock->items->get_Count(), 1);
}

TEST_F(GUILayoutPassTest, AScrollViewLaysItsContentsOutInItsOwnCoordinates) {
    Rect content;
    // Set before the frame, because each call installs this skin and the scroll view takes its
    // styles from it.
    skin->set_horizontalScrollbar(Sized(0, 10));
    skin->set_verticalScrollbar(Sized(10, 0));
    skin->set_scrollView(Style::get_none());
    Frame(kRepaint, [&] {
        GUIAutoLayout::BeginArea(Rect(0, 0, 100, 60));
        GUIAutoLayout::BeginScrollView(Vector2(0, 0), nullptr);
        content = GUILayoutUtility::GetRect(200, 30, Sized(0, 0), nullptr);
        GUIAutoLayout::EndScrollView();
        GUIAutoLayout::EndArea();
    });
    // The path down is windows block, area, scroll block, each the first child of the one before.
    const ScriptRef<GUILayoutScrollBlock> scroll =
        script_cast<GUILayoutScrollBlock>(script_cast<GUILayoutBlock>(GUILayoutUtility::Current().windowsBlock->items->get_Item(0))->items->get_Item(0));
    EXPECT_EQ(scroll->rect, Rect(0, 0, 100, 60));
    EXPECT_TRUE(scroll->showsHorizontalScrollbar);
    // The area gives the scroll view 100, but the content needs 200. The bar appears, and the
    // contents are laid out at their full 200, starting at (0, 0) of the scroll view.
    EXPECT_EQ(scroll->clientWidth, 200.0f);
    EXPECT_EQ(content, Rect(0, 0, 200, 30));
}

}}  // namespace ::ORVEX_FILE_ID
