#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/FontFaces.h"
#include "Runtime/Text/RichText.h"
#include "Runtime/Text/TextGenerator.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

std::vector<uint16_t> Units(const std::string& text) { return std::vector<uint16_t>(text.begin(), text.end()); }

bool Ensure(Font& font, const std::string& text, int size = 0, int style = 0) {
    const std::vector<uint16_t> units = Units(text);
    return font.EnsureCharactersInTexture(units.data(), int(units.size()), size, style, {});
}

const CharacterInfo* FindEntry(const Font& font, int code, int size = 0, int style = 0) {
    for (const CharacterInfo& info : font.GetCharacterRects())
        if (info.index == code && info.size == size && info.style == style) return &info;
    return nullptr;
}

// Coverage of a glyph's stored bitmap: the sum and the count of lit texels inside its uv rectangle.
struct Coverage {
    int64_t sum = 0;
    int lit = 0;
    int width = 0, height = 0;
};

Coverage CoverageOf(const Font& font, const CharacterInfo& info) {
    const Texture2D& texture = *font.GetTexture2D();
    const int w = texture.GetDataWidth(), h = texture.GetDataHeight();
    const int x0 = int(info.uv.x * float(w) + 0.5f);
    const int y1 = int(info.uv.y * float(h) + 0.5f);
    Coverage coverage;
    coverage.width = int(info.uv.width * float(w) + 0.5f);
    coverage.height = int(-info.uv.height * float(h) + 0.5f);
    const uint8_t* pixels = texture.GetRawImageData();
    for (int y = y1 - coverage.height; y < y1; ++y)
        for (int x = x0; x < x0 + coverage.width; ++x) {
            coverage.sum += pixels[y * w + x];
            coverage.lit += pixels[y * w + x] > 128;
        }
    return coverage;
}

int64_t TextureSum(const Font& font) {
    const Texture2D& texture = *font.GetTexture2D();
    int64_t sum = 0;
    for (int i = 0; i < texture.GetDataWidth() * texture.GetDataHeight(); ++i) sum += texture.GetRawImageData()[i];
    return sum;
}

int s_Rebuilds = 0;
void CountRebuild(Font&) { ++s_Rebuilds; }
// A handler that destroys the font it hears of, as a script may.
void DestroyRebuiltFont(Font& font) {
    ++s_Rebuilds;
    DestroyFont(&font);
}

// A handler that destroys whatever a test names, as a script may.
int s_DoomedID = 0;
void DestroyDoomedObject(Font&) {
    ++s_Rebuilds;
    if (Object* doomed = Object::IDToPointer(s_DoomedID)) DestroyObjectHighLevel(doomed, true);
}

// A handler that gives a text mesh new text, as a script may, once.
TextMesh* s_Retexted = nullptr;
void SetNewText(Font&) {
    ++s_Rebuilds;
    if (TextMesh* text = std::exchange(s_Retexted, nullptr)) text->SetText("OK");
}

const std::string kManyCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

class DynamicFontTest : public testing::Test {
protected:
    void SetUp() override {
        StartTextWorld();
        s_Rebuilds = 0;
        m_Installed = GetFontTextureRebuiltCallback();
        SetFontTextureRebuiltCallback(&CountRebuild);
    }
    void TearDown() override {
        SetFontTextureRebuiltCallback(m_Installed);
        for (Font* font : m_Fonts) DestroyFont(font);
    }
    Font& Make(const std::string& face, int size, int padding = 0, int spacing = 1) {
        m_Fonts.push_back(MakeDynamicFont(face, size, padding, spacing));
        return *m_Fonts.back();
    }
    std::vector<Font*> m_Fonts;
    FontTextureRebuiltCallback m_Installed = nullptr;
};

