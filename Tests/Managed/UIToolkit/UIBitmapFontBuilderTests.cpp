// The data builder's bitmap UI fonts: DejaVu rasterised with its kerning pairs, on a texture of
// its own and as an atlas sprite, measured and printed by the toolkit's font.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/UIToolkit/BMFontData.h"
#include "Managed/UIToolkit/BMGlyph.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tools/DataBuilder/UIBitmapFonts.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UIFont;

// Adds to the atlas fixture a way to get materials as the font builder takes them, while the
// assertions work on the script-side font.
class UIBitmapFontBuilderTest : public UIToolkitTests::UIAtlasTest {
protected:
    // The scripting wrapper is resolved to the runtime material behind it, because the builder
    // takes that type. It is registered for cleanup before it is handed out, so a test that stops
    // early at an ASSERT needs no release code of its own.
    Material& MakeMaterial(const char* name) {
        ScriptRef<OrvexEngine::Material> material = MakeUIMaterial(name);
        Material& engine = *ScriptingObjectToObject<Material>(material.Get());
        KeepForCleanup(engine);
        return engine;
    }
};

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

TEST_F(UIBitmapFontBuilderTest, AFontOfItsOwnTextureHoldsThePrintableCharactersWithKerning) {
    ScriptRef<UIFont> font = MakeObject("Font")->AddComponent<UIFont>();
    ASSERT_TRUE(MakeUIBitmapFont(*m_Built, *font, MakeMaterial("FontMaterial"), "DejaVuSans.ttf", 16));
    ScriptRef<UIToolkit::BMFontData> data = font->get_fontData();
    // Both ends of the printable range count: codes 32 to 126 make 95 glyphs, the space included.
    EXPECT_EQ(data->get_glyphCount(), 126 - 32 + 1);
    EXPECT_GT(font->get_size(), 16);
    ASSERT_TRUE(font->get_texture());
    EXPECT_EQ(font->get_texture()->get_width(), data->get_texWidth());
    EXPECT_EQ(font->get_texture()->get_height(), data->get_texHeight());
    // DejaVu pulls V toward a preceding A.
    EXPECT_LT(data->GetGlyph('V')->GetKerning('A'), 0);
    // A space has nothing to draw but still moves the pen, so its width is zero and its advance is
    // not.
    EXPECT_EQ(data->GetGlyph(' ')->width, 0);
    EXPECT_GT(data->GetGlyph(' ')->advance, 0);
    // Starts at 33 because the space at 32 would fail the width check. A glyph's far edge may
    // equal the texture's size, since x plus width is one past its last column.
    for (int32_t c = 33; c <= 126; ++c) {
        ScriptRef<UIToolkit::BMGlyph> glyph = data->GetGlyph(c);
        ASSERT_TRUE(glyph);
        EXPECT_GT(glyph->width, 0) << char(c);
        EXPECT_LE(glyph->x + glyph->width, data->get_texWidth());
        EXPECT_LE(glyph->y + glyph->height, data->get_texHeight());
    }

    // Sizes come out relative to the line height: one line is 1 high, so an x above 1 means the
    // word is wider than the line is tall.
    const OrvexEngine::Vector2 size = font->CalculatePrintedSize(Text("Hello"), false, UIFont::SymbolStyle::None);
    EXPECT_GT(size.x, 1.0f);
    EXPECT_FLOAT_EQ(size.y, 1.0f);
    auto verts = New<UIFont::Vertices>();
    auto uvs = New<UIFont::TexCoords>();
    auto cols = New<UIFont::VertexColors>();
    font->Print(Text("Hi there"), OrvexEngine::Color32(255, 255, 255, 255), verts, uvs, cols, false,
                UIFont::SymbolStyle::None, UIFont::Alignment::Left, 0, false);
    // The text has eight characters, but the space emits no quad: seven glyphs of four vertices
    // give 28.
    EXPECT_EQ(verts->size, 7 * 4);
    for (int32_t i = 0; i < uvs->size; ++i) {
        EXPECT_GE((*uvs)[i].x, 0.0f);
        EXPECT_LE((*uvs)[i].x, 1.0f);
        EXPECT_GE((*uvs)[i].y, 0.0f);
        EXPECT_LE((*uvs)[i].y, 1.0f);
    }
}

TEST_F(UIBitmapFontBuilderTest, AnAtlasFontMapsItsGlyphsIntoTheSprite) {
    ScriptRef<UIToolkit::UIAtlas> atlas = MakeAtlas("FontAtlas");
    ScriptRef<UIFont> font = MakeObject("AtlasFont")->AddComponent<UIFont>();
    ASSERT_TRUE(MakeUIBitmapAtlasFont(*m_Built, *font, *atlas, MakeMaterial("AtlasMaterial"), "DejaVuSans.ttf", 12, "Font"));
    // Compares the wrapped objects themselves: the font must share the atlas's material, not hold
    // an equal one.
    EXPECT_EQ(font->get_material().Get(), atlas->get_material().Get());
    // Measured when the rectangle is asked for first after a change.
    const OrvexEngine::Rect uv = font->get_uvRect();
    ASSERT_TRUE(font->get_sprite());
    const float texHeight = static_cast<float>(atlas->get_texture()->get_height());
    // The sprite spans the sheet's full width, so the horizontal range is exactly 0 to 1.
    EXPECT_FLOAT_EQ(uv.x, 0.0f);
    EXPECT_FLOAT_EQ(uv.width, 1.0f);
    // The sprite lies below the sheet's transparent margin, so its top is under the sheet's.
    EXPECT_LT(uv.y + uv.height, 1.0f);
    // Scaling the normalised height by the sheet's height gives pixels again. A 48-pixel sprite on
    // a 64-pixel sheet, for instance, would have a uv height of 0.75, and 0.75 * 64 = 48.
    EXPECT_FLOAT_EQ(uv.height * texHeight, static_cast<float>(font->get_fontData()->get_texHeight()));
}

TEST_F(UIBitmapFontBuilderTest, AMissingFaceIsLoggedAndLeavesNoGlyphs) {
    ScriptRef<UIFont> font = MakeObject("Font")->AddComponent<UIFont>();
    // The capture has to exist before the build call, or the message would be missed. The count
    // below also fails if the one missing face is reported twice.
    OrvexTest::LogCapture log;
    EXPECT_FALSE(MakeUIBitmapFont(*m_Built, *font, MakeMaterial("Missing"), "NoSuchFace.ttf", 16));
    EXPECT_FALSE(font->get_isValid());
    EXPECT_EQ(log.Get().size(), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
