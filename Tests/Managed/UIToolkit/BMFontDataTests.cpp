// Bitmap font data: kerning pairs, trimming glyph rectangles, the glyph lookup and its creation
// of missing glyphs, and symbols measured from the atlas sprite they print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Texture.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/BMSymbolEntry.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::BMFontData;
using UIToolkit::BMGlyph;
using UIToolkit::BMSymbolEntry;
using UIToolkit::UIAtlas;

// The offset is fixed at (1, 1), so an expected offset after trimming is 1 plus the pixels cut
// from the left or top.
ScriptRef<BMGlyph> Glyph(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height) {
    auto glyph = New<BMGlyph>();
    glyph->id = id;
    glyph->x = x;
    glyph->y = y;
    glyph->width = width;
    glyph->height = height;
    glyph->offsetX = 1;
    glyph->offsetY = 1;
    return glyph;
}

using BMFontDataTest = UIToolkitTests::UIToolkitTest;
using BMSymbolTest = UIToolkitTests::UIAtlasTest;

TEST_F(BMFontDataTest, KerningPairsAreFoundReplacedAndAppended) {
    auto glyph = New<BMGlyph>();
    // A glyph without a list answers 0, and asking must not create the list, which the next check
    // on the field confirms.
    EXPECT_EQ(glyph->GetKerning(65), 0);
    EXPECT_FALSE(glyph->kerning);

    // The first call creates the list. Codes and amounts alternate in it, so after both calls it
    // holds 65, -2, 86, -3.
    glyph->SetKerning(65, -2);
    glyph->SetKerning(86, -3);
    EXPECT_EQ(glyph->GetKerning(86), -3);
    EXPECT_EQ(glyph->GetKerning(65), -2);
    EXPECT_EQ(glyph->GetKerning(87), 0);
    // An amount is never read as a character code.
    EXPECT_EQ(glyph->GetKerning(-2), 0);

    // A code already present has its amount overwritten in place, so the count stays at 4. The
    // unknown code 90 below goes to the end as two entries, at index 4 and 5.
    glyph->SetKerning(65, 1);
    EXPECT_EQ(glyph->kerning->get_Count(), 4);
    EXPECT_EQ(glyph->GetKerning(65), 1);
    glyph->SetKerning(90, 4);
    ASSERT_EQ(glyph->kerning->get_Count(), 6);
    EXPECT_EQ(glyph->kerning->get_Item(4), 90);
    EXPECT_EQ(glyph->kerning->get_Item(5), 4);
}

// A saved list cut off after a character code has no amount for it: the half pair is no kerning,
// and a new pair goes where it stays a pair.
TEST_F(BMFontDataTest, AKerningListOfOddLengthReadsItsWholePairsOnly) {
    auto glyph = New<BMGlyph>();
    glyph->kerning = New<BMGlyph::Kerning>();
    // The last entry, 86, is a code with no amount behind it. A lookup that read one entry further
    // would run past the end of the list.
    for (int32_t entry : {65, -2, 86}) glyph->kerning->Add(entry);

    EXPECT_EQ(glyph->GetKerning(65), -2);
    EXPECT_EQ(glyph->GetKerning(86), 0);

    // The count must become 4, not 5. Plainly appending 86 and 5 would give 65, -2, 86, 86, 5,
    // where the second pair reads as an amount of 86 for code 86.
    glyph->SetKerning(86, 5);
    ASSERT_EQ(glyph->kerning->get_Count(), 4);
    EXPECT_EQ(glyph->GetKerning(65), -2);
    EXPECT_EQ(glyph->GetKerning(86), 5);
}

