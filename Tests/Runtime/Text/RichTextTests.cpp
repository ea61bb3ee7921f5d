/*
 * Tests the parser that finds markup tags in UTF-16 text and the stack of formats those tags
 * drive. Parse widens a plain string and returns the tags with their position, flags and values.
 * ParseRichTextTags is all or nothing: one unmatched or unknown tag yields an empty list, so the
 * text is shown as written. ApplyRichTextTag then pushes a format for an opening tag and pops it
 * for the closing one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Text/Font.h"
#include "Runtime/Text/RichText.h"

namespace { namespace ORVEX_FILE_ID {

std::vector<RichTextTag> Parse(const std::string& text, float scale = 1.0f) {
    // Each char becomes one UTF-16 unit, which is right for ASCII input only.
    const std::vector<uint16_t> units(text.begin(), text.end());
    std::vector<RichTextTag> tags;
    ParseRichTextTags(units.data(), int(units.size()), tags, scale);
    return tags;
}

// Red sits in the lowest byte: Rgba(0xff, 0x88, 0, 0xff) is 0xFF0088FF.
uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

TEST(RichTextTest, TagsAreFoundWithTheirExtent) {
    const std::vector<RichTextTag> tags = Parse("<b>bold</b>");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].start, 0);
    EXPECT_EQ(tags[0].length, 3);
    EXPECT_EQ(tags[0].flags, uint32_t(kTagBold));
    // Three units of "<b>" and four of "bold" put the closing tag at 7.
    EXPECT_EQ(tags[1].start, 7);
    EXPECT_EQ(tags[1].length, 4);
    EXPECT_EQ(tags[1].flags, uint32_t(kTagBold | kTagClosing));
    EXPECT_EQ(Parse("<B>x</b>").size(), 2u);
    EXPECT_EQ(Parse("<i><b>x</b></i>").size(), 4u);
}

TEST(RichTextTest, BrokenMarkupLeavesTheTextAsItStands) {
    // Covers unknown names, missing partners and crossed pairs. In "<b>x</b><width=3>" the sound
    // pair is dropped along with the bad tag, and "</quad>" has no partner because a quad has
    // already closed itself.
    for (const char* text : {"<bold>x</bold>", "<b>x", "x</i>", "<b><i>x</b></i>", "a <x=1> b", "<b>x</b><width=3>",
                             "<quad size=4></quad>", "<color=red>x"})
        EXPECT_TRUE(Parse(text).empty()) << text;
}

TEST(RichTextTest, ColoursAreReadFromHexOrNames) {
    // Short hex forms double each digit, so #f80 reads as ff8800 with full alpha. A value that
    // can't be read gives white but keeps the tag, unlike an unknown tag name.
    const struct {
        const char* text;
        uint32_t color;
    } cases[] = {
        {"<color=#f80>x</color>", Rgba(0xff, 0x88, 0x00, 0xff)},
        {"<color=#ff000080>x</color>", Rgba(0xff, 0x00, 0x00, 0x80)},
        {"<color=#12>x</color>", 0xFFFFFFFFu},
        {"<color='red'>x</color>", Rgba(0xff, 0, 0, 0xff)},
        {"<color=\"Teal\">x</color>", Rgba(0, 0x80, 0x80, 0xff)},
        {"<color=LightBlue>x</color>", Rgba(0xad, 0xd8, 0xe6, 0xff)},
        {"<color=nosuch>x</color>", 0xFFFFFFFFu},
        {"<color=#abcd>x</color>", Rgba(0xaa, 0xbb, 0xcc, 0xdd)},
    };
    for (const auto& c : cases) {
        const std::vector<RichTextTag> tags = Parse(c.text);
        ASSERT_EQ(tags.size(), 2u) << c.text;
        EXPECT_EQ(tags[0].flags, uint32_t(kTagColor)) << c.text;
        EXPECT_EQ(tags[0].format.color, c.color) << c.text;
    }
}

TEST(RichTextTest, SizesAreScaledAndKeptWithinTheLargestSize) {
    // The scale is applied before the limit: 20 * 1.5 gives 30, while 30 * 1e30 would overflow an
    // int if it were converted first. Negative and unreadable sizes become 0, and text after the
    // digits is ignored.
    const struct {
        const char* text;
        float scale;
        int size;
    } cases[] = {{"<size=20>x</size>", 1.0f, 20},  {"<size=20>x</size>", 1.5f, 30},
                 {"<size= 7 px>x</size>", 1.0f, 7}, {"<size=99999999999999>x</size>", 1.0f, kMaxFontPixelSize},
                 {"<size=-40>x</size>", 1.0f, 0},  {"<size=abc>x</size>", 1.0f, 0},
                 {"<size=30>x</size>", 1.0e30f, kMaxFontPixelSize}};
    for (const auto& c : cases) {
        const std::vector<RichTextTag> tags = Parse(c.text, c.scale);
        ASSERT_EQ(tags.size(), 2u) << c.text;
        EXPECT_EQ(tags[0].format.size, c.size) << c.text;
    }
}

TEST(RichTextTest, AQuadClosesItselfAndReadsItsAttributes) {
    const std::vector<RichTextTag> tags = Parse("a<quad material=1 size=20 x=0.1 y=0.2 width=0.5 height=0.5>b");
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].start, 1);
    // Position and extent set no flag of their own; only the material and the size do.
    EXPECT_EQ(tags[0].flags, uint32_t(kTagQuad | kTagMaterial | kTagSize));
    EXPECT_EQ(tags[0].format.material, 1);
    EXPECT_EQ(tags[0].format.size, 20);
    EXPECT_FLOAT_EQ(tags[0].format.x, 0.1f);
    EXPECT_FLOAT_EQ(tags[0].format.y, 0.2f);
    EXPECT_FLOAT_EQ(tags[0].format.width, 0.5f);
    EXPECT_FLOAT_EQ(tags[0].format.height, 0.5f);
    EXPECT_EQ(tags[1].start, 1);
    // The closing half takes up no text, so it shares the quad's start and has length 0.
    EXPECT_EQ(tags[1].length, 0);
    EXPECT_EQ(tags[1].flags, tags[0].flags | kTagClosing);
    // Numbers that are not finite keep the defaults; a quad cut off by the end ends with the text.
    const std::vector<RichTextTag> odd = Parse("<quad width=inf height=nan size=123456789");
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_FLOAT_EQ(odd[0].format.width, 1.0f);
    EXPECT_FLOAT_EQ(odd[0].format.height, 1.0f);
    EXPECT_EQ(odd[0].format.size, kMaxFontPixelSize);
    // The whole string has 41 units, so the unfinished tag reaches exactly to its end.
    EXPECT_EQ(odd[0].start + odd[0].length, 41);
}

TEST(RichTextTest, TheFormatStackFollowsTheTags) {
    std::vector<TextFormat> stack(1);
    const std::vector<RichTextTag> tags = Parse("<b><color=red><size=9>x</size></color></b>");
    ASSERT_EQ(tags.size(), 6u);
    // Each push starts from the format below it, which is why the top one holds bold, red and size
    // 9 together.
    for (size_t i = 0; i < 3; ++i) ApplyRichTextTag(stack, tags[i]);
    EXPECT_EQ(stack.back().style, kStyleBold);
    EXPECT_EQ(stack.back().color, Rgba(0xff, 0, 0, 0xff));
    EXPECT_EQ(stack.back().size, 9);
    for (size_t i = 3; i < 6; ++i) ApplyRichTextTag(stack, tags[i]);
    ASSERT_EQ(stack.size(), 1u);
    // A closing tag never takes the base format away.
    ApplyRichTextTag(stack, tags[5]);
    EXPECT_EQ(stack.size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
