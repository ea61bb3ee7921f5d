// The label on a small bitmap font: how its settings turn each other off, masking, re-processing
// only after a change or a font change, the fall-backs for a zero scale and an empty text, shrinking to fit, the
// outline's copies and pixel snapping.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using UIToolkit::UIFont;
using UIToolkit::UILabel;

class UILabelTest : public UIToolkitTests::UIToolkitTest {
protected:
    // A label at the font's own scale, on a panel.
    ScriptRef<UILabel> MakeLabel(const char* text) {
        ScriptRef<OrvexEngine::GameObject> panel = MakeObject("Panel");
        panel->AddComponent<UIToolkit::UIPanel>();
        ScriptRef<UILabel> label = MakeObject("Label", panel)->AddComponent<UILabel>();
        label->set_font(MakeBitmapFont());
        label->get_cachedTransform()->set_localScale(Vector3(16, 16, 1));
        label->set_text(ScriptString::FromUtf8(text));
        return label;
    }
};

TEST_F(UILabelTest, PasswordAndTheLineSettingsTurnEachOtherOff) {
    ScriptRef<UILabel> label = MakeLabel("secret");
    label->set_password(true);
    EXPECT_EQ(label->get_maxLineCount(), 1);
    EXPECT_FALSE(label->get_supportEncoding());
    label->set_maxLineCount(1);
    EXPECT_TRUE(label->get_password());
    struct Case { const char* what; void (*change)(UILabel&); };
    const Case cases[] = {
        {"encoding on", [](UILabel& l) { l.set_supportEncoding(true); }},
        {"multi-line", [](UILabel& l) { l.set_multiLine(true); }},
        {"no line limit", [](UILabel& l) { l.set_maxLineCount(0); }},
        {"two lines", [](UILabel& l) { l.set_maxLineCount(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label->set_password(true);
        c.change(*label);
        EXPECT_FALSE(label->get_password());
    }
}

TEST_F(UILabelTest, AMaskedTextCanShowItsLastCharacter) {
    ScriptRef<UILabel> label = MakeLabel("abcde");
    label->set_password(true);
    EXPECT_EQ(ToUtf8(label->get_processedText()), "*****");
    label->set_showLastPasswordChar(true);
    EXPECT_EQ(ToUtf8(label->get_processedText()), "****e");
}

// At scale 16 a width of 40 pixels holds four characters; at scale 4 it holds sixteen.
TEST_F(UILabelTest, TheTextIsProcessedAgainOnlyAfterAChange) {
    ScriptRef<UILabel> label = MakeLabel("aaaa bbbb");
    label->set_lineWidth(40);
    EXPECT_EQ(ToUtf8(label->get_processedText()), "aaaa\nbbbb");
    EXPECT_FALSE(label->get_hasChanged());
    label->set_text("aaaa bbbb"_s);
    label->set_effectColor(Color(1, 0, 0, 1));
    EXPECT_FALSE(label->get_hasChanged());
    label->set_effectStyle(UILabel::Effect::Shadow);
    EXPECT_TRUE(label->get_hasChanged());
    label->get_processedText();
    label->get_cachedTransform()->set_localScale(Vector3(4, 4, 1));
    EXPECT_EQ(ToUtf8(label->get_processedText()), "aaaa bbbb");
}

TEST_F(UILabelTest, AChangedFontMakesItsLabelsProcessAgain) {
    ScriptRef<UILabel> label = MakeLabel("aaaa bbbb");
    label->set_lineWidth(40);
    EXPECT_EQ(ToUtf8(label->get_processedText()), "aaaa\nbbbb");
    label->get_font()->set_spacingX(-5);
    EXPECT_TRUE(label->get_hasChanged());
    EXPECT_EQ(ToUtf8(label->get_processedText()), "aaaa bbbb");
}

TEST_F(UILabelTest, AZeroScaleResetsAndAnEmptyTextMeasuresOne) {
    ScriptRef<UILabel> label = MakeLabel("abc");
    label->get_cachedTransform()->set_localScale(Vector3(0, 16, 1));
    EXPECT_EQ(ToUtf8(label->get_processedText()), "");
    const Vector3 scale = label->get_cachedTransform()->get_localScale();
    EXPECT_EQ(scale.x, 0.01f);
    EXPECT_EQ(scale.y, 0.01f);
    EXPECT_EQ(scale.z, 1.0f);
    EXPECT_EQ(label->get_relativeSize().x, 1.0f);
    label->set_text(""_s);
    EXPECT_EQ(label->get_relativeSize().x, 1.0f);
    EXPECT_EQ(label->get_relativeSize().y, 1.0f);
}

// Three lines of 16 pixels exceed two lines' height until the scale is 10.
TEST_F(UILabelTest, ShrinkToFitLowersTheScaleOneStepAtATime) {
    ScriptRef<UILabel> label = MakeLabel("aaaa bbbb cccc");
    label->set_lineWidth(40);
    label->set_maxLineCount(2);
    label->set_shrinkToFit(true);
    label->get_processedText();
    const Vector3 scale = label->get_cachedTransform()->get_localScale();
    EXPECT_EQ(scale.x, 10.0f);
    EXPECT_EQ(scale.y, 10.0f);
}

// At a scale past the float's whole-number precision a step down changes nothing, so shrinking a
// text that does not fit there ends at that scale instead of stepping on for ever.
TEST_F(UILabelTest, ShrinkToFitFromAHugeScaleEnds) {
    for (const float huge : {1e8f, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(huge);
        ScriptRef<UILabel> label = MakeLabel("aaaa\nbbbb");
        label->set_maxLineCount(1);
        label->set_shrinkToFit(true);
        label->get_cachedTransform()->set_localScale(Vector3(huge, huge, 1));
        EXPECT_EQ(ToUtf8(label->get_processedText()), "aaaa\nbbbb");
        EXPECT_LE(label->get_cachedTransform()->get_localScale().x, huge);
    }
}

// A line limit as large as an int stands for no limit: its height in pixels is no int, and a
// text of one line fits under it at its own scale.
TEST_F(UILabelTest, ShrinkToFitUnderTheLargestLineLimitKeepsAFittingScale) {
    ScriptRef<UILabel> label = MakeLabel("aaaa");
    label->set_maxLineCount(std::numeric_limits<int32_t>::max());
    label->set_shrinkToFit(true);
    label->get_processedText();
    EXPECT_EQ(label->get_cachedTransform()->get_localScale().x, 16.0f);
}

TEST_F(UILabelTest, AnOutlineDrawsFourCopiesBeforeTheText) {
    ScriptRef<UILabel> label = MakeLabel("ab");
    label->set_effectStyle(UILabel::Effect::Outline);
    label->set_effectColor(Color(0, 0, 1, 1));
    label->set_color(Color(1, 0, 0, 1));
    RunFrame();
    ASSERT_TRUE(label->get_panel());
    struct {
        ScriptRef<UIFont::Vertices> verts = New<UIFont::Vertices>();
        ScriptRef<UIFont::TexCoords> uvs = New<UIFont::TexCoords>();
        ScriptRef<UIFont::VertexColors> cols = New<UIFont::VertexColors>();
    } printed;
    label->OnFill(printed.verts, printed.uvs, printed.cols);
    ASSERT_EQ(printed.verts->size, 40);
    ASSERT_EQ(printed.cols->size, 40);
    const float unit = 1.0f / 16;
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(printed.cols->get_Item(i).b, 255);
        EXPECT_EQ(printed.cols->get_Item(32 + i).r, 255);
        EXPECT_FLOAT_EQ(printed.verts->get_Item(i).x, printed.verts->get_Item(32 + i).x + unit);
        EXPECT_FLOAT_EQ(printed.verts->get_Item(i).y, printed.verts->get_Item(32 + i).y - unit);
    }
}

// A font of size 0 (damaged data) prints one unit per font pixel; the effect copies took the
// reciprocal of the size as it was, and lay at infinity or at no number.
TEST_F(UILabelTest, AnEffectOverAFontOfNoSizeStaysWithTheText) {
    ScriptRef<UILabel> label = MakeLabel("ab");
    label->get_font()->get_fontData()->set_charSize(0);
    label->set_effectStyle(UILabel::Effect::Outline);
    RunFrame();
    ASSERT_TRUE(label->get_panel());
    ScriptRef<UIFont::Vertices> verts = New<UIFont::Vertices>();
    ScriptRef<UIFont::TexCoords> uvs = New<UIFont::TexCoords>();
    ScriptRef<UIFont::VertexColors> cols = New<UIFont::VertexColors>();
    label->OnFill(verts, uvs, cols);
    ASSERT_EQ(verts->size, 40);
    for (int32_t i = 0; i < 8; ++i) {
        const Vector3 copy = verts->get_Item(i), text = verts->get_Item(32 + i);
        EXPECT_FLOAT_EQ(copy.x, text.x + 1) << i;
        EXPECT_FLOAT_EQ(copy.y, text.y - 1) << i;
    }
}

TEST_F(UILabelTest, PixelPerfectSnapsToFontPixelsAtTheFontsScale) {
    ScriptRef<UILabel> label = MakeLabel("a");
    struct Case { float x, snapped; };
    for (const Case c : {Case{2.6f, 2.0f}, Case{2.8f, 3.0f}}) {
        label->get_cachedTransform()->set_localPosition(Vector3(c.x, 0, 0));
        label->get_cachedTransform()->set_localScale(Vector3(3, 3, 1));
        label->MakePixelPerfect();
        EXPECT_EQ(label->get_cachedTransform()->get_localPosition().x, c.snapped);
        EXPECT_EQ(label->get_cachedTransform()->get_localScale().x, 16.0f);
    }
}

}  // namespace ORVEX_FILE_ID
}  // namespace
