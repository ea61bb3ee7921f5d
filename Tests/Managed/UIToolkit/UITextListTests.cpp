// Text lists over a label of the small bitmap font: a full list recycles its oldest paragraph,
// the window of lines in either style with its scroll clamped, the wheel only while selected, and
// a long paragraph cut at the window's end.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITextList.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using UIToolkit::UITextList;

// The numbered lines from first to last, one per line.
std::string Lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += (text.empty() ? "" : "\n") + std::to_string(i);
    return text;
}

class UITextListTest : public UIToolkitTests::UIToolkitTest {
protected:
    // A list on a label 16 high, 10 lines of it tall when a height is given, 1000 wide.
    ScriptRef<UITextList> MakeList(UITextList::Style style, float maxHeight = 160) {
        ScriptRef<OrvexEngine::GameObject> panel = MakeObject("Panel");
        panel->AddComponent<UIToolkit::UIPanel>();
        ScriptRef<OrvexEngine::GameObject> go = MakeObject("List", panel);
        ScriptRef<UIToolkit::UILabel> label = go->AddComponent<UIToolkit::UILabel>();
        label->set_font(MakeBitmapFont());
        label->get_cachedTransform()->set_localScale(Vector3(16, 16, 1));
        ScriptRef<UITextList> list = go->AddComponent<UITextList>();
        list->style = style;
        list->maxWidth = 1000;
        list->maxHeight = maxHeight;
        return list;
    }
    static void AddLines(UITextList& list, int first, int last) {
        for (int i = first; i <= last; ++i) list.Add(ScriptString::FromUtf8(std::to_string(i)));
    }
    static std::string Shown(UITextList& list) { return list.textLabel->get_text()->ToUtf8(); }
};

TEST_F(UITextListTest, AFullListRecyclesItsOldestParagraph) {
    ScriptRef<UITextList> list = MakeList(UITextList::Style::Text, 0);
    AddLines(*list, 1, 50);
    EXPECT_EQ(Shown(*list), Lines(1, 50));
    AddLines(*list, 51, 51);
    EXPECT_EQ(Shown(*list), Lines(2, 51));
    list->Clear();
    EXPECT_EQ(Shown(*list), "");
}

// A list set to keep fewer than one paragraph keeps one, the newest; it took the oldest of an
// empty list to recycle, which is out of range.
TEST_F(UITextListTest, AListSetToKeepNoParagraphsKeepsTheNewest) {
    for (const int32_t entries : {0, -3}) {
        SCOPED_TRACE(entries);
        ScriptRef<UITextList> list = MakeList(UITextList::Style::Text, 0);
        list->maxEntries = entries;
        EXPECT_NO_THROW(AddLines(*list, 1, 3));
        EXPECT_EQ(Shown(*list), "3");
    }
}

// 30 lines, 10 visible; the wheel moves ten lines a unit toward older lines in both styles. A
// Text scroll of 25 is stored as 20, so one unit back shows 11 to 20, not 16 to 25.
TEST_F(UITextListTest, TheWindowScrollsWithinTheLines) {
    struct Step { float wheel; std::string shown; };
    struct Case { UITextList::Style style; std::string atStart; std::vector<Step> steps; };
    const Case cases[] = {
        {UITextList::Style::Text, Lines(1, 10), {{-2.5f, Lines(21, 30)}, {1, Lines(11, 20)}, {5, Lines(1, 10)}}},
        {UITextList::Style::Chat, Lines(21, 30), {{0.5f, Lines(16, 25)}, {-1, Lines(21, 30)}, {5, Lines(1, 10)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        ScriptRef<UITextList> list = MakeList(c.style);
        AddLines(*list, 1, 30);
        EXPECT_EQ(Shown(*list), c.atStart);
        list->OnScroll(1);
        EXPECT_EQ(Shown(*list), c.atStart);   // not selected
        list->OnSelect(true);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.wheel);
            list->OnScroll(step.wheel);
            EXPECT_EQ(Shown(*list), step.shown);
        }
    }
}

// A label squashed to no height, as a scale tween from zero leaves it, makes the window endless:
// it shows every line, as the device's saturating conversion of the endless count does.
TEST_F(UITextListTest, ALabelOfNoHeightShowsEveryLine) {
    for (const UITextList::Style style : {UITextList::Style::Text, UITextList::Style::Chat}) {
        SCOPED_TRACE(int(style));
        ScriptRef<UITextList> list = MakeList(style);
        list->textLabel->get_cachedTransform()->set_localScale(Vector3(16, 0, 1));
        AddLines(*list, 1, 3);
        EXPECT_EQ(Shown(*list), Lines(1, 3));
    }
}

// A paragraph wrapped to more lines than the window shows only the lines that fit.
TEST_F(UITextListTest, AParagraphLongerThanTheWindowIsCutAtItsEnd) {
    ScriptRef<UITextList> list = MakeList(UITextList::Style::Text, 32);
    list->maxWidth = 16 * 3;   // three characters of the font to a line
    list->Add(ScriptString::FromUtf8("aa bb cc"));
    list->Add(ScriptString::FromUtf8("dd"));
    EXPECT_EQ(Shown(*list), "aa\nbb");
}

}}  // namespace ::ORVEX_FILE_ID
