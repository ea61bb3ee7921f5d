// The toolkit's font on a small bitmap font: measuring, colour codes while printing, wrapping,
// the end of a line that fits, alignment, single-channel glyphs and the replacement chain.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color32;
using UIToolkit::UIFont;

// Wraps a C string literal as the script string that the font's calls take.
ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// Derives from the atlas fixture because the symbol and pixel-size tests attach a test atlas to
// the font. The expected widths rest on a font of size 16 whose letters each take 10 pixels, so
// one letter measures 10 / 16 = 0.625.
class UIFontTest : public UIToolkitTests::UIAtlasTest {
protected:
    ScriptRef<UIFont> MakeFont(const char* name = "Font") { return MakeBareBitmapFont(name); }

    // The initializers allocate new lists for each Printed, so the counts checked after a print
    // belong to that print alone. A glyph adds four vertices and four colours, so index 4 is the
    // first corner of the second glyph.
    struct Printed {
        ScriptRef<UIFont::Vertices> verts = New<UIFont::Vertices>();
        ScriptRef<UIFont::TexCoords> uvs = New<UIFont::TexCoords>();
        ScriptRef<UIFont::VertexColors> cols = New<UIFont::VertexColors>();
    };
    // Encoding is on and symbols are off, so colour codes are interpreted while symbol sequences
    // would print as letters. Tests that need another symbol style call UIFont::Print directly.
    static Printed Print(const ScriptRef<UIFont>& font, const char* text, Color32 color,
                         UIFont::Alignment alignment = UIFont::Alignment::Left, int32_t lineWidth = 0) {
        Printed p;
        font->Print(Text(text), color, p.verts, p.uvs, p.cols, true, UIFont::SymbolStyle::None, alignment, lineWidth, false);
        return p;
    }
};

