// The toolkit's font: measures, wraps and prints text with colour codes and symbols, from bitmap
// font data (on a texture of its own or an atlas sprite) or through an engine dynamic font.
// Positions are in units of the font size, y upward from the first line's top. A font with a
// replacement answers every query and print through it, so labels switch fonts together.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIList.h"

namespace OrvexEngine { class Material; class Texture; class Texture2D; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class BMFontData;
class BMGlyph;
class BMSymbolEntry;
class UIAtlas;
class UIAtlasSprite;

class UIFont final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIFont);
public:
    enum class Alignment : int32_t { Left = 0, Center = 1, Right = 2 };
    // None matches no symbols; Uncolored draws them white with the text alpha; Colored in the
    // text colour.
    enum class SymbolStyle : int32_t { None = 0, Uncolored = 1, Colored = 2 };
    using Symbols = System::List<ScriptRef<BMSymbolEntry>>;
    using Colors = System::List<OrvexEngine::Color>;
    using Vertices = UIList<OrvexEngine::Vector3>;
    using TexCoords = UIList<OrvexEngine::Vector2>;
    using VertexColors = UIList<OrvexEngine::Color32>;

    ScriptRef<BMFontData> get_fontData();
    int32_t get_texWidth();
    int32_t get_texHeight();
    bool get_hasSymbols();
    ScriptRef<Symbols> get_symbols();
    ScriptRef<UIAtlas> get_atlas();
    void set_atlas(const ScriptRef<UIAtlas>& value);
    ScriptRef<OrvexEngine::Material> get_material();
    void set_material(const ScriptRef<OrvexEngine::Material>& value);
    float get_pixelSize();
    // Kept within 0.25..4.
    void set_pixelSize(float value);
    bool get_premultipliedAlpha();
    ScriptRef<OrvexEngine::Texture2D> get_texture();
    // Measured from the atlas sprite once per change.
    OrvexEngine::Rect get_uvRect();
    // Only while the font has no atlas sprite.
    void set_uvRect(OrvexEngine::Rect value);
    ScriptRef<ScriptString> get_spriteName();
    void set_spriteName(const ScriptRef<ScriptString>& value);
    int32_t get_spacingX();
    void set_spacingX(int32_t value);
    int32_t get_spacingY();
    void set_spacingY(int32_t value);
    // Not forwarded: a dynamic font, or font data holding glyphs.
    bool get_isValid();
    int32_t get_size();
    // One font pixel in printed units; a font of no size prints in whole pixels.
    static float PixelUnit(int32_t size) { return size > 0 ? 1.0f / static_cast<float>(size) : 1.0f; }
    ScriptRef<UIAtlasSprite> get_sprite();
    ScriptRef<UIFont> get_replacement() { return mReplacement; }
    // Refuses a replacement whose chain leads back to this font.
    void set_replacement(const ScriptRef<UIFont>& value);
    // Not forwarded.
    bool get_isDynamic();
    ScriptRef<OrvexEngine::Font> get_dynamicFont();
    void set_dynamicFont(const ScriptRef<OrvexEngine::Font>& value);
    int32_t get_dynamicFontSize();
    // Kept within 4..128.
    void set_dynamicFontSize(int32_t value);
    OrvexEngine::FontStyle get_dynamicFontStyle();
    void set_dynamicFontStyle(OrvexEngine::FontStyle value);
    ScriptRef<OrvexEngine::Texture> get_dynamicTexture();

    OrvexEngine::Vector2 CalculatePrintedSize(const ScriptRef<ScriptString>& text, bool encoding, SymbolStyle symbolStyle);
    // The longest tail of the text that fits into the width.
    ScriptRef<ScriptString> GetEndOfLineThatFits(const ScriptRef<ScriptString>& text, float maxWidth, bool encoding,
                                                 SymbolStyle symbolStyle);
    // Breaks after spaces, inside a word too long for a line; 0 lines is no limit.
    ScriptRef<ScriptString> WrapText(const ScriptRef<ScriptString>& text, float maxWidth, int32_t maxLineCount,
                                     bool encoding, SymbolStyle symbolStyle);
    ScriptRef<ScriptString> WrapText(const ScriptRef<ScriptString>& text, float maxWidth, int32_t maxLineCount,
                                     bool encoding);
    ScriptRef<ScriptString> WrapText(const ScriptRef<ScriptString>& text, float maxWidth, int32_t maxLineCount);
    // Appends four vertices, texture coordinates and colours per visible glyph or symbol.
    void Print(const ScriptRef<ScriptString>& text, OrvexEngine::Color32 color, const ScriptRef<Vertices>& verts,
               const ScriptRef<TexCoords>& uvs, const ScriptRef<VertexColors>& cols, bool encoding,
               SymbolStyle symbolStyle, Alignment alignment, int32_t lineWidth, bool premultiply);

    // Drops cached measurements and makes every label using this font take it again.
    void MarkAsChanged();
    // Whether this font or its replacement chain is the font.
    bool References(const ScriptRef<UIFont>& font);
    static bool IsRelated(const ScriptRef<UIFont>& a, const ScriptRef<UIFont>& b);

    void AddSymbol(const ScriptRef<ScriptString>& sequence, const ScriptRef<ScriptString>& spriteName);
    void RemoveSymbol(const ScriptRef<ScriptString>& sequence);
    void RenameSymbol(const ScriptRef<ScriptString>& before, const ScriptRef<ScriptString>& after);
    bool UsesSprite(const ScriptRef<ScriptString>& name);

private:
    ScriptRef<OrvexEngine::Material> mMat;
    ScriptRef<BMFontData> mFont;
    ScriptRef<UIAtlas> mAtlas;
    ScriptRef<UIFont> mReplacement;
    ScriptRef<Symbols> mSymbols;
    ScriptRef<OrvexEngine::Font> mDynamicFont;
    ScriptRef<UIAtlasSprite> mSprite;
    ScriptRef<Colors> mColors;
    OrvexEngine::Rect mUVRect;
    int32_t mSpacingX;
    int32_t mSpacingY;
    float mPixelSize;
    int32_t mDynamicFontSize;
    OrvexEngine::FontStyle mDynamicFontStyle;
    float mDynamicFontOffset;
    int32_t mPMA;
    bool mSpriteSet;

    void ctor();
    // The replacement when one is live, else none.
    ScriptRef<UIFont> Forward();
    void TrimToSprite();
    bool RecalculateDynamicOffset();
    // Requests the text's characters of a dynamic font, with the rebuild handler in place meanwhile.
    void RequestCharacters(const ScriptRef<ScriptString>& text);
    void OnFontTextureRebuilt();
    bool MatchesSymbols(bool encoding, SymbolStyle symbolStyle);
    // The first entry in list order whose sequence stands at the index and whose sprite resolves.
    ScriptRef<BMSymbolEntry> MatchSymbol(const ScriptRef<ScriptString>& text, int32_t index);
    ScriptRef<BMSymbolEntry> GetSymbol(const ScriptRef<ScriptString>& sequence, bool createIfMissing);
    // Moves the vertices from the index right by the line's padding, in pixels of the line width.
    void Align(const ScriptRef<Vertices>& verts, int32_t indexOffset, Alignment alignment, int32_t x, int32_t lineWidth);
};

}  // namespace UIToolkit