TEST_F(DynamicFontTest, ANewFontHasAnEmptyTextureSizedForItsFontSize) {
    Font& small = Make("DejaVuSans", 16);
    EXPECT_EQ(small.GetTextureWidth(), 256);
    EXPECT_EQ(small.GetTextureHeight(), 256);
    EXPECT_EQ(small.GetBlockSize(), 128);
    EXPECT_EQ(small.GetTexture2D()->GetDataWidth(), 256);
    EXPECT_EQ(small.GetTexture2D()->GetTextureFormat(), 1);
    EXPECT_EQ(TextureSum(small), 0);
    EXPECT_EQ(Make("DejaVuSans", 40).GetBlockSize(), 256);
    // The face's family comes first among the names.
    EXPECT_EQ(small.GetFontNames().front(), "DejaVu Sans");
}

TEST_F(DynamicFontTest, AGlyphIsRasterisedWithItsMetricsAndCoverage) {
    Font& font = Make("DejaVuSans", 32);
    ASSERT_TRUE(Ensure(font, "H"));
    EXPECT_TRUE(font.HasGlyph('H', 0, 0));
    const CharacterInfo* h = FindEntry(font, 'H');
    ASSERT_NE(h, nullptr);
    // DejaVu Sans: 'H' advances 0.75 em and stands about 0.73 em high from the baseline.
    EXPECT_NEAR(h->width, 24.0f, 1.0f);
    EXPECT_NEAR(-h->vert.height, 23.0f, 2.0f);
    EXPECT_NEAR(h->vert.y + font.GetAscent(), 23.0f, 2.0f);  // the top bearing
    const Coverage coverage = CoverageOf(font, *h);
    EXPECT_EQ(coverage.width, int(h->vert.width));
    // Two stems and a bar: a good part of the box is ink, and not all of it.
    EXPECT_GT(coverage.lit, coverage.width * coverage.height / 5);
    EXPECT_LT(coverage.lit, coverage.width * coverage.height * 4 / 5);
    EXPECT_EQ(TextureSum(font), coverage.sum);
}

TEST_F(DynamicFontTest, BlanksAndControlCodesTakeNoInk) {
    Font& font = Make("DejaVuSans", 16);
    ASSERT_TRUE(Ensure(font, std::string(" \t\x1f", 3)));
    const CharacterInfo* space = FindEntry(font, ' ');
    ASSERT_NE(space, nullptr);
    EXPECT_GT(space->width, 3.0f);
    EXPECT_EQ(FindEntry(font, '\t'), nullptr);
    EXPECT_EQ(FindEntry(font, 0x1f), nullptr);
    EXPECT_EQ(TextureSum(font), 0);
}

TEST_F(DynamicFontTest, PaddingAndSpacingShapeTheCell) {
    Font& font = Make("DejaVuSans", 16, 2, 1);
    ASSERT_TRUE(Ensure(font, "I"));
    const CharacterInfo* glyph = FindEntry(font, 'I');
    ASSERT_NE(glyph, nullptr);
    const Coverage padded = CoverageOf(font, *glyph);
    const GlyphBitmap bitmap = RenderGlyphBitmap(font, 'I', 0, 0);
    // The uv rectangle covers the bitmap and the padding, not the spacing.
    EXPECT_EQ(padded.width, bitmap.width + 4);
    EXPECT_EQ(padded.height, bitmap.rows + 4);
    EXPECT_FLOAT_EQ(glyph->vert.width, float(bitmap.width + 4));
    EXPECT_FLOAT_EQ(glyph->vert.x, bitmap.vert.x - 2.0f);
}

TEST_F(DynamicFontTest, AWideGlyphIsStoredTransposed) {
    Font& font = Make("DejaVuSans", 24);
    ASSERT_TRUE(Ensure(font, "-|"));
    const CharacterInfo* dash = FindEntry(font, '-');
    const CharacterInfo* bar = FindEntry(font, '|');
    ASSERT_TRUE(dash != nullptr && bar != nullptr);
    EXPECT_TRUE(dash->flipped);
    EXPECT_FALSE(bar->flipped);
    // The stored rectangle is as high as the glyph is wide.
    EXPECT_EQ(CoverageOf(font, *dash).height, int(dash->vert.width));
    EXPECT_GT(CoverageOf(font, *dash).lit, 0);
}