// Alpha is compared too, which lets the tests see that the print colour's transparency survives
// colour codes and symbols.
bool SameColor(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(UIFontTest, TextIsMeasuredInUnitsOfTheFontSize) {
    ScriptRef<UIFont> font = MakeFont();
    OrvexEngine::Vector2 size = font->CalculatePrintedSize(Text("ab"), false, UIFont::SymbolStyle::None);
    // Two letters take 20 pixels, and 20 / 16 = 1.25.
    EXPECT_FLOAT_EQ(size.x, 1.25f);
    EXPECT_FLOAT_EQ(size.y, 1.0f);
    // The trailing newline already opens a second line, so the height doubles although nothing
    // stands on it.
    size = font->CalculatePrintedSize(Text("ab\n"), false, UIFont::SymbolStyle::None);
    EXPECT_FLOAT_EQ(size.x, 1.25f);
    EXPECT_FLOAT_EQ(size.y, 2.0f);
    // Colour codes take no width when encoding is on.
    size = font->CalculatePrintedSize(Text("[FF0000]a[-]b"), true, UIFont::SymbolStyle::None);
    EXPECT_FLOAT_EQ(size.x, 1.25f);
    // Empty text counts as no line, so its height is 0 and not 1.
    size = font->CalculatePrintedSize(Text(""), false, UIFont::SymbolStyle::None);
    EXPECT_FLOAT_EQ(size.x, 0.0f);
    EXPECT_FLOAT_EQ(size.y, 0.0f);
}

TEST_F(UIFontTest, ColourCodesPushAndPopWhileThePrintColourStays) {
    ScriptRef<UIFont> font = MakeFont();
    const Color32 white(255, 255, 255, 128);
    // The six-digit code carries no alpha, so the red takes 128 from the print colour. The [-]
    // then returns b to the print colour.
    Printed p = Print(font, "[FF0000]a[-]b", white);
    ASSERT_EQ(p.verts->size, 8);
    EXPECT_TRUE(SameColor((*p.cols)[0], Color32(255, 0, 0, 128)));
    EXPECT_TRUE(SameColor((*p.cols)[4], white));

    p = Print(font, "[ff0000]a", white);
    ASSERT_EQ(p.cols->size, 4);
    EXPECT_TRUE(SameColor((*p.cols)[0], Color32(255, 0, 0, 128)));

    // G is not a hex digit, so this is no colour code, and the brackets print along with the six
    // characters between them: 8 glyphs of 4 vertices.
    p = Print(font, "[GG0000]", white);
    EXPECT_EQ(p.verts->size, 8 * 4);

    // Nothing was pushed before this pop, so the print colour has to stay in force.
    p = Print(font, "[-]a", white);
    ASSERT_EQ(p.cols->size, 4);
    EXPECT_TRUE(SameColor((*p.cols)[0], white));
}

TEST_F(UIFontTest, WrappingBreaksAtSpacesAndInsideLongWords) {
    ScriptRef<UIFont> font = MakeFont();
    // Room for five glyphs of ten pixels.
    const float five = 50.0f / 16.0f;
    // The third argument caps the number of lines, and 0 sets no cap. Seven glyphs need 70 pixels
    // against 50, so the newline takes the place of the space.
    EXPECT_EQ(ToUtf8(font->WrapText(Text("aaa bbb"), five, 0)), "aaa\nbbb");
    // With one line allowed the text is cut where the width runs out. The space counts as a glyph,
    // so "aaa b" fills the 50 pixels exactly.
    EXPECT_EQ(ToUtf8(font->WrapText(Text("aaa bbb"), five, 1)), "aaa b");
    EXPECT_EQ(ToUtf8(font->WrapText(Text("abcdefg"), five, 0)), "abcde\nfg");
    // 0.01 * 16 = 0.16 pixels cannot hold even one glyph, so the text comes back unwrapped.
    EXPECT_EQ(ToUtf8(font->WrapText(Text("aaa bbb"), 0.01f, 0)), "aaa bbb");
    // The codes stay in the result but use up no width, so the break falls where it does without
    // them.
    EXPECT_EQ(ToUtf8(font->WrapText(Text("[FF0000]aaa[-] bbb"), five, 0, true)), "[FF0000]aaa[-]\nbbb");
    // Glyphs are counted from the end of the text: 30 pixels hold the last three.
    EXPECT_EQ(ToUtf8(font->GetEndOfLineThatFits(Text("abcde"), 30.0f / 16.0f, false, UIFont::SymbolStyle::None)), "cde");
}

TEST_F(UIFontTest, CentreAlignmentPadsByHalfTheFreeWidth) {
    ScriptRef<UIFont> font = MakeFont();
    // At size 1 a unit equals a pixel, and without spacing the letter takes exactly its advance of
    // 40.
    font->get_fontData()->set_charSize(1);
    font->set_spacingX(0);
    font->get_fontData()->GetGlyph('a')->advance = 40;
    Printed left = Print(font, "a", Color32(255, 255, 255, 255));
    Printed centred = Print(font, "a", Color32(255, 255, 255, 255), UIFont::Alignment::Center, 101);
    ASSERT_EQ(centred.verts->size, 4);
    // The free width is 101 - 40 = 61. Its half, 30.5, is not rounded to a whole pixel; right
    // alignment below shifts by the full 61.
    EXPECT_FLOAT_EQ((*centred.verts)[0].x - (*left.verts)[0].x, 30.5f);
    Printed right = Print(font, "a", Color32(255, 255, 255, 255), UIFont::Alignment::Right, 101);
    EXPECT_FLOAT_EQ((*right.verts)[2].x - (*left.verts)[2].x, 61.0f);
}

TEST_F(UIFontTest, ASingleChannelGlyphRaisesItsChannel) {
    ScriptRef<UIFont> font = MakeFont();
    font->get_fontData()->GetGlyph('a')->channel = 2;
    Printed p = Print(font, "a", Color32(255, 255, 255, 255));
    ASSERT_EQ(p.cols->size, 4);
    // Channel 2 keeps green at full while the others, alpha included, drop to 0.49 even though the
    // print colour is opaque white.
    EXPECT_TRUE(SameColor((*p.cols)[0], Color32::FromColor(OrvexEngine::Color(0.49f, 1.0f, 0.49f, 0.49f))));
}

TEST_F(UIFontTest, PrintingWithoutGlyphsLogsAndAddsNothing) {
    ScriptRef<UIFont> font = MakeObject("Empty")->AddComponent<UIFont>();
    OrvexTest::LogCapture log;
    Printed p = Print(font, "a", Color32(255, 255, 255, 255));
    EXPECT_EQ(p.verts->size, 0);
    EXPECT_EQ(log.Get().size(), 1u);
}

// A damaged asset without a texture size would give every glyph texture coordinates of no number.
TEST_F(UIFontTest, PrintingWithoutATextureSizeLogsAndAddsNothing) {
    // One bad dimension is enough, and a negative one is treated like zero. The text has two
    // letters but logs one message, so the report is made per print and not per glyph.
    for (auto [width, height] : {std::pair{0, 64}, std::pair{64, 0}, std::pair{-8, 64}}) {
        ScriptRef<UIFont> font = MakeFont();
        font->get_fontData()->set_texWidth(width);
        font->get_fontData()->set_texHeight(height);
        OrvexTest::LogCapture log;
        Printed p = Print(font, "ab", Color32(255, 255, 255, 255));
        EXPECT_EQ(p.verts->size, 0) << width << "x" << height;
        EXPECT_EQ(p.uvs->size, 0);
        EXPECT_EQ(log.Get().size(), 1u);
    }
}

TEST_F(UIFontTest, AReplacementAnswersAndAChainBackIsRefused) {
    ScriptRef<UIFont> a = MakeObject("A")->AddComponent<UIFont>();
    ScriptRef<UIFont> b = MakeFont("B");
    ScriptRef<UIFont> c = MakeObject("C")->AddComponent<UIFont>();
    a->set_replacement(b);
    // The font a has no glyphs of its own, so 16 and the width below are b's answers.
    EXPECT_EQ(a->get_size(), 16);
    EXPECT_FLOAT_EQ(a->CalculatePrintedSize(Text("ab"), false, UIFont::SymbolStyle::None).x, 1.25f);
    // Two fonts never replace each other.
    b->set_replacement(a);
    // The later request wins: b now points to a, and a's link to b is dropped.
    EXPECT_EQ(b->get_replacement().Get(), a.Get());
    EXPECT_FALSE(a->get_replacement());

    // The chain is now b to a to c. Linking c to b would close a loop of three fonts, so that
    // request leaves c without a replacement and logs once.
    a->set_replacement(c);
    OrvexTest::LogCapture log;
    c->set_replacement(b);
    EXPECT_FALSE(c->get_replacement());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("leads back to this font"), std::string::npos);
    // The chain still ends, so forwarded calls and notices return.
    b->MarkAsChanged();
    // The call travels from b through a to c, which has no font data, hence 0 instead of b's own
    // 16.
    EXPECT_EQ(b->get_size(), 0);
    EXPECT_TRUE(b->References(c));
    // Only b reaches c, yet the pair is related with c given first, so one direction is enough.
    EXPECT_TRUE(UIFont::IsRelated(c, b));
    EXPECT_FALSE(c->References(b));
}

