/*
 * Exercises the shared cache of text mesh generators and then the script-side TextGenerator. The
 * cache tests ask for generators through Request and check when two requests get the same one,
 * when it expires, and how it places its text and cursors. The cache outlives a single test, so
 * the fixture empties it on both sides of each one. The last three tests mostly bypass it and call
 * Populate on generators of their own, comparing results across the overflow, resizing and
 * wrapping modes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Text/TextGenerator.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr const char* kOverride = "Font size and style overrides are only supported for dynamic fonts.";

class TextMeshGeneratorTest : public testing::Test {
protected:
    void SetUp() override {
        m_Font = MakeStaticFont();
        // Generators left over from earlier tests would upset the exact counts checked below.
        FlushTextMeshGenerators();
    }
    // The cached generators were made with m_Font, so they are flushed while it still exists.
    void TearDown() override {
        FlushTextMeshGenerators();
        DestroyFont(m_Font);
    }
    TextMeshGenerator* Request(const std::string& text, const TextMeshSettings& settings = TextMeshSettings()) {
        return GetTextMeshGenerator(UTF16String(text), m_Font, settings);
    }
    Font* m_Font = nullptr;
};

// Both generators are made at frame 0. "same" is used again at frame 3, so at frame 6 its age is 3
// and it stays, while "other" has reached 6 and goes. At frame 9 "same" is 6 frames old as well
// and the cache ends up empty.
TEST_F(TextMeshGeneratorTest, RequestsShareAGeneratorUntilItExpires) {
    TextMeshGenerator* first = Request("same");
    EXPECT_EQ(Request("same"), first);
    EXPECT_NE(Request("other"), first);
    EXPECT_EQ(GetTextMeshGeneratorCount(), 2u);
    AdvanceTextFrames(3);
    EXPECT_EQ(Request("same"), first);  // used again: stamped with this frame
    AdvanceTextFrames(3);
    ExpireTextMeshGenerators();
    // "other" was never used after its making and is gone; "same" was used 3 frames ago.
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
    AdvanceTextFrames(3);
    ExpireTextMeshGenerators();
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
}

// The generator is stored with the size it really uses, 0. That is why a later request for 12 and
// one without any size both find it, and why the repeated request for 12 logs nothing more.
TEST_F(TextMeshGeneratorTest, OverridesOnAStaticFontWarnOnceAndAreDropped) {
    LogCapture log;
    TextMeshSettings twelve;
    twelve.fontSize = 12;
    TextMeshGenerator* generator = Request("sized", twelve);
    EXPECT_EQ(CountLogged(log, kOverride), 1);
    EXPECT_EQ(generator->GetSettings().fontSize, 0);
    EXPECT_EQ(Request("sized", twelve), generator);
    EXPECT_EQ(Request("sized"), generator);
    EXPECT_EQ(CountLogged(log, kOverride), 1);
}

// The font a script's log handler destroys when told of a line.
Font* s_DestroyedOnLog = nullptr;
void DestroyFontOnLog(const char*, const char*, int) { DestroyFont(std::exchange(s_DestroyedOnLog, nullptr)); }

// A script told of the override's line destroys the font: no generator is made of it.
TEST_F(TextMeshGeneratorTest, AFontALogHandlerDestroysOnTheOverridesLineMakesNoGenerator) {
    // The font is handed over to the handler's pointer and m_Font becomes null, so TearDown does
    // not destroy it a second time. The request below calls GetTextMeshGenerator directly because
    // Request would pass m_Font.
    s_DestroyedOnLog = std::exchange(m_Font, nullptr);
    TextMeshSettings twelve;
    twelve.fontSize = 12;
    LogCapture log;
    SetScriptLogCallback(&DestroyFontOnLog, false);
    EXPECT_EQ(GetTextMeshGenerator(UTF16String(std::string("sized")), s_DestroyedOnLog, twelve), nullptr);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, nullptr);
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
}

// Alignment 3 is resolved from the anchor's column: 5 % 3 is 2, the right-hand one. The lines
// therefore end at x = 0, and the longer one, 40 wide, starts at -40.
TEST_F(TextMeshGeneratorTest, AutomaticAlignmentFollowsTheAnchorColumn) {
    TextMeshSettings settings;
    settings.alignment = 3;
    settings.anchor = 5;
    TextMeshGenerator* generator = Request("ab\nabcd", settings);
    EXPECT_EQ(generator->GetSettings().alignment, 2);
    EXPECT_EQ(generator->GetTextRect(), Rectf(-40.0f, 0.0f, 40.0f, 32.0f));
    // The mesh's bounds hold the origin and the text's rectangle.
    const AABB& bounds = generator->GetMesh()->GetBounds();
    // The extent is half the size: the 40 by 32 rectangle has its centre at (-20, 16) and reaches
    // 20 and 16 from there.
    EXPECT_EQ(bounds.m_Center, Vector3f(-20.0f, 16.0f, 0.0f));
    EXPECT_EQ(bounds.m_Extent, Vector3f(20.0f, 16.0f, 0.0f));
    // Anchor 9 matches whatever anchor a generator has.
    settings.anchor = 9;
    // The alignment differs too, 0 against the generator's resolved 2, and the request still
    // returns the same generator.
    settings.alignment = 0;
    EXPECT_EQ(Request("ab\nabcd", settings), generator);
}

// Anchors 0 to 8 run row by row, with anchor % 3 as the column and anchor / 3 as the row.
// Vertically the 16-high line is fitted in: the middle is 20 + (100 - 16) / 2 = 62 and the bottom
// 20 + 84 = 104. Horizontally the offset is the rectangle's left edge, middle or right edge,
// without the text's width, since alignment already places lines around zero.
TEST_F(TextMeshGeneratorTest, TheAnchorPlacesTheTextInARectangle) {
    const struct {
        int anchor;
        Vector2f offset;
    } cases[] = {{0, {10, 20}}, {1, {60, 20}}, {2, {110, 20}}, {4, {60, 62}}, {8, {110, 104}}, {9, {0, 0}}};
    for (const auto& c : cases) {
        TextMeshSettings settings;
        settings.anchor = c.anchor;
        TextMeshGenerator* generator = Request("x", settings);
        // For anchor 9 the table's offset is not used: the text starts at the rectangle's own
        // corner.
        EXPECT_EQ(generator->GetTextOffset(Rectf(10, 20, 100, 100)), c.anchor == 9 ? Vector2f(10, 20) : c.offset)
            << c.anchor;
    }
}

// The break is index 3, so d is 4, e is 5 and the end of the text is 6. Indices out of range are
// clamped: -3 gives the start and 99 the end, at (20, 16).
TEST_F(TextMeshGeneratorTest, CursorsMapToIndicesAndBack) {
    TextMeshGenerator* generator = Request("abc\nde");
    const Rectf rect(0, 0, 100, 100);
    EXPECT_EQ(generator->GetCursorPosition(rect, 1), Vector2f(10, 0));
    EXPECT_EQ(generator->GetCursorPosition(rect, 5), Vector2f(10, 16));
    EXPECT_EQ(generator->GetCursorPosition(rect, -3), Vector2f(0, 0));
    EXPECT_EQ(generator->GetCursorPosition(rect, 99), Vector2f(20, 16));
    EXPECT_EQ(generator->GetCursorIndexAtPosition(rect, Vector2f(12, 8)), 1);
    EXPECT_EQ(generator->GetCursorIndexAtPosition(rect, Vector2f(17, 8)), 2);
    EXPECT_EQ(generator->GetCursorIndexAtPosition(rect, Vector2f(9, 20)), 5);
}

TEST_F(TextMeshGeneratorTest, TheScriptGeneratorSizesItselfToItsMode) {
    TextGenerator generator;
    generator.Populate("ab", m_Font, ColorRGBA32(255, 255, 255, 255), 0, 0, false, kOverflow, 0, Vector2f(5, 5),
                       Vector2f(0, 1));
    ASSERT_TRUE(generator.IsValid());
    // In overflow mode the requested 5 by 5 box does not limit the text, and the extents are its
    // own: two advances of 10 and one line of 16. The third character entry is the end of the
    // text.
    EXPECT_EQ(generator.GetRectExtents(), Vector2f(20.0f, 16.0f));
    EXPECT_EQ(generator.GetCharacters().size(), 3u);
    EXPECT_EQ(generator.GetLines().size(), 1u);
    EXPECT_EQ(generator.GetLines()[0].height, 16);

    Font* dynamic = MakeDynamicFont("DejaVuSans", 16);
    // No size makes a line fit into a height of 0.5, so shrinking fails and the generator becomes
    // invalid.
    generator.Populate("ab", dynamic, ColorRGBA32(), 16, 0, false, kShrinkToFit, 0, Vector2f(100, 0.5f),
                       Vector2f(0, 1));
    EXPECT_FALSE(generator.IsValid());
    EXPECT_EQ(generator.GetCharacters().size(), 3u);  // the last populate's arrays stay
    // Growing stops at the largest size even when everything keeps fitting.
    generator.Populate("", dynamic, ColorRGBA32(), 16, 0, false, kGrowToFit, 0, Vector2f(1e9f, 1e9f), Vector2f(0, 1));
    EXPECT_TRUE(generator.IsValid());
    generator.Populate("ab", dynamic, ColorRGBA32(), 16, 0, false, kBestFit, 4, Vector2f(200, 40),
                       Vector2f(0.5f, 0.5f));
    EXPECT_TRUE(generator.IsValid());
    DestroyFont(dynamic);
}

// The same text is populated from INT_MAX and from kMaxFontPixelSize, and both must end at the
// same line height and cursor positions. Any other starting point for the huge size could show up
// as a different fitted size.
TEST_F(TextMeshGeneratorTest, AResizingModeFromAHugeSizeStartsAtTheLargestSize) {
    Font* dynamic = MakeDynamicFont("DejaVuSans", 16);
    for (int mode : {kShrinkToFit, kBestFit}) {
        TextGenerator huge, largest;
        huge.Populate("abc", dynamic, ColorRGBA32(), INT_MAX, 0, false, mode, 0, Vector2f(40, 20), Vector2f(0, 1));
        largest.Populate("abc", dynamic, ColorRGBA32(), kMaxFontPixelSize, 0, false, mode, 0, Vector2f(40, 20),
                         Vector2f(0, 1));
        ASSERT_TRUE(huge.IsValid()) << mode;
        ASSERT_TRUE(largest.IsValid()) << mode;
        ASSERT_EQ(huge.GetLines().size(), largest.GetLines().size());
        EXPECT_EQ(huge.GetLines()[0].height, largest.GetLines()[0].height);
        // The sizes must match before the loop, which indexes both arrays by one counter.
        ASSERT_EQ(huge.GetCharacters().size(), largest.GetCharacters().size());
        for (size_t i = 0; i < huge.GetCharacters().size(); ++i)
            EXPECT_EQ(huge.GetCharacters()[i].cursorPosition, largest.GetCharacters()[i].cursorPosition) << i;
    }
    DestroyFont(dynamic);
}

// Centring a 16-high line in a box of 10 would put it at (10 - 16) / 2 = -3, above the box; the
// expected y is 0. Horizontally the glyph's advance of 10 is centred in 100, so it starts at 45.
TEST_F(TextMeshGeneratorTest, ALineTallerThanTheBoxIsPlacedAtTheTop) {
    TextGenerator generator;
    generator.Populate("x", m_Font, ColorRGBA32(), 0, 0, false, kWrapAndClip, 4, Vector2f(100, 10), Vector2f(0, 1));
    ASSERT_TRUE(generator.IsValid());
    // Upper centre: the line is at the top of the box, centred on its middle.
    EXPECT_EQ(generator.GetCharacters()[0].cursorPosition, Vector2f(45.0f, 0.0f));
}

}}  // namespace ::ORVEX_FILE_ID