TEST_F(DynamicFontTest, BoldIsSynthesisedOnlyWhereTheFaceLacksIt) {
    // The device folder has no bold Mono face: bold is made by widening.
    Font& mono = Make("DejaVuSansMono", 32);
    const GlyphBitmap regular = RenderGlyphBitmap(mono, 'M', 0, 0);
    const GlyphBitmap widened = RenderGlyphBitmap(mono, 'M', 0, kStyleBold);
    EXPECT_GT(float(widened.width), float(regular.width) * 1.15f);
    // A bold-only font answers both styles with its own face, unwidened.
    Font& bold = Make("DejaVuSans-Bold", 32);
    EXPECT_EQ(RenderGlyphBitmap(bold, 'M', 0, kStyleBold).width, RenderGlyphBitmap(bold, 'M', 0, 0).width);
    ASSERT_TRUE(Ensure(bold, "M", 0, 0));
    EXPECT_TRUE(bold.HasGlyph('M', 0, 0));
}

TEST_F(DynamicFontTest, MissingCharactersComeFromTheDeviceFonts) {
    // "DejaVu Sans Bold" is no family: the name without " Bold" finds the device's bold face.
    Font& font = Make("DejaVuSans", 24);
    font.SetFontNames({"DejaVu Sans Bold"});
    FT_FaceRec_* face = FindFaceForCharacter(font.GetFaceTable(), font.GetFontNames(), font.GetFallbackFonts(), 0, 'A');
    ASSERT_NE(face, nullptr);
    EXPECT_NE(font.GetFaceTable().count({"DejaVu Sans", kStyleBold}), 0u);
    // A family no device font has gives none, then the default names find DejaVu Sans.
    font.SetFontNames({"No Such Family"});
    EXPECT_NE(FindFaceForCharacter(font.GetFaceTable(), font.GetFontNames(), font.GetFallbackFonts(), 0, 'A'), nullptr);
    EXPECT_EQ(font.GetFaceTable().count({"No Such Family", 0}), 0u);
}

TEST_F(DynamicFontTest, AFullTextureIsRefilledThenGrownAndTheRebuildAnnounced) {
    Font& font = Make("DejaVuSans", 16);
    const UTF16String cached(std::string("cached"));
    ASSERT_NE(GetTextMeshGenerator(cached, &font, TextMeshSettings()), nullptr);
    ASSERT_TRUE(Ensure(font, "ab"));
    EXPECT_EQ(s_Rebuilds, 0);
    const std::string& many = kManyCharacters;
    ASSERT_TRUE(Ensure(font, many, 48));
    EXPECT_EQ(s_Rebuilds, 1);
    EXPECT_GT(font.GetTextureWidth() * font.GetTextureHeight(), 256 * 256);
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
    for (char c : many) EXPECT_TRUE(font.HasGlyph(c, 48, 0)) << c;
    // The glyphs of this frame were put back.
    EXPECT_TRUE(font.HasGlyph('a', 0, 0));
    EXPECT_TRUE(font.HasGlyph('b', 0, 0));
    EXPECT_EQ(font.GetTexture2D()->GetDataWidth(), font.GetTextureWidth());
}