TEST_F(UIFontTest, SymbolsPrintAsAtlasSpritesInTheirStyle) {
    ScriptRef<UIFont> font = MakeFont();
    font->set_atlas(MakeTestAtlas());
    font->set_spriteName(Text("Red"));
    font->AddSymbol(Text(":)"), Text("Padded"));
    // A sprite is in use if a symbol shows it or it is the font's own sprite; an empty name
    // matches neither.
    EXPECT_TRUE(font->UsesSprite(Text("Padded")));
    EXPECT_TRUE(font->UsesSprite(Text("Red")));
    EXPECT_FALSE(font->UsesSprite(Text("")));

    // Padded is 8 wide with a quarter of padding each side: width 8, advance 12.
    EXPECT_FLOAT_EQ(font->CalculatePrintedSize(Text(":)a"), true, UIFont::SymbolStyle::Colored).x, (9.0f + 10.0f) / 16.0f);
    // With symbols off, ":)" is two ordinary letters, so three glyphs take 30 pixels.
    EXPECT_FLOAT_EQ(font->CalculatePrintedSize(Text(":)a"), true, UIFont::SymbolStyle::None).x, 30.0f / 16.0f);

    Printed p;
    const Color32 red(255, 0, 0, 100);
    // The uncoloured symbol turns white but keeps the print colour's alpha of 100, while the
    // letter stays red.
    font->Print(Text(":)a"), red, p.verts, p.uvs, p.cols, true, UIFont::SymbolStyle::Uncolored, UIFont::Alignment::Left, 0, false);
    ASSERT_EQ(p.verts->size, 8);
    EXPECT_TRUE(SameColor((*p.cols)[0], Color32(255, 255, 255, 100)));
    EXPECT_TRUE(SameColor((*p.cols)[4], red));
    // The letter starts after the symbol's advance.
    EXPECT_FLOAT_EQ((*p.verts)[6].x, (1.0f + 12.0f) / 16.0f);

    font->RemoveSymbol(Text(":)"));
    EXPECT_FALSE(font->get_hasSymbols());
}

