// Styles without a device: the state a style shows, how it places an image and a text, and its
// measuring and cursor figures on DejaVu Sans 16 (the builtin "Arial.ttf" of the text world), also
// over a font that a rebuild handler destroys mid-layout.
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

enum { kNormal, kHover, kActive, kFocused, kOnNormal, kOnHover, kOnActive, kOnFocused };

GUIContent Text(const char* text) {
    GUIContent content;
    content.m_Text = UTF16String(text);
    return content;
}

int s_Rebuilds = 0;
// A handler that destroys the font it hears of, as a script may.
void DestroyRebuiltFont(Font& font) {
    ++s_Rebuilds;
    DestroyFont(&font);
}

class GUIStyleTest : public testing::Test {
protected:
    static void SetUpTestSuite() { StartTextWorld(); }
    void SetUp() override {
        state.BeginOnGUI(behaviour);
        texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        texture->Reset();
        texture->InitTexture(8, 4, kTexFormatRGBA32, 0, 1, 0);
    }
    void TearDown() override {
        state.EndOnGUI(nullptr);
        Object::DestroySingleObject(texture);
    }

    // Gives the states a background.
    void WithBackgrounds(std::initializer_list<int> states) {
        for (int index : states) style.m_States[index].m_Background = texture;
    }
    int Shown(bool hover, bool active, bool on, bool focus) {
        return int(&style.GetStyleState(state, hover, active, on, focus) - style.m_States);
    }

    ObjectGUIState behaviour;
    GUIState state;
    GUIStyle style;
    Texture2D* texture = nullptr;
};

TEST_F(GUIStyleTest, AStateWithoutABackgroundFallsBackToNormal) {
    EXPECT_EQ(Shown(true, true, false, true), kNormal);
    WithBackgrounds({kNormal, kActive});
    // Hover has no background: hovering shows normal, and a press needs hover to show active.
    EXPECT_EQ(Shown(true, false, false, false), kNormal);
    EXPECT_EQ(Shown(false, true, false, false), kNormal);
    EXPECT_EQ(Shown(true, true, false, false), kActive);
    // With only "on normal", an on style shows it in every state, and normal without it.
    style = GUIStyle();
    WithBackgrounds({kOnNormal});
    for (bool hover : {false, true})
        for (bool active : {false, true}) EXPECT_EQ(Shown(hover, active, true, hover), kOnNormal);
    style = GUIStyle();
    EXPECT_EQ(Shown(true, true, true, true), kNormal);
}

TEST_F(GUIStyleTest, KeyboardFocusShowsHoverWithoutAFocusedLookAndADisabledGUIShowsNormal) {
    WithBackgrounds({kNormal, kHover, kOnNormal, kOnHover, kOnFocused});
    EXPECT_EQ(Shown(false, false, false, true), kHover);
    EXPECT_EQ(Shown(false, false, true, true), kOnFocused);
    WithBackgrounds({kFocused});
    EXPECT_EQ(Shown(false, false, false, true), kFocused);
    state.enabled = false;
    EXPECT_EQ(Shown(true, true, false, true), kNormal);
    EXPECT_EQ(Shown(true, true, true, true), kOnNormal);
}

