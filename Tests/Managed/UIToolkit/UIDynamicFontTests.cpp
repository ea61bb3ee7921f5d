// A UI font over the engine's dynamic DejaVu Sans: it asks the engine for the characters it
// measures, turns the glyphs the engine stored turned, and makes its labels take it again when
// the engine rebuilds the glyph texture.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIWidgetGeometry.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Text/Font.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using UIToolkit::UIFont;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// A glyph the engine holds; a request at the font's own size is stored as size 0.
const CharacterInfo* FindGlyph(const ::Font& font, int code) {
    for (const CharacterInfo& info : font.GetCharacterRects())
        if (info.index == code) return &info;
    return nullptr;
}

class UIDynamicFontTest : public UIToolkitTests::UIToolkitTest {
protected:
    static ::Font& EngineFont(const ScriptRef<UIFont>& font) { return *ScriptingObjectToObject<::Font>(font->get_dynamicFont().Get()); }
    // A label of the font showing the text on a panel of its own, drawn once.
    ScriptRef<UIToolkit::UILabel> LabelOnAPanel(const ScriptRef<UIFont>& font, const char* text) {
        ScriptRef<OrvexEngine::GameObject> panel = MakeObject("Panel");
        panel->AddComponent<UIToolkit::UIPanel>();
        ScriptRef<UIToolkit::UILabel> label = MakeObject("Label", panel)->AddComponent<UIToolkit::UILabel>();
        label->set_font(font);
        label->set_text(Text(text));
        RunFrame();
        return label;
    }
};

// Measuring asks for the characters at the font's size; "HH" is twice "H" wide, a line high.
TEST_F(UIDynamicFontTest, MeasuringRequestsTheCharactersAtTheFontsSize) {
    ScriptRef<UIFont> font = MakeDynamicFont(20);
    EXPECT_TRUE(font->get_isDynamic());
    EXPECT_EQ(font->get_size(), 20);
    const Vector2 one = font->CalculatePrintedSize(Text("H"), false, UIFont::SymbolStyle::None);
    const Vector2 two = font->CalculatePrintedSize(Text("HH"), false, UIFont::SymbolStyle::None);
    ASSERT_NE(FindGlyph(EngineFont(font), 'H'), nullptr);
    EXPECT_GT(one.x, 0);
    EXPECT_NEAR(two.x, one.x * 2 + float(font->get_spacingX()) / 20, 1e-4f);
    EXPECT_FLOAT_EQ(one.y, two.y);
}

// The engine stores a glyph wider than high turned, so its corners take their texture
// coordinates turned back: the top right corner of a dash reads the stored glyph's bottom left.
TEST_F(UIDynamicFontTest, GlyphsStoredTurnedPrintTurnedBack) {
    ScriptRef<UIFont> font = MakeDynamicFont(20);
    auto verts = New<UIFont::Vertices>();
    auto uvs = New<UIFont::TexCoords>();
    auto cols = New<UIFont::VertexColors>();
    font->Print(Text("-|"), OrvexEngine::Color32(255, 255, 255, 255), verts, uvs, cols, false, UIFont::SymbolStyle::None,
                UIFont::Alignment::Left, 0, false);
    ASSERT_EQ(uvs->size, 8);
    struct Case { char code; bool turned; int first; };
    for (const Case c : {Case{'-', true, 0}, Case{'|', false, 4}}) {
        SCOPED_TRACE(c.code);
        const CharacterInfo* glyph = FindGlyph(EngineFont(font), c.code);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->flipped, c.turned);
        const Vector2 topRight = (*uvs->buffer)[c.first];
        const Rectf& uv = glyph->uv;
        EXPECT_EQ(topRight, c.turned ? Vector2(uv.x, uv.y + uv.height) : Vector2(uv.x + uv.width, uv.y));
    }
}

// Big glyphs overflow the engine's texture, which is rebuilt larger; the font's labels take
// the font again and process their text anew.
TEST_F(UIDynamicFontTest, ARebuiltTextureMakesTheLabelsTakeTheFontAgain) {
    ScriptRef<UIFont> font = MakeDynamicFont(128);
    ScriptRef<UIToolkit::UILabel> label = LabelOnAPanel(font, "Hi");
    ASSERT_FALSE(label->get_hasChanged());
    const int widthBefore = EngineFont(font).GetTexture2D()->GetDataWidth();
    font->CalculatePrintedSize(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), false,
                               UIFont::SymbolStyle::None);
    EXPECT_NE(EngineFont(font).GetTexture2D()->GetDataWidth(), widthBefore);
    EXPECT_TRUE(label->get_hasChanged());
}