// A pixel size of no number is refused by the font and by its atlas: it would scale every
// pixel-perfect label of the font to no number.
TEST_F(UIFontTest, APixelSizeOfNoNumberIsRefused) {
    for (const bool onAtlas : {false, true}) {
        SCOPED_TRACE(onAtlas);
        ScriptRef<UIFont> font = MakeFont();
        if (onAtlas) font->set_atlas(MakeTestAtlas());
        font->set_pixelSize(2.0f);
        font->set_pixelSize(std::numeric_limits<float>::quiet_NaN());
        // NaN equals nothing, itself included, so this comparison fails if the NaN was stored.
        EXPECT_EQ(font->get_pixelSize(), 2.0f);
        if (onAtlas) {
            // With an atlas attached, the size set through the font is the atlas's size as well.
            EXPECT_EQ(font->get_atlas()->get_pixelSize(), 2.0f);
        }
    }
}

// The symbol's length is kept once read; a renamed symbol prints over its new sequence.
TEST_F(UIFontTest, ARenamedSymbolCoversItsNewSequence) {
    ScriptRef<UIFont> font = MakeFont();
    font->set_atlas(MakeTestAtlas());
    font->set_spriteName(Text("Red"));
    font->AddSymbol(Text(":)"), Text("Padded"));
    const Color32 white(255, 255, 255, 255);
    Printed p;
    // This print makes the font read the symbol's length, 2, before the rename.
    font->Print(Text(":)a"), white, p.verts, p.uvs, p.cols, true, UIFont::SymbolStyle::Colored, UIFont::Alignment::Left, 0, false);
    ASSERT_EQ(p.verts->size, 8);

    font->RenameSymbol(Text(":)"), Text(":-)"));
    Printed renamed;
    font->Print(Text(":-)a"), white, renamed.verts, renamed.uvs, renamed.cols, true, UIFont::SymbolStyle::Colored,
                UIFont::Alignment::Left, 0, false);
    // One quad is the symbol and one the letter. If the old length of 2 were kept, the last
    // character of ":-)" would print too and give 12 vertices.
    ASSERT_EQ(renamed.verts->size, 8);
    EXPECT_FLOAT_EQ((*renamed.verts)[6].x, (1.0f + 12.0f) / 16.0f);
}

}}  // namespace ORVEX_FILE_ID