TEST_F(GUIStyleTest, ContentIsPlacedByAlignmentAndImagePosition) {
    const Rectf r(10, 20, 100, 40);
    const Vector2f image(16, 16), text(30, 12), none(0, 0);
    struct Case {
        int imagePosition, alignment;
        Rectf image, text;
        float width, height;
    };
    const Case cases[] = {
        // Image left of the text with a one-pixel gap, centred vertically on the taller one.
        {kImageLeft, 0, Rectf(10, 20, 16, 16), Rectf(27, 22, 30, 12), 46, 16},
        // Middle centre: floor(10 + (100 - 46) / 2 + 0.5), floor(20 + (40 - 16) / 2 + 0.5).
        {kImageLeft, 4, Rectf(37, 32, 16, 16), Rectf(54, 34, 30, 12), 46, 16},
        {kImageAbove, 2, Rectf(87, 20, 16, 16), Rectf(80, 36, 30, 12), 30, 28},
        {kImageOnly, 8, Rectf(94, 44, 16, 16), Rectf(), 16, 16},
        {kImageTextOnly, 6, Rectf(), Rectf(10, 48, 30, 12), 30, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image position " << c.imagePosition << ", alignment " << c.alignment);
        const ContentPlacement p = PlaceContent(r, image, text, c.imagePosition, c.alignment, none);
        EXPECT_EQ(p.image, c.image);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
    }
    // Too narrow for image and text: the image scales to nothing and is not placed.
    const ContentPlacement narrow = PlaceContent(Rectf(0, 0, 20, 40), image, text, kImageLeft, 0, none);
    EXPECT_EQ(narrow.image, Rectf());
    EXPECT_EQ(narrow.text, Rectf(0, 0, 30, 12));
    // The content offset moves the origin.
    EXPECT_EQ(PlaceContent(r, none, text, kImageTextOnly, 0, Vector2f(3.4f, -2.0f)).text, Rectf(13, 18, 30, 12));
}

TEST_F(GUIStyleTest, SizesComeFromTheTextThePaddingAndTheFixedSizes) {
    style.m_Padding = RectOffset{2, 3, 4, 5};
    Font* font = GetBuiltinDefaultFont();
    ASSERT_NE(font, nullptr);
    const float line = style.GetLineHeight();
    EXPECT_EQ(line, font->GetLineSpacing(0));
    EXPECT_GT(line, 15.0f);
    EXPECT_LT(line, 22.0f);
    // An empty content is one line high.
    EXPECT_EQ(style.CalcSize(state, GUIContent()), Vector2f(5.0f, line + 9.0f));
    const Vector2f hello = style.CalcSize(state, Text("Hello"));
    EXPECT_GT(hello.x, 5.0f + 30.0f);
    EXPECT_LT(hello.x, 5.0f + 50.0f);
    EXPECT_EQ(style.CalcSize(state, Text("Hello, Hello")).y, hello.y);
    EXPECT_GT(style.CalcSize(state, Text("Hello, Hello")).x, 2.0f * (hello.x - 5.0f));
    EXPECT_EQ(style.CalcHeight(state, Text("Hello"), 200.0f), hello.y);
    // A fixed width alone leaves the height measured; both fixed sizes are the answer.
    style.m_FixedWidth = 70.0f;
    EXPECT_EQ(style.CalcSize(state, Text("Hello")), Vector2f(70.0f, hello.y));
    style.m_FixedHeight = 11.0f;
    EXPECT_EQ(style.CalcSize(state, Text("Hello")), Vector2f(70.0f, 11.0f));
    EXPECT_EQ(style.CalcHeight(state, Text("Hello"), 200.0f), 11.0f);
}

TEST_F(GUIStyleTest, WrappedTextIsAsNarrowAs32PixelsAndGrowsInHeight) {
    style.m_Padding = RectOffset{2, 3, 0, 0};
    const GUIContent long_ = Text("The quick brown fox jumps over the lazy dog");
    float minWidth = 0, maxWidth = 0;
    style.CalcMinMaxWidth(long_, minWidth, maxWidth);
    EXPECT_EQ(minWidth, maxWidth);
    EXPECT_GT(maxWidth, 200.0f);
    style.m_WordWrap = true;
    float wrappedMin = 0, wrappedMax = 0;
    style.CalcMinMaxWidth(long_, wrappedMin, wrappedMax);
    EXPECT_EQ(wrappedMin, 32.0f + 5.0f);
    EXPECT_EQ(wrappedMax, maxWidth);
    const float oneLine = style.CalcHeight(state, long_, 1000.0f);
    const float wrapped = style.CalcHeight(state, long_, 120.0f);
    EXPECT_GE(wrapped, 3.0f * oneLine - 1.0f);
}

TEST_F(GUIStyleTest, CursorPositionsAndIndicesMatchAcrossTheText) {
    style.m_Padding = RectOffset{4, 4, 3, 3};
    const Rectf field(10, 20, 300, 30);
    const GUIContent hello = Text("Hello");
    const Vector2f start = style.GetCursorPixelPosition(state, field, hello, 0);
    EXPECT_EQ(start, Vector2f(14.0f, 23.0f));
    float previous = start.x;
    for (int i = 1; i <= 5; ++i) {
        const Vector2f p = style.GetCursorPixelPosition(state, field, hello, i);
        EXPECT_GT(p.x, previous);
        EXPECT_EQ(p.y, 23.0f);
        EXPECT_EQ(style.GetCursorStringIndex(state, field, hello, Vector2f(p.x + 0.5f, p.y + 4.0f)), i);
        previous = p.x;
    }
    // The end of the text is as wide as the measured text; later indices stay there.
    EXPECT_EQ(previous - start.x, style.CalcSize(state, hello).x - 8.0f);
    EXPECT_EQ(style.GetCursorPixelPosition(state, field, hello, 99), style.GetCursorPixelPosition(state, field, hello, 5));
    // Content and clip offsets shift the cursor.
    style.m_ContentOffset = Vector2f(2, 1);
    style.m_ClipOffset = Vector2f(-5, 0);
    EXPECT_EQ(style.GetCursorPixelPosition(state, field, hello, 0), Vector2f(11.0f, 24.0f));
    // Image only under word wrap lays out no text: the origin and index 0.
    style.m_WordWrap = true;
    style.m_ImagePosition = kImageOnly;
    EXPECT_EQ(style.GetCursorPixelPosition(state, field, hello, 3), Vector2f(0.0f, 0.0f));
    EXPECT_EQ(style.GetCursorStringIndex(state, field, hello, Vector2f(40, 30)), 0);
}

TEST_F(GUIStyleTest, MeasuringOverAFontARebuildDestroysMeasuresNoText) {
    // Large glyphs of many characters overflow the small font's texture, so the layout rebuilds it.
    const GUIContent many = Text("<size=48>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789</size>");
    struct Case {
        const char* measure;
        float (*value)(const GUIStyle& style, const GUIState& state, const GUIContent& content);
    };
    const Case cases[] = {
        {"size", [](const GUIStyle& s, const GUIState& g, const GUIContent& c) { return s.CalcSize(g, c).x; }},
        {"height", [](const GUIStyle& s, const GUIState& g, const GUIContent& c) { return s.CalcHeight(g, c, 2000.0f); }},
        {"widths",
         [](const GUIStyle& s, const GUIState&, const GUIContent& c) {
             float minWidth = -1.0f, maxWidth = -1.0f;
             s.CalcMinMaxWidth(c, minWidth, maxWidth);
             return maxWidth;
         }},
        {"cursor",
         [](const GUIStyle& s, const GUIState& g, const GUIContent& c) {
             return s.GetCursorPixelPosition(g, Rectf(0, 0, 2000, 2000), c, 10).x;
         }},
    };
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&DestroyRebuiltFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.measure);
        s_Rebuilds = 0;
        Font* font = MakeDynamicFont("DejaVuSans", 16);
        const int id = font->GetInstanceID();
        style.m_Font = font;
        EXPECT_EQ(c.value(style, state, many), 0.0f);
        EXPECT_EQ(s_Rebuilds, 1);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
    }
    SetFontTextureRebuiltCallback(installed);
}

}}  // namespace ::ORVEX_FILE_ID

// The colours a style draws with, as bytes: each channel rounded, clamped at the ends, and a
// channel of no number as 0 (a bare conversion of it has no defined result).
TEST(ColorToBytes, ChannelsAreRoundedClampedAndNoNumberGivesZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ColorToBytes(ColorRGBAf(0.5f, 1.0f, 0.0f, 0.2f)), ColorRGBA32(128, 255, 0, 51));
    EXPECT_EQ(ColorToBytes(ColorRGBAf(-1.0f, 2.0f, -inf, inf)), ColorRGBA32(0, 255, 0, 255));
    EXPECT_EQ(ColorToBytes(ColorRGBAf(nan, nan, nan, nan)), ColorRGBA32(0, 0, 0, 0));
}