TEST_F(DynamicFontTest, NewNamesLayTheTextOutAgainOverTheClearedTexture) {
    Font& font = Make("DejaVuSans", 16);
    FlushTextMeshGenerators();
    GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
    auto* text = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
    text->SetFont(&font);
    text->SetText("ab");
    ASSERT_NE(GetTextMeshGenerator(UTF16String(std::string("cached")), &font, TextMeshSettings()), nullptr);
    const std::vector<std::string> names = {"DejaVu Sans", "Other"};
    font.SetFontNames(names);
    EXPECT_EQ(s_Rebuilds, 1);
    // The text mesh asked for its glyphs again; the cached layout of "cached" is gone.
    EXPECT_TRUE(font.HasGlyph('a', 0, 0));
    EXPECT_TRUE(font.HasGlyph('b', 0, 0));
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
    std::vector<Vector2f> uvs(text->GetMesh()->GetVertexCount());
    text->GetMesh()->GetUv(0, uvs.data());
    Rectf vert, uv;
    bool flipped = false;
    ASSERT_TRUE(font.GetGlyphRects('a', 0, 0, vert, uv, flipped));
    EXPECT_EQ(uvs[3], Vector2f(uv.x, uv.y));
    // A glyph asked for afterwards takes a place of its own, not the text mesh's.
    ASSERT_TRUE(Ensure(font, "x"));
    ASSERT_TRUE(font.GetGlyphRects('x', 0, 0, vert, uv, flipped));
    EXPECT_NE(uvs[3], Vector2f(uv.x, uv.y));
    font.SetFontNames(names);
    EXPECT_EQ(s_Rebuilds, 1);
    DestroyGameObject(object);
    FlushTextMeshGenerators();
}

TEST_F(DynamicFontTest, ALayoutWhoseRebuildDestroysTheFontStopsWithoutIt) {
    struct Case {
        const char* layout;
        void (*layOut)(Font& font);
    };
    const Case cases[] = {
        {"cached generator",
         [](Font& font) {
             TextMeshSettings settings;
             settings.fontSize = 48;
             const TextMeshGenerator* generator = GetTextMeshGenerator(UTF16String(kManyCharacters), &font, settings);
             ASSERT_NE(generator, nullptr);
             EXPECT_EQ(generator->GetMesh()->GetVertexCount(), 0);
         }},
        {"script generator",
         [](Font& font) {
             TextGenerator generator;
             generator.Populate(kManyCharacters, &font, ColorRGBA32(255, 255, 255, 255), 48, 0, false, 0, 0,
                                Vector2f(2000.0f, 2000.0f), Vector2f());
             EXPECT_FALSE(generator.IsValid());
         }},
        {"text mesh",
         [](Font& font) {
             GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
             auto* text = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
             text->SetFont(&font);
             text->SetFontSize(48);
             // The mesh keeps what the refresh inside the rebuild laid out; the outer layout stops.
             text->SetText(kManyCharacters);
             DestroyGameObject(object);
         }},
    };
    SetFontTextureRebuiltCallback(&DestroyRebuiltFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        s_Rebuilds = 0;
        FlushTextMeshGenerators();
        Font* font = MakeDynamicFont("DejaVuSans", 16);
        const int id = font->GetInstanceID();
        c.layOut(*font);
        EXPECT_EQ(s_Rebuilds, 1);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
    }
    FlushTextMeshGenerators();
}

// The font a script's log handler destroys when told of a line.
Font* s_DestroyedOnLog = nullptr;
void DestroyFontOnLog(const char*, const char*, int) { DestroyFont(std::exchange(s_DestroyedOnLog, nullptr)); }

// Glyphs too large for the largest texture log as it is cleared, and a script told of the line
// destroys the font: nothing is written into it after.
TEST_F(DynamicFontTest, AFontALogHandlerDestroysWhenItsGlyphsOverflowTheTextureIsLeft) {
    s_DestroyedOnLog = MakeDynamicFont("DejaVuSans", 16);
    Font& font = *s_DestroyedOnLog;
    // Printable Latin-1 at the largest size.
    std::vector<uint16_t> units;
    for (uint16_t code = 33; code < 256; ++code)
        if (code < 127 || code > 160) units.push_back(code);
    LogCapture log;
    SetScriptLogCallback(&DestroyFontOnLog, false);
    EXPECT_FALSE(font.EnsureCharactersInTexture(units.data(), int(units.size()), kMaxFontPixelSize, 0, {}));
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, nullptr);
}