TEST_F(BMFontDataTest, TrimmingClipsTheRectangleAndKeepsThePixelsInPlace) {
    // The first four values are the clip edges, the other six the expected glyph. The untrimmed
    // glyph covers x 2 to 12 and y 3 to 9. With xMin 4, two columns go: x is 4, width 12 - 4 = 8
    // and offsetX 1 + 2 = 3. With xMax 9 only the width changes, to 9 - 2 = 7, because cutting on
    // the right moves nothing.
    struct Case { int32_t xMin, yMin, xMax, yMax, x, y, width, height, offsetX, offsetY; };
    // A glyph at (2, 3), 10 by 6, offset (1, 1).
    const Case cases[] = {
        {4, 0, 100, 100, 4, 3, 8, 6, 3, 1},
        {0, 0, 9, 100, 2, 3, 7, 6, 1, 1},
        {0, 5, 100, 7, 2, 5, 10, 2, 1, 3},
        {3, 4, 11, 8, 3, 4, 8, 4, 2, 2},
        {0, 0, 100, 100, 2, 3, 10, 6, 1, 1},
    };
    for (const Case& c : cases) {
        // Trim changes the glyph itself, so each case starts from a new one.
        ScriptRef<BMGlyph> glyph = Glyph(65, 2, 3, 10, 6);
        glyph->Trim(c.xMin, c.yMin, c.xMax, c.yMax);
        EXPECT_EQ((std::vector<int32_t>{glyph->x, glyph->y, glyph->width, glyph->height, glyph->offsetX, glyph->offsetY}),
                  (std::vector<int32_t>{c.x, c.y, c.width, c.height, c.offsetX, c.offsetY}))
            << "trimmed to " << c.xMin << "," << c.yMin << "," << c.xMax << "," << c.yMax;
    }

    auto font = New<BMFontData>();
    // A font without glyphs accepts a trim and does nothing.
    font->Trim(0, 0, 1, 1);
    font->get_glyphs()->Add(Glyph(65, 2, 3, 10, 6));
    // An empty slot in the list has to be passed over, with the glyph after it still trimmed.
    font->get_glyphs()->Add(nullptr);
    font->get_glyphs()->Add(Glyph(66, 0, 0, 4, 4));
    // The second glyph ends at x 4, exactly where the clip begins. It stays in the list at x 4
    // with width 4 - 4 = 0.
    font->Trim(4, 0, 100, 100);
    EXPECT_EQ(font->get_glyphs()->get_Item(0)->width, 8);
    EXPECT_EQ(font->get_glyphs()->get_Item(2)->x, 4);
    EXPECT_EQ(font->get_glyphs()->get_Item(2)->width, 0);
}

TEST_F(BMFontDataTest, TheLookupIsBuiltOnceAndCreatesMissingGlyphsOnRequest) {
    auto font = New<BMFontData>();
    EXPECT_FALSE(font->get_isValid());
    EXPECT_EQ(font->get_glyphCount(), 0);
    ScriptRef<BMGlyph> a = Glyph(65, 0, 0, 8, 8);
    font->get_glyphs()->Add(a);
    EXPECT_TRUE(font->get_isValid());

    // The first query builds the lookup from the list, so glyphs the test wants found are added
    // before it.
    EXPECT_EQ(font->GetGlyph(65).Get(), a.Get());
    // Without the create flag a missing character gives null and adds nothing, so the final count
    // of 2 is made up of 65 and the one created 33.
    EXPECT_FALSE(font->GetGlyph(33));
    ScriptRef<BMGlyph> created = font->GetGlyph(33, true);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->id, 33);
    EXPECT_EQ(created->width, 0);
    EXPECT_FALSE(created->kerning);
    // The created glyph is in the lookup as well as the list: a second request returns the same
    // object instead of adding another.
    EXPECT_EQ(font->GetGlyph(33, true).Get(), created.Get());
    EXPECT_EQ(font->get_glyphCount(), 2);

    // A glyph appended behind the lookup's back stays unseen until Clear.
    font->get_glyphs()->Add(Glyph(66, 0, 0, 8, 8));
    EXPECT_FALSE(font->GetGlyph(66));
    // Clear empties the list together with the lookup, so 65 is gone too, not just waiting to be
    // indexed again.
    font->Clear();
    EXPECT_EQ(font->get_glyphCount(), 0);
    EXPECT_FALSE(font->GetGlyph(65));
}

