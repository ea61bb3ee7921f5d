/*
 * Checks a font's glyph table, metrics and serialized form through a fixture that gives each test
 * a fresh font of size 16. Most tests fill the font through its setters, call FinishLoad where
 * conversion or repair at load time matters, and then read the getters. Refusals and repairs are
 * checked both by the value left behind and by the number of captured log lines. The round-trip
 * tests write a font to a byte buffer, read it into a second font and compare the two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextFormatter.h"
#include "Runtime/Text/UTF16String.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Held once because the override test counts this text after several calls; it has to match what
// the font logs.
constexpr const char* kOverride = "Font size and style overrides are only supported for dynamic fonts.";

// Builds a table entry whose quad is 1 wide and -1 high, so a rescale shows directly as its
// factor: a pixel scale of 0.125 turns it into 8 by -8. Size 0 and style 0 ask for the font's own
// size and normal style.
CharacterInfo Glyph(int index, float width, int size = 0, int style = 0) {
    CharacterInfo info;
    info.index = index;
    info.width = width;
    info.size = size;
    info.style = style;
    info.vert = Rectf(0.0f, 0.0f, 1.0f, -1.0f);
    return info;
}

class FontTest : public testing::Test {
protected:
    // Size 16 is relied on further down: a lookup at 16 must count as the font's own size, and the
    // font size test searches the written bytes for 16.0f.
    void SetUp() override {
        StartTextWorld();
        m_Font = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
        m_Font->Reset();
        m_Font->SetFontSize(16);
    }
    void TearDown() override { DestroyFont(m_Font); }

    // Returns a std::vector, which outlives the temporary buffer and can be compared with
    // EXPECT_EQ or patched in place.
    std::vector<uint8_t> Bytes() {
        dynamic_array<uint8_t> buffer(kMemTempAlloc);
        WriteObjectToBuffer(*m_Font, buffer, 0);
        return std::vector<uint8_t>(buffer.begin(), buffer.end());
    }
    // Does not call FinishLoad, so a test that needs the load-time checks calls it afterwards.
    void Read(Font& font, const std::vector<uint8_t>& bytes) {
        dynamic_array<uint8_t> buffer(kMemTempAlloc);
        buffer.assign(bytes.begin(), bytes.end());
        ReadObjectFromBuffer(font, buffer, 0);
    }

    // A glyph texture of the given width, for data of the older layout to be rescaled by.
    static Texture2D* MakeTexture(int width) {
        // Only the width enters the expected values of the rescale tests; the height of 8 plays no
        // part in them.
        Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        texture->Reset();
        EXPECT_TRUE(texture->InitTexture(width, 8, kTexFormatAlpha8, 0, 1, 0));
        return texture;
    }

    Font* m_Font = nullptr;
};

TEST_F(FontTest, CharacterCodesMapToGlyphIndices) {
    m_Font->SetAsciiStartOffset(32);
    // The offset is subtracted from the code: 65 - 32 = 33.
    EXPECT_EQ(m_Font->CharacterToIndex(65), 33);
    m_Font->SetAsciiStartOffset(0);
    m_Font->SetConvertCase(2);
    EXPECT_EQ(m_Font->CharacterToIndex('A'), m_Font->CharacterToIndex('a'));
    m_Font->SetConvertCase(1);
    EXPECT_EQ(m_Font->CharacterToIndex('a'), 'A');
    m_Font->SetConvertCase(0);
    EXPECT_NE(m_Font->CharacterToIndex('A'), m_Font->CharacterToIndex('a'));
    // Codes outside ASCII are never folded.
    m_Font->SetConvertCase(2);
    // The low byte of 0x141 is 0x41, the code of 'A', so a fold that looked at the low byte alone
    // could show up here.
    EXPECT_EQ(m_Font->CharacterToIndex(0x141), 0x141);
}

TEST_F(FontTest, TheGlyphLookupFollowsTheTableRules) {
    // Codes 65 and 300 appear twice with different advances, so the advance returned tells which
    // entry was kept: 7 is the second 65, 3 is the first 300.
    m_Font->SetCharacterRects({Glyph(65, 5.0f), Glyph(65, 7.0f), Glyph(300, 3.0f), Glyph(300, 4.0f), Glyph(66, 0.0f),
                               Glyph(-1, 9.0f)});
    // The later direct entry wins; the earlier sized one stays.
    EXPECT_FLOAT_EQ(m_Font->GetGlyphAdvance(65, 0, 0), 7.0f);
    EXPECT_FLOAT_EQ(m_Font->GetGlyphAdvance(300, 0, 0), 3.0f);
    // A direct slot without advance counts as absent.
    EXPECT_FALSE(m_Font->HasGlyph(66, 0, 0));
    EXPECT_TRUE(m_Font->HasGlyph(65, 16, 0));  // the font's own size is size 0
    // An entry without index takes its position.
    EXPECT_EQ(m_Font->GetCharacterRects()[5].index, 5);
    EXPECT_TRUE(m_Font->HasGlyph(5, 0, 0));
    Rectf vert, uv;
    // Starts as true so that the failed lookup has to clear it.
    bool flipped = true;
    EXPECT_FALSE(m_Font->GetGlyphRects(400, 0, 0, vert, uv, flipped));
    EXPECT_EQ(vert, Rectf());
    EXPECT_FALSE(flipped);
    EXPECT_FLOAT_EQ(m_Font->GetGlyphAdvance(400, 0, 0), 0.0f);
}

TEST_F(FontTest, AStaticFontAnswersOverridesWithItsNormalGlyph) {
    m_Font->SetCharacterRects({Glyph(65, 5.0f)});
    LogCapture log;
    // The counts add up within one LogCapture: size 16 is the font's own and logs nothing, size 20
    // brings the count to 1 and the bold request brings it to 2. Both overrides are still answered
    // from the one entry for 65.
    EXPECT_TRUE(m_Font->HasGlyph(65, 16, 0));
    EXPECT_EQ(CountLogged(log, kOverride), 0);
    EXPECT_TRUE(m_Font->HasGlyph(65, 20, 0));
    EXPECT_EQ(CountLogged(log, kOverride), 1);
    EXPECT_FLOAT_EQ(m_Font->GetGlyphAdvance(65, 0, kStyleBold), 5.0f);
    EXPECT_EQ(CountLogged(log, kOverride), 2);
    m_Font->SetFontNames({"Other"});
    EXPECT_EQ(CountLogged(log, "Font.names can only be set for dynamic fonts."), 1);
    EXPECT_TRUE(m_Font->GetFontNames().empty());
}

TEST_F(FontTest, LineSpacingScalesWithTheSize) {
    m_Font->SetLineSpacing(15.0f);
    m_Font->SetFontSize(12);
    // 15 at size 12 becomes 15 * 24 / 12 = 30 at size 24; size 0 means the font's own size and
    // gives 15 back.
    EXPECT_FLOAT_EQ(m_Font->GetLineSpacing(24), 30.0f);
    EXPECT_FLOAT_EQ(m_Font->GetLineSpacing(0), 15.0f);
}

TEST_F(FontTest, OlderDataIsRescaledByTheTextureWidth) {
    m_Font->SetTexture(MakeTexture(128));
    m_Font->SetPixelScale(-16.0f);
    m_Font->SetLineSpacing(2.0f);
    m_Font->SetCharacterRects({Glyph(65, 1.5f)});
    // The conversion happens here, so the texture and the old values must be set before. The scale
    // of -16 becomes 16 / 128 = 0.125, and the other values are divided by it: quad side 1 / 0.125
    // = 8, advance 1.5 / 0.125 = 12, line spacing 2 / 0.125 = 16.
    m_Font->FinishLoad(kAwakeFromRead);
    EXPECT_FLOAT_EQ(m_Font->GetPixelScale(), 0.125f);
    EXPECT_EQ(m_Font->GetCharacterRects()[0].vert, Rectf(0.0f, 0.0f, 8.0f, -8.0f));
    EXPECT_FLOAT_EQ(m_Font->GetCharacterRects()[0].width, 12.0f);
    EXPECT_FLOAT_EQ(m_Font->GetRawLineSpacing(), 16.0f);
}

TEST_F(FontTest, OlderDataOfAScaleTooSmallToDivideByIsRefused) {
    // Divided by the texture's width, the first scale rounds to zero; the second divides the line
    // spacing past the largest float.
    const struct { float pixelScale, lineSpacing; } cases[] = {{-1.0e-44f, 2.0f}, {-1.0e-30f, 1.0e10f}};
    // 1e-44 / 128 is far below the smallest float, about 1.4e-45. 1e-30 / 128 is about 7.8e-33,
    // and 1e10 divided by that is about 1.3e42, past the limit of about 3.4e38. Both rounds use
    // the same font, so its inputs are set again each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelScale);
        m_Font->SetTexture(MakeTexture(128));
        m_Font->SetPixelScale(c.pixelScale);
        m_Font->SetLineSpacing(c.lineSpacing);
        m_Font->SetCharacterRects({Glyph(65, 1.5f)});
        LogCapture log;
        m_Font->FinishLoad(kAwakeFromRead);
        EXPECT_EQ(CountLogged(log, "has an invalid pixel scale; a safe value is used."), 1);
        // A refusal leaves no half-done rescale: the scale becomes 1, and the quad, advance and
        // line spacing stay as they were set.
        EXPECT_FLOAT_EQ(m_Font->GetPixelScale(), 1.0f);
        EXPECT_EQ(m_Font->GetCharacterRects()[0].vert, Rectf(0.0f, 0.0f, 1.0f, -1.0f));
        EXPECT_FLOAT_EQ(m_Font->GetCharacterRects()[0].width, 1.5f);
        EXPECT_FLOAT_EQ(m_Font->GetRawLineSpacing(), c.lineSpacing);
        Object::DestroySingleObject(m_Font->GetTexture2D());
    }
}

// A glyph read with a quad or an advance of no number would put it, and every glyph after it on
// its line, nowhere: the load reports it and the glyph keeps an empty quad and no advance.
TEST_F(FontTest, AGlyphOfNoNumberIsReportedAndLeavesTheTextAfterItInPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    CharacterInfo badAdvance = Glyph('A', nan);
    CharacterInfo badQuad = Glyph('C', 2.0f);
    badQuad.vert.width = inf;
    badQuad.uv.y = nan;
    m_Font->SetCharacterRects({badAdvance, Glyph('B', 3.0f), badQuad});
    LogCapture log;
    m_Font->FinishLoad(kAwakeFromRead);
    // Two glyphs are bad, yet one line is expected for the whole load.
    EXPECT_EQ(CountLogged(log, "has an invalid glyph metric; a safe value is used."), 1);
    for (const int at : {0, 2}) {
        const CharacterInfo& glyph = m_Font->GetCharacterRects()[at];
        // A bad value anywhere in a glyph empties both rects, even for entry 0, whose quad was
        // finite. The advance is judged by itself: the NaN of entry 0 becomes 0, while the finite
        // 2 of entry 2 stays.
        EXPECT_EQ(glyph.vert, Rectf()) << at;
        EXPECT_EQ(glyph.uv, Rectf()) << at;
        EXPECT_EQ(glyph.width, at == 2 ? 2.0f : 0.0f) << at;
    }
    std::vector<TextVertex> vertices;
    // The sound glyph B comes last, so its place depends on the advances of both bad glyphs before
    // it.
    TextFormatter formatter(UTF16String(std::string("ACB")), *m_Font, TextLayoutSettings(), vertices);
    formatter.PrepareAndFormat(false);
    ASSERT_FALSE(vertices.empty());
    for (const TextVertex& vertex : vertices)
        EXPECT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.uv.y));
}

TEST_F(FontTest, AStaticFontSurvivesWriteReadWrite) {
    m_Font->SetName("Pixel");
    m_Font->SetCharacterRects({Glyph(65, 5.0f), Glyph(300, 3.0f)});
    m_Font->SetKerningValues({{{65, 86}, -1.5f}});
    m_Font->SetAscent(11.0f);
    const std::vector<uint8_t> first = Bytes();
    Font* copy = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
    Read(*copy, first);
    copy->FinishLoad(kAwakeFromRead);
    dynamic_array<uint8_t> second(kMemTempAlloc);
    WriteObjectToBuffer(*copy, second, 0);
    // Equal bytes also cover written values that have no check of their own here, such as the
    // ascent.
    EXPECT_EQ(first, std::vector<uint8_t>(second.begin(), second.end()));
    EXPECT_FLOAT_EQ(copy->GetGlyphAdvance(300, 0, 0), 3.0f);
    ASSERT_EQ(copy->GetKerningValues().size(), 1u);
    EXPECT_FLOAT_EQ(copy->GetKerningValues()[0].amount, -1.5f);
    DestroyFont(copy);
}

// The font size is written as a float; reading truncates it, and a corrupt one is clamped.
TEST_F(FontTest, TheFontSizeIsReadAsAFloat) {
    const std::vector<uint8_t> bytes = Bytes();
    const float written = 16.0f;
    size_t at = 0;
    // Tries each byte offset, so no alignment is assumed, and keeps the last match. Writing the
    // bound as i + 4 avoids the unsigned wraparound that size() - 4 would give on a short buffer.
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, &written, 4) == 0) at = i;
    // Offset 0 doubles as "not found".
    ASSERT_NE(at, 0u);
    const struct {
        float stored;
        int read;
        bool reported;
    } cases[] = {{12.9f, 12, false}, {1.0e30f, kMaxFontPixelSize, true}, {-5.0f, 0, true}};
    // 12.9 loses its fraction without a report, while the two values out of range are reported.
    // 1e30 does not fit an int, so it has to be clamped before it is converted.
    for (const auto& c : cases) {
        std::vector<uint8_t> poked = bytes;
        std::memcpy(poked.data() + at, &c.stored, 4);
        Font* copy = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
        // Capturing starts before the read, so a report made by either the read or FinishLoad is
        // counted.
        LogCapture log;
        Read(*copy, poked);
        copy->FinishLoad(kAwakeFromRead);
        EXPECT_EQ(copy->GetFontSize(), c.read) << c.stored;
        EXPECT_EQ(CountLogged(log, "invalid font size") > 0, c.reported) << c.stored;
        DestroyFont(copy);
    }
}

TEST_F(FontTest, ADynamicFontWritesNoGlyphsAndKeepsItsOwnOnRead) {
    Font* font = MakeDynamicFont("DejaVuSans", 16);
    const uint16_t text[] = {'H', 'i'};
    ASSERT_TRUE(font->EnsureCharactersInTexture(text, 2, 0, 0, {}));
    const size_t glyphs = font->GetCharacterRects().size();
    // The source must hold glyphs, or the empty table of the copy would prove nothing.
    ASSERT_GE(glyphs, 2u);
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    WriteObjectToBuffer(*font, buffer, 0);
    Font* copy = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
    ReadObjectFromBuffer(*copy, buffer, 0);
    EXPECT_TRUE(copy->GetCharacterRects().empty());
    EXPECT_EQ(copy->GetFontData().size(), font->GetFontData().size());
    // Reads the font's own glyphless data back into it: the glyphs it already holds must survive.
    ReadObjectFromBuffer(*font, buffer, 0);
    EXPECT_EQ(font->GetCharacterRects().size(), glyphs);
    DestroyFont(copy);
    DestroyFont(font);
}

}}  // namespace ::ORVEX_FILE_ID