TEST_F(DynamicFontTest, ATextMeshWhoseRebuildDestroysItOrItsMeshStopsWithoutThem) {
    struct Case {
        const char* doomed;
        int (*pick)(GameObject& object, TextMesh& text);
        bool textSurvives;
    };
    const Case cases[] = {
        {"game object", [](GameObject& object, TextMesh&) { return object.GetInstanceID(); }, false},
        {"text mesh", [](GameObject&, TextMesh& text) { return text.GetInstanceID(); }, false},
        {"its mesh", [](GameObject&, TextMesh& text) { return text.GetMesh()->GetInstanceID(); }, true},
    };
    SetFontTextureRebuiltCallback(&DestroyDoomedObject);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doomed);
        s_Rebuilds = 0;
        FlushTextMeshGenerators();
        // A new font each time, whose texture the large glyphs overflow.
        Font& font = Make("DejaVuSans", 16);
        GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
        const int objectID = object->GetInstanceID();
        auto* text = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
        text->SetFont(&font);
        text->SetFontSize(48);
        s_DoomedID = c.pick(*object, *text);
        text->SetText(kManyCharacters);
        EXPECT_EQ(s_Rebuilds, 1);
        EXPECT_EQ(Object::IDToPointer(s_DoomedID), nullptr);
        // A text mesh that lost only its mesh shows the text in a new one.
        if (c.textSurvives) {
            EXPECT_GT(text->GetMesh()->GetVertexCount(), 0);
        }
        DestroyGameObject(static_cast<GameObject*>(Object::IDToPointer(objectID)));
    }
    s_DoomedID = 0;
    FlushTextMeshGenerators();
}

// The text set inside the layout is the one shown: the layout of the text it replaced stops.
TEST_F(DynamicFontTest, ATextMeshGivenNewTextByItsRebuildShowsTheNewText) {
    SetFontTextureRebuiltCallback(&SetNewText);
    FlushTextMeshGenerators();
    Font& font = Make("DejaVuSans", 16);
    GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
    auto* text = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
    text->SetFont(&font);
    text->SetFontSize(48);
    s_Retexted = text;
    text->SetText(kManyCharacters);
    EXPECT_EQ(s_Rebuilds, 1);
    EXPECT_EQ(text->GetText(), "OK");
    // Four vertices a character.
    EXPECT_LT(text->GetMesh()->GetVertexCount(), 16);
    DestroyGameObject(object);
    FlushTextMeshGenerators();
}

TEST_F(DynamicFontTest, AFontLoadedAgainUnderItsIDLaysItsTextMeshesOutAgain) {
    Font* first = MakeDynamicFont("DejaVuSans", 16);
    const int id = first->GetInstanceID();
    FlushTextMeshGenerators();
    GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
    auto* text = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
    text->SetFont(first);
    text->SetText("ab");
    ASSERT_TRUE(first->HasGlyph('a', 0, 0));
    DestroyFont(first);
    m_Fonts.push_back(MakeDejaVuDynamicFont(id, "DejaVuSans", 16));
    Font& again = *m_Fonts.back();
    ASSERT_EQ(again.GetInstanceID(), id);
    // The text mesh asked the new font for its glyphs and draws them where it placed them.
    EXPECT_TRUE(again.HasGlyph('a', 0, 0));
    EXPECT_TRUE(again.HasGlyph('b', 0, 0));
    std::vector<Vector2f> uvs(text->GetMesh()->GetVertexCount());
    ASSERT_FALSE(uvs.empty());
    text->GetMesh()->GetUv(0, uvs.data());
    Rectf vert, uv;
    bool flipped = false;
    ASSERT_TRUE(again.GetGlyphRects('a', 0, 0, vert, uv, flipped));
    EXPECT_EQ(uvs[3], Vector2f(uv.x, uv.y));
    DestroyGameObject(object);
    FlushTextMeshGenerators();
}