// A label's fill that rebuilds the glyph texture makes every label of the font register with
// its panel again, at the end of its list: in that same late update the quad that followed the
// label still moves, and the label filled before the rebuild is filled again from the new
// texture.
TEST_F(UIDynamicFontTest, ATextureRebuiltByAFillLeavesNoWidgetOfThePanelBehind) {
    ScriptRef<UIFont> font = MakeDynamicFont(128);
    ScriptRef<OrvexEngine::GameObject> panelObject = MakeObject("Panel");
    ScriptRef<UIToolkit::UIPanel> panel = panelObject->AddComponent<UIToolkit::UIPanel>();
    const auto addLabel = [&](const char* name, const char* text) {
        ScriptRef<UIToolkit::UILabel> label = MakeObject(name, panelObject)->AddComponent<UIToolkit::UILabel>();
        label->set_font(font);
        label->set_text(Text(text));
        return label;
    };
    ScriptRef<OrvexEngine::Material> quads = MakeUIMaterial("Quads");
    ScriptRef<UIToolkit::UILabel> earlier = addLabel("Earlier", "Ho");
    AddQuad(panelObject, quads, 0, OrvexEngine::Vector3(-30, 0, 0), OrvexEngine::Vector3(10, 10, 1));
    ScriptRef<UIToolkit::UILabel> growing = addLabel("Growing", "Hi");
    ScriptRef<UIToolkitTests::UITestQuad> quad = AddQuad(panelObject, quads, 0, OrvexEngine::Vector3(0, 0, 0), OrvexEngine::Vector3(10, 10, 1));
    RunFrame();
    RunFrame();
    ASSERT_EQ((*panel->get_widgets())[0], ScriptRef<UIToolkit::UIWidget>(earlier));
    const int widthBefore = EngineFont(font).GetTexture2D()->GetDataWidth();
    const int32_t fillsBefore = quad->fills;

    growing->set_text(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"));
    quad->get_transform()->set_localPosition(OrvexEngine::Vector3(30, 0, 0));
    RunFrame();
    ASSERT_NE(EngineFont(font).GetTexture2D()->GetDataWidth(), widthBefore);
    EXPECT_EQ(quad->fills, fillsBefore + 1);
    EXPECT_FALSE(earlier->get_hasChanged());
    EXPECT_FALSE(growing->get_hasChanged());
    EXPECT_EQ(panel->get_widgets()->size, 4);
    // Both labels hold the glyphs of the texture as it is now.
    for (const ScriptRef<UIToolkit::UILabel>& label : {earlier, growing}) {
        SCOPED_TRACE(label->get_name()->ToUtf8());
        auto verts = New<UIFont::Vertices>();
        auto uvs = New<UIFont::TexCoords>();
        auto cols = New<UIFont::VertexColors>();
        font->Print(label->get_text(), OrvexEngine::Color32(255, 255, 255, 255), verts, uvs, cols, false,
                    UIFont::SymbolStyle::None, UIFont::Alignment::Left, 0, false);
        UIToolkit::UIList<Vector2>& drawn = *label->get_geometry()->uvs;
        ASSERT_EQ(drawn.size, uvs->size);
        for (int32_t i = 0; i < drawn.size; ++i) EXPECT_EQ(drawn[i], (*uvs)[i]) << i;
    }
}

// A dynamic font that a bitmap font replaces answers queries, its engine font among them, from
// the bitmap font, which has none: the relation test compared the engine fonts' names, and the
// change notice of any other dynamic font threw on such a label's font.
TEST_F(UIDynamicFontTest, ADynamicFontReplacedByABitmapFontIsRelatedByItsReplacement) {
    ScriptRef<UIFont> replaced = MakeDynamicFont(20);
    ScriptRef<UIFont> bitmap = MakeBitmapFont();
    replaced->set_replacement(bitmap);
    ScriptRef<UIFont> other = MakeDynamicFont(24);
    ScriptRef<UIToolkit::UILabel> label = LabelOnAPanel(replaced, "Hi");

    EXPECT_FALSE(UIFont::IsRelated(replaced, other));
    EXPECT_FALSE(UIFont::IsRelated(other, replaced));
    EXPECT_TRUE(UIFont::IsRelated(replaced, bitmap));
    other->MarkAsChanged();
    EXPECT_FALSE(label->get_hasChanged());
    bitmap->MarkAsChanged();
    EXPECT_TRUE(label->get_hasChanged());
}

// A font given a material of its own shows its engine font's glyph texture in it; an engine font
// without a material (saved without one, or its material destroyed) leaves the material as it is,
// where the font's material, and so every print and label of the font, threw.
TEST_F(UIDynamicFontTest, AnOwnMaterialStaysWhenTheEngineFontHasNone) {
    ScriptRef<UIFont> font = MakeDynamicFont(20);
    ScriptRef<OrvexEngine::Material> own = MakeUIMaterial("Own");
    font->set_material(own);
    EXPECT_EQ(font->get_material().Get(), own.Get());
    EXPECT_TRUE(UIToolkit::IsAlive(own->get_mainTexture()));
    font->get_dynamicFont()->set_material(nullptr);
    EXPECT_EQ(font->get_material().Get(), own.Get());
    ScriptRef<UIToolkit::UILabel> label = LabelOnAPanel(font, "Hi");
    EXPECT_EQ(label->get_geometry()->verts->size, 8);
}

}}  // namespace ::ORVEX_FILE_ID