TEST_F(BMFontDataTest, ARepeatedCharacterIsLoggedAndTheFirstGlyphKept) {
    auto font = New<BMFontData>();
    ScriptRef<BMGlyph> first = Glyph(65, 0, 0, 8, 8);
    font->get_glyphs()->Add(first);
    font->get_glyphs()->Add(Glyph(65, 8, 0, 8, 8));
    // The repeat is noticed while the lookup is built, which happens inside the next GetGlyph, so
    // the capture has to be open by then.
    OrvexTest::LogCapture log;
    EXPECT_EQ(font->GetGlyph(65).Get(), first.Get());
    // Fatal on failure, because the next line indexes the first message.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("more than once"), std::string::npos);
}

TEST_F(BMSymbolTest, ASymbolIsMeasuredFromItsSpriteUntilMarkedDirty) {
    ScriptRef<UIAtlas> atlas = MakeTestAtlas();
    auto record = New<UIToolkit::UIAtlasSprite>();
    record->name = "Smile"_s;
    record->outer = OrvexEngine::Rect(4, 8, 20, 10);
    record->inner = record->outer;
    record->paddingLeft = 0.1f;
    record->paddingRight = 0.1f;
    record->paddingTop = 0.2f;
    atlas->get_spriteList()->Add(record);

    auto symbol = New<BMSymbolEntry>();
    symbol->sequence = ":)"_s;
    // Validation fails without a sprite name, and below without an atlas. Neither failure sticks:
    // the same entry validates once both are given.
    EXPECT_FALSE(symbol->Validate(atlas));
    symbol->spriteName = "Smile"_s;
    EXPECT_FALSE(symbol->Validate(nullptr));
    ASSERT_TRUE(symbol->Validate(atlas));
    EXPECT_EQ(symbol->get_length(), 2);
    // Padding is a fraction of the sprite's size: 0.1 of the width 20 is 2 pixels on each side.
    // The advance therefore is 2 + 20 + 2 = 24, while the width stays that of the image alone.
    EXPECT_EQ(symbol->get_offsetX(), 2);
    EXPECT_EQ(symbol->get_offsetY(), 4);
    EXPECT_EQ(symbol->get_width(), 20);
    EXPECT_EQ(symbol->get_height(), 10);
    EXPECT_EQ(symbol->get_advance(), 24);
    const float texWidth = static_cast<float>(atlas->get_texture()->get_width());
    const float texHeight = static_cast<float>(atlas->get_texture()->get_height());
    EXPECT_FLOAT_EQ(symbol->get_uvRect().x, 4 / texWidth);
    EXPECT_FLOAT_EQ(symbol->get_uvRect().width, 20 / texWidth);
    // Texture coordinates count from the bottom, pixel rows from the top. The sprite's lower edge
    // is at row 8 + 10 = 18, so its y is 1 - 18 / height.
    EXPECT_FLOAT_EQ(symbol->get_uvRect().y, 1 - 18 / texHeight);

    // A valid entry keeps its measurements until marked dirty.
    record->outer = OrvexEngine::Rect(4, 8, 10, 10);
    EXPECT_TRUE(symbol->Validate(atlas));
    EXPECT_EQ(symbol->get_width(), 20);
    symbol->MarkAsDirty();
    EXPECT_TRUE(symbol->Validate(atlas));
    EXPECT_EQ(symbol->get_width(), 10);

    // Marking it dirty forces a new lookup by name, and a name the atlas lacks makes the entry
    // invalid again.
    symbol->MarkAsDirty();
    symbol->spriteName = "Missing"_s;
    EXPECT_FALSE(symbol->Validate(atlas));

    auto empty = New<BMSymbolEntry>();
    empty->sequence = ""_s;
    // Asked twice, so that anything the first call stores cannot change the answer for an empty
    // sequence.
    EXPECT_EQ(empty->get_length(), 0);
    EXPECT_EQ(empty->get_length(), 0);
}

}}  // namespace ORVEX_FILE_ID