TEST_F(DynamicFontTest, GlyphsLargerThanTheBlocksGrowTheBlocks) {
    // Without a font size the blocks start one pixel wide: no glyph fits one until they grow.
    Font& font = Make("DejaVuSans", 0);
    EXPECT_EQ(font.GetBlockSize(), 1);
    ASSERT_TRUE(Ensure(font, "AB", 32));
    EXPECT_TRUE(font.HasGlyph('A', 32, 0));
    EXPECT_TRUE(font.HasGlyph('B', 32, 0));
    EXPECT_EQ(font.GetBlockSize(), 128);
    EXPECT_EQ(s_Rebuilds, 1);
}

TEST_F(DynamicFontTest, SizesBeyondTheRasterisedRangeAreFoundWhereTheyArePlaced) {
    Font& font = Make("DejaVuSans", 16);
    Rectf vert, uv, expectedVert, expectedUv;
    bool flipped = false;
    // (requested, placed as)
    for (const auto& [size, placed] : {std::pair{600, kMaxFontPixelSize}, {INT_MAX, kMaxFontPixelSize}, {-5, 0}, {INT_MIN, 0}}) {
        ASSERT_TRUE(Ensure(font, "a", size));
        EXPECT_TRUE(font.HasGlyph('a', size, 0)) << size;
        ASSERT_TRUE(font.GetGlyphRects('a', size, 0, vert, uv, flipped)) << size;
        ASSERT_TRUE(font.GetGlyphRects('a', placed, 0, expectedVert, expectedUv, flipped));
        EXPECT_EQ(vert, expectedVert) << size;
        EXPECT_EQ(uv, expectedUv) << size;
        EXPECT_EQ(font.GetGlyphAdvance('a', size, 0), font.GetGlyphAdvance('a', placed, 0)) << size;
    }
}

TEST_F(DynamicFontTest, AGeneratorKeepsRoomForTheCharactersItLaysOutOnly) {
    Font& font = Make("DejaVuSans", 16);
    // Far more characters than one layout holds; shrink-to-fit lays the text out at each size.
    const std::string text(200000, 'a');
    TextGenerator generator;
    generator.Populate(text, &font, ColorRGBA32(255, 255, 255, 255), 16, 0, false, kShrinkToFit, 0,
                       Vector2f(1.0e6f, 1.0e6f), Vector2f());
    ASSERT_TRUE(generator.IsValid());
    EXPECT_EQ(generator.GetVertexCount(), 4 * (kMaxLaidOutCharacters + 1));
    EXPECT_LE(generator.GetVertices().capacity(), size_t(4 * (kMaxLaidOutCharacters + 1)));
}

TEST_F(DynamicFontTest, GrowthPastTheLimitFails) {
    Font& font = Make("DejaVuSans", 16);
    LogCapture log;
    // More glyphs at the largest size than the largest texture holds; markup sizes beyond the
    // largest size rasterise at the largest size.
    std::vector<uint16_t> units = Units("<size=100000>");
    for (uint16_t c = 0x21; c < 0x7f; ++c) units.push_back(c);
    for (uint16_t c = 0xc0; c <= 0xff; ++c) units.push_back(c);
    for (uint16_t c = 0x391; c <= 0x3c9; ++c) units.push_back(c);
    const std::vector<uint16_t> close = Units("</size>");
    units.insert(units.end(), close.begin(), close.end());
    std::vector<RichTextTag> tags;
    ParseRichTextTags(units.data(), int(units.size()), tags, 1.0f);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_FALSE(font.EnsureCharactersInTexture(units.data(), int(units.size()), 0, 0, tags));
    EXPECT_EQ(CountLogged(log, "Failed to generate dynamic font texture"), 1);
    EXPECT_EQ(font.GetTextureWidth(), 4096);
    EXPECT_EQ(font.GetTextureHeight(), 4096);
    for (const CharacterInfo& glyph : font.GetCharacterRects()) EXPECT_LE(-glyph.vert.height, 2.0f * kMaxFontPixelSize);
    // The next request starts over at the limit.
    EXPECT_TRUE(Ensure(font, "ok"));
    EXPECT_TRUE(font.HasGlyph('o', 0, 0));
}

}}  // namespace ::ORVEX_FILE_ID
