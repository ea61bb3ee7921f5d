/*
 * Lays short strings out with TextFormatter and compares pen positions, quads, line starts and
 * bounds with values worked out by hand from the static font's fixed metrics. Each test first
 * adjusts m_Settings, then calls Layout, which replaces the formatter and stores its outcome in
 * m_Result. The Cursor, Corner and IsEmptyQuad helpers then read that latest layout by character
 * index, where the characters of tags count too. Two tests use other fonts: a dynamic one to look
 * at styled glyphs, and one that a log handler destroys in the middle of a layout.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextFormatter.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The static test font: glyphs 8 x 12 from the pen down, advancing 10, lines 16 high.
class TextFormatterTest : public testing::Test {
protected:
    // An unlimited height keeps the layout from stopping early, so only the test that lowers
    // maxHeight meets that limit.
    void SetUp() override {
        m_Font = MakeStaticFont();
        m_Settings.maxHeight = FLT_MAX;
        m_Settings.richText = true;
    }
    void TearDown() override { DestroyFont(m_Font); }

    // The fixture keeps the formatter because Cursor reads it after the call. The returned
    // reference is valid only until the next Layout, which destroys the formatter it refers to.
    TextFormatter& Layout(const std::string& text, Font* font = nullptr) {
        Font& used = font != nullptr ? *font : *m_Font;
        m_Formatter = std::make_unique<TextFormatter>(UTF16String(text), used, m_Settings, m_Vertices);
        m_Result = m_Formatter->PrepareAndFormat(false);
        return *m_Formatter;
    }
    Vector2f Cursor(int index) const { return m_Formatter->GetCursorPositions()[size_t(index)]; }
    // The top-left corner of a character's quad.
    Vector3f Corner(int index) const { return m_Vertices[size_t(4 * index)].position; }
    // An empty quad has its four corners at exactly one point. It still takes four vertices, which
    // keeps the vertex index at 4 times the character index.
    bool IsEmptyQuad(int index) const {
        for (int v = 1; v < 4; ++v)
            if (!(m_Vertices[size_t(4 * index + v)].position == m_Vertices[size_t(4 * index)].position)) return false;
        return true;
    }

    Font* m_Font = nullptr;
    TextLayoutSettings m_Settings;
    std::vector<TextVertex> m_Vertices;
    std::unique_ptr<TextFormatter> m_Formatter;
    bool m_Result = false;
};

// The 11 characters and the final break make 12 quads, or 48 vertices. Only the four letters at 3
// to 6 are visible, and at 6 indices each they give 24.
TEST_F(TextFormatterTest, TagsBlanksAndTheFinalBreakGetEmptyQuads) {
    Font* dynamic = MakeDynamicFont("DejaVuSans", 16);
    TextFormatter& formatter = Layout("<b>bold</b>", dynamic);
    EXPECT_TRUE(m_Result);
    EXPECT_EQ(formatter.GetVertexCount(), 48);
    for (int i : {0, 1, 2, 7, 8, 9, 10, 11}) EXPECT_TRUE(IsEmptyQuad(i)) << i;
    for (int i = 3; i <= 6; ++i) EXPECT_FALSE(IsEmptyQuad(i)) << i;
    EXPECT_TRUE(dynamic->HasGlyph('b', 0, kStyleBold));
    EXPECT_FALSE(dynamic->HasGlyph('b', 0, 0));
    EXPECT_EQ(formatter.GetIndices(0).size(), 24u);
    DestroyFont(dynamic);
}

TEST_F(TextFormatterTest, AnEmptyTextHasOneLineAndOneCursor) {
    TextFormatter& formatter = Layout("");
    EXPECT_TRUE(m_Result);
    EXPECT_EQ(formatter.GetLineStarts().size(), 1u);
    EXPECT_EQ(formatter.GetCursorPositions().size(), 1u);
    EXPECT_EQ(formatter.GetBounds(), Rectf(0.0f, 0.0f, 0.0f, 16.0f));
}

// Stops lie 4 pixels apart here, whatever was typed before. After x the pen is at 10, so the tab
// goes to 12 and not to 14.
TEST_F(TextFormatterTest, TabsStopAtMultiplesOfTheTabSize) {
    Layout("\t\tx");
    EXPECT_FLOAT_EQ(Cursor(1).x, 4.0f);
    EXPECT_FLOAT_EQ(Cursor(2).x, 8.0f);
    Layout("x\ty");
    EXPECT_FLOAT_EQ(Cursor(2).x, 12.0f);
    // A tab size below one pixel still moves on.
    m_Settings.tabSize = 0;
    Layout("\tx");
    EXPECT_FLOAT_EQ(Cursor(1).x, 1.0f);
}

// Two glyphs end at 20; a third would end at 30, past 25, so character 2 opens the second line.
// Its cursor moves down with it, and the bounds become 20 wide and two lines of 16 high.
TEST_F(TextFormatterTest, AWordWiderThanTheWrapWidthBreaksBeforeTheOverflowingCharacter) {
    m_Settings.wrapWidth = 25.0f;
    TextFormatter& formatter = Layout("aaaa");
    EXPECT_EQ(Cursor(1), Vector2f(10.0f, 0.0f));
    EXPECT_EQ(Cursor(2), Vector2f(0.0f, 16.0f));
    EXPECT_EQ(Corner(2), Vector3f(0.0f, 16.0f, 0.0f));
    EXPECT_EQ(Corner(3), Vector3f(10.0f, 16.0f, 0.0f));
    EXPECT_EQ(formatter.GetLineStarts(), (std::vector<int>{0, 2}));
    EXPECT_EQ(formatter.GetBounds(), Rectf(0.0f, 0.0f, 20.0f, 32.0f));
}

// All five characters need 50 pixels, more than 45, though four would fit. The break falls at the
// blank, so index 3 starts the new line instead of index 4.
TEST_F(TextFormatterTest, WordsMoveToTheNextLineWhole) {
    m_Settings.wrapWidth = 45.0f;
    Layout("aa aa");
    EXPECT_EQ(Cursor(3), Vector2f(0.0f, 16.0f));
    EXPECT_EQ(Cursor(4), Vector2f(10.0f, 16.0f));
    EXPECT_EQ(Corner(1), Vector3f(10.0f, 0.0f, 0.0f));
}

// Each line is shifted by its own width: for alignment 1 by half (aa is 20 wide and starts at -10,
// bbbb is 40 and starts at -20), for alignment 2 by all of it. Character 3 is the first b, as
// index 2 is the line break.
TEST_F(TextFormatterTest, LinesAlignAroundZero) {
    const struct {
        int alignment;
        float first, second;
        Rectf bounds;
    } cases[] = {{0, 0.0f, 0.0f, Rectf(0, 0, 40, 32)},
                 {1, -10.0f, -20.0f, Rectf(-20, 0, 40, 32)},
                 {2, -20.0f, -40.0f, Rectf(-40, 0, 40, 32)}};
    for (const auto& c : cases) {
        m_Settings.alignment = c.alignment;
        TextFormatter& formatter = Layout("aa\nbbbb");
        EXPECT_FLOAT_EQ(Corner(0).x, c.first) << c.alignment;
        EXPECT_FLOAT_EQ(Corner(3).x, c.second) << c.alignment;
        EXPECT_EQ(formatter.GetBounds(), c.bounds) << c.alignment;
    }
}

// One line of 16 fits in 20 but a second would reach 32, so one line start remains and the result
// is false. A limit of 10 is too low even for the first line.
TEST_F(TextFormatterTest, TextBeyondTheHeightStops) {
    m_Settings.maxHeight = 20.0f;
    TextFormatter& formatter = Layout("a\nb\nc");
    EXPECT_FALSE(m_Result);
    EXPECT_EQ(formatter.GetLineStarts().size(), 1u);
    m_Settings.maxHeight = 10.0f;
    m_Formatter = std::make_unique<TextFormatter>(UTF16String(std::string("a")), *m_Font, m_Settings, m_Vertices);
    EXPECT_FALSE(m_Formatter->PrepareAndFormat(true));
}

TEST_F(TextFormatterTest, KerningMovesThePen) {
    m_Font->SetKerningValues({{{'A', 'V'}, -2.0f}, {{'V', 'A'}, -3.0f}});
    Layout("AV A");
    // The pen stands at 10 after A and the pair moves it back by 2. V then ends at 18 and the
    // blank at 28, and the pair V, A takes off 3, which gives the 25 below.
    EXPECT_FLOAT_EQ(Corner(1).x, 8.0f);
    // Blanks do not reset the pair: the A after the blank is kerned against V.
    EXPECT_FLOAT_EQ(Corner(3).x, 25.0f);
}

TEST_F(TextFormatterTest, ColourTagsColourTheirGlyphs) {
    m_Settings.color = ColorRGBA32(0, 0, 255, 255);
    Layout("<color=red>x</color>y");
    // The opening tag takes indices 0 to 10, so x is character 11; the closing tag takes 12 to 19,
    // so y is character 20 and has the base colour again.
    EXPECT_EQ(m_Vertices[4 * 11].color, ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(m_Vertices[4 * 20].color, ColorRGBA32(0, 0, 255, 255));
}

TEST_F(TextFormatterTest, ImageQuadsStayFiniteAndUseValidMaterials) {
    LogCapture log;
    TextFormatter& formatter = Layout("<quad material=3 height=0>x<quad material=9 width=1e6 height=1>");
    // Material 3 is the highest valid one used, so the count is 4; the quad asking for 9 does not
    // raise it.
    EXPECT_EQ(formatter.GetMaterialCount(), 4);
    EXPECT_EQ(CountLogged(log, "Only 8 materials are allowed per TextMesh."), 2);
    EXPECT_EQ(formatter.GetIndices(3).size(), 6u);
    for (int i = 0; i < formatter.GetVertexCount(); ++i) {
        EXPECT_TRUE(std::isfinite(m_Vertices[size_t(i)].position.x)) << i;
        EXPECT_TRUE(std::isfinite(m_Vertices[size_t(i)].position.y)) << i;
    }
    // The first quad has no width; the second is as wide as the widest aspect allows, 64 ascents.
    EXPECT_FLOAT_EQ(formatter.GetBounds().width, 10.0f + 64.0f * 12.0f);
}

// The font a script's log handler destroys when told of a line.
Font* s_DestroyedOnLog = nullptr;

// The pointer is cleared before the font is destroyed, so a further line logged meanwhile cannot
// reach the same font again, and the test can tell from null that the handler ran.
void DestroyOnLog(const char*, const char*, int) { DestroyFont(std::exchange(s_DestroyedOnLog, nullptr)); }

// A quad of a material past the limit warns before the glyphs are asked for, and a static font
// asked for a glyph of a size or style (a glyph or a space in a bold run) as each is looked up; a
// script told of the line destroys the font: the layout stops there.
TEST_F(TextFormatterTest, AFontALogHandlerDestroysOnAWarningStopsTheLayout) {
    for (const char* text : {"a<quad material=9>b", "a<b>bc</b>", "a<i> b</i>"}) {
        SCOPED_TRACE(text);
        // Each text needs its own font, since the handler destroys it during the layout. The
        // reference is taken beforehand because the pointer is null afterwards.
        s_DestroyedOnLog = MakeStaticFont();
        Font& font = *s_DestroyedOnLog;
        LogCapture log;
        SetScriptLogCallback(&DestroyOnLog, false);
        TextFormatter& formatter = Layout(text, &font);
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_DestroyedOnLog, nullptr);
        EXPECT_TRUE(formatter.FontDestroyed());
        EXPECT_FALSE(m_Result);
    }
}

// Four vertices for each character and four for the end must stay below 65536, the range of a
// 16-bit index, so the limit can be at most 16382 characters. The 20000 given here are cut to it.
TEST_F(TextFormatterTest, LongTextsAreLaidOutUpToTheIndexLimit) {
    TextFormatter& formatter = Layout(std::string(20000, 'a'));
    EXPECT_EQ(formatter.GetMaxCharacters(), kMaxLaidOutCharacters);
    EXPECT_EQ(formatter.GetVertexCount(), 4 * (kMaxLaidOutCharacters + 1));
    EXPECT_LT(formatter.GetVertexCount(), 65536);
}

}}  // namespace ::ORVEX_FILE_ID
