// The font asset: where each glyph lies in the glyph texture, how large it is drawn and how far
// the pen advances. A static font carries its glyph table; a dynamic font carries a font file
// and rasterises glyphs on demand into its texture (DynamicFontTexture.cpp, FontFaces.cpp).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"

class Material;
class Texture;
class Texture2D;
struct FT_FaceRec_;
struct RichTextTag;

// Style bits of a glyph request.
enum FontStyle { kStyleNormal = 0, kStyleBold = 1, kStyleItalic = 2, kStyleBoldAndItalic = 3 };

// m_ConvertCase of a dynamic font.
constexpr int kDynamicFont = -2;
// Largest pixel size any request rasterises at: bigger sizes from markup or data would make
// bitmaps far beyond any glyph texture.
constexpr int kMaxFontPixelSize = 500;

// One glyph.
struct CharacterInfo {
    int32_t index = -1;  // -1 marks an empty slot
    Rectf uv;            // texture coordinates; the height may be negative
    Rectf vert;          // quad relative to the pen, pixels, y up, negative height
    float width = 0.0f;  // advance
    int32_t size = 0;    // 0 is the font's own size
    int32_t style = 0;
    int32_t lastUsedFrame = 0;
    bool flipped = false;  // stored transposed in the texture

    static const char* GetTypeString() { return "CharacterInfo"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// Kerning between two character codes.
struct KerningPair {
    std::pair<uint16_t, uint16_t> codes;
    float amount = 0.0f;
};

// One opened FreeType face; a face opened from memory shares the bytes it reads.
struct FontFaceEntry {
    FT_FaceRec_* face = nullptr;
    int libraryGeneration = 0;
    std::shared_ptr<std::vector<uint8_t>> memory;
};
using FontFaceTable = std::map<std::pair<std::string, int>, FontFaceEntry>;

class Font : public NamedObject {
public:
    explicit Font(MemoryLabel label);
    ~Font() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassFont; }

    // Glyph queries; each normalises size and style first.
    int CharacterToIndex(int code) const;
    bool HasGlyph(int code, int size, int style);
    bool GetGlyphRects(int code, int size, int style, Rectf& vert, Rectf& uv, bool& flipped);
    float GetGlyphAdvance(int code, int size, int style);
    float GetLineSpacing(int size) const;
    bool HasCharacter(int code);
    void SetFontNames(const std::vector<std::string>& names);
    void RebuildGlyphLookup();
    void AddGlyphEntry(const Rectf& uv, const Rectf& vert, float advance, int code, bool flipped, int size, int style);

    // Dynamic fonts: makes every character of the text (units of 16 bits, with its markup) a
    // glyph of the texture; false only when the texture could not be made.
    bool EnsureCharactersInTexture(const uint16_t* characters, int count, int size, int style,
                                   const std::vector<RichTextTag>& tags);
    // Forgets every glyph and recreates the texture empty; false when it cannot.
    bool ClearDynamicTexture();

    bool IsDynamic() const { return m_ConvertCase == kDynamicFont; }
    int GetFontSize() const { return m_FontSize; }
    float GetAscent() const { return m_Ascent; }
    float GetRawLineSpacing() const { return m_LineSpacing; }
    float GetPixelScale() const { return m_PixelScale; }
    int GetAsciiStartOffset() const { return m_AsciiStartOffset; }
    int GetConvertCase() const { return m_ConvertCase; }
    int GetCharacterPadding() const { return m_CharacterPadding; }
    int GetCharacterSpacing() const { return m_CharacterSpacing; }
    unsigned GetDefaultStyle() const { return m_DefaultStyle; }
    int GetFontRenderingMode() const { return m_FontRenderingMode; }
    const std::vector<KerningPair>& GetKerningValues() const { return m_KerningValues; }
    const std::vector<std::string>& GetFontNames() const { return m_FontNames; }
    const std::vector<PPtr<Font>>& GetFallbackFonts() const { return m_FallbackFonts; }
    const std::vector<CharacterInfo>& GetCharacterRects() const { return m_CharacterRects; }
    const std::vector<uint8_t>& GetFontData() const { return m_FontData; }
    FontFaceTable& GetFaceTable() { return m_Faces; }
    PPtr<Material> GetMaterial() const { return m_DefaultMaterial; }
    PPtr<Texture> GetTexture() const { return m_Texture; }
    // The glyph texture when it is a Texture2D, else null.
    Texture2D* GetTexture2D() const;
    int GetTextureWidth() const { return m_TexWidth; }
    int GetTextureHeight() const { return m_TexHeight; }
    int GetBlockSize() const { return m_BlockSize; }

    // What the data builder and tests set before FinishLoad.
    void SetMaterial(PPtr<Material> material) { m_DefaultMaterial = material; }
    void SetTexture(PPtr<Texture> texture) { m_Texture = texture; }
    void SetFontData(std::vector<uint8_t> data) { m_FontData = std::move(data); }
    void SetFontSize(int size) { m_FontSize = size; }
    void SetAscent(float ascent) { m_Ascent = ascent; }
    void SetConvertCase(int convertCase) { m_ConvertCase = convertCase; }
    void SetAsciiStartOffset(int offset) { m_AsciiStartOffset = offset; }
    void SetKerning(float kerning) { m_Kerning = kerning; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    void SetPixelScale(float scale) { m_PixelScale = scale; }
    void SetCharacterSpacing(int spacing) { m_CharacterSpacing = spacing; }
    void SetCharacterPadding(int padding) { m_CharacterPadding = padding; }
    void SetDefaultStyle(unsigned style) { m_DefaultStyle = style; }
    void SetFontRenderingMode(int mode) { m_FontRenderingMode = mode; }
    void SetKerningValues(std::vector<KerningPair> values) { m_KerningValues = std::move(values); }
    void SetFallbackFonts(std::vector<PPtr<Font>> fonts) { m_FallbackFonts = std::move(fonts); }
    void SetFontNamesForLoad(std::vector<std::string> names) { m_FontNames = std::move(names); }
    // Replaces the glyph table and rebuilds the lookup.
    void SetCharacterRects(std::vector<CharacterInfo> rects);

    static void RegisterClass();
    // Start and stop the font engine; the scripts hear of texture rebuilds in between.
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Font)

private:
    struct PackPosition {
        int x;
        int y;
        bool operator<(const PackPosition& other) const;
    };
    struct PackRect {
        int x, y, width, height;
    };
    // The characters of a request after an overflow: the request plus this frame's glyphs.
    struct RetryList {
        std::vector<uint16_t> characters;
        std::vector<int> sizes;
        std::vector<int> styles;
    };

    // Normalises a query's size and style; logs the override message for a static font, and is
    // false when a script told of it destroyed the font.
    bool NormalizeSizeAndStyle(int& size, int& style) const;
    CharacterInfo* FindGlyph(int code, int size, int style, bool* direct = nullptr);
    void IndexGlyphEntry(int position);
    // Out-of-range values of a corrupt file are clamped and reported.
    void ValidateLoadedValues();
    void CloseFaces();

    bool PackGlyph(int code, int size, int style);
    bool FindFreePosition(int width, int height, PackPosition& out);
    bool IsAreaFree(const PackRect& rect) const;
    void ResetPacking();
    void GrowDynamicTexture(int largestSize);
    // The largest block side that clearing and growing the texture can give.
    int LargestReachableBlock(int largestSize) const;
    RetryList CollectFrameCharacters(const uint16_t* characters, int count) const;
    // One pass over the characters; false on an overflow of the texture.
    bool PlaceCharacters(const uint16_t* characters, int count, int size, int style,
                         const std::vector<RichTextTag>& tags, const RetryList* retry, int& largestSize,
                         bool& added);
    void WriteGlyphPixels(Texture2D& texture, const uint8_t* pixels, int x, int y, int width, int height);
    void AnnounceTextureRebuild();

    std::vector<KerningPair> m_KerningValues;
    float m_Kerning = 1.0f;
    float m_LineSpacing = 0.1f;
    int m_CharacterSpacing = 1;
    int m_CharacterPadding = 0;
    int m_AsciiStartOffset = 0;
    int m_FontSize = 0;
    int m_ConvertCase = 0;
    PPtr<Material> m_DefaultMaterial;
    PPtr<Texture> m_Texture;
    float m_PixelScale = 0.1f;
    std::vector<CharacterInfo> m_CharacterRects;
    // Positions in m_CharacterRects: the direct table by index 0-255 (own size, normal style,
    // -1 for none), the others sorted by index, size and style.
    std::vector<int32_t> m_DirectGlyphs;
    std::vector<int32_t> m_SizedGlyphs;
    std::vector<uint8_t> m_FontData;
    std::vector<std::string> m_FontNames;
    std::vector<PPtr<Font>> m_FallbackFonts;
    int m_TexWidth = 256;
    int m_TexHeight = 256;
    int m_BlockSize = 1;
    int m_BlockIndex = 0;
    // The side of the largest glyph cell that no block could take since the texture was last
    // cleared; 0 when every refusal was for want of room.
    int m_RefusedCellSide = 0;
    std::set<PackPosition> m_FreePositions;
    std::vector<PackRect> m_PlacedRects;
    std::set<PackPosition>::iterator m_ScanPosition;
    unsigned m_DefaultStyle = 0;
    float m_Ascent = 0.0f;
    int m_FontRenderingMode = 0;
    FontFaceTable m_Faces;
};

// The builtin "Arial.ttf" font of the resources, looked up until found, then kept.
Font* GetBuiltinDefaultFont();

// The scripting bridge's call of the font's script method after a rebuild of its texture; the
// font asks only when it has a script object.
using FontTextureRebuiltCallback = void (*)(Font& font);
void SetFontTextureRebuiltCallback(FontTextureRebuiltCallback callback);
FontTextureRebuiltCallback GetFontTextureRebuiltCallback();
// The installed callback: calls the script method of a font that scripts already hold.
void InvokeFontTextureRebuildScript(Font& font);
