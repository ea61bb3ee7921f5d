// Lays a text out into quads: four vertices per character (tags, blanks, tabs and line breaks
// get empty quads), triangle indices per material, a cursor position and an advance per
// character and one record per line. Wrapping, a height limit, line alignment, tab stops,
// kerning and rich-text markup are handled here. x grows to the right and y downward.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Text/RichText.h"
#include "Runtime/Text/UTF16String.h"

class Font;

// 24 bytes: position, colour, texture coordinate.
struct TextVertex {
    Vector3f position;
    ColorRGBA32 color;
    Vector2f uv;
};
static_assert(sizeof(TextVertex) == 24, "text vertices are 24 bytes");

constexpr int kMaxTextMaterials = 8;
// The most characters one layout holds, so that vertex indices fit 16 bits.
constexpr int kMaxLaidOutCharacters = 16382;

struct TextLayoutSettings {
    ColorRGBA32 color{255, 255, 255, 255};
    int fontSize = 0;  // 0 is the font's own size
    float wrapWidth = 0.0f;  // 0 or less: no wrapping
    float maxHeight = 0.0f;
    bool richText = false;
    int style = 0;
    float lineSpacing = 1.0f;
    int alignment = 0;  // 0 left, 1 centre, 2 right
    int tabSize = 4;
    bool pixelCorrect = false;
    float scale = 1.0f;
};

class TextFormatter {
public:
    // `vertices` is the caller's and is resized by Prepare.
    TextFormatter(const UTF16String& text, Font& font, const TextLayoutSettings& settings,
                  std::vector<TextVertex>& vertices);

    // Parses the markup, makes the glyphs available and sizes the arrays; whether the first line
    // fits the height.
    bool Prepare();
    // Lays every character out; false when the text did not fit the height or the font is gone.
    bool Format();
    bool PrepareAndFormat(bool requireFit);
    Rectf GetBounds() const;

    int GetVertexCount() const { return 4 * m_WrittenCharacters; }
    int GetMaterialCount() const { return m_MaterialCount; }
    const std::vector<uint16_t>& GetIndices(int material) const { return m_Indices[material]; }
    const std::vector<Vector2f>& GetCursorPositions() const { return m_CursorPositions; }
    const std::vector<float>& GetAdvances() const { return m_Advances; }
    const std::vector<int>& GetLineStarts() const { return m_LineStarts; }
    const std::vector<float>& GetLineHeights() const { return m_LineHeights; }
    int GetMaxCharacters() const { return m_MaxChars; }
    float GetLineHeight() const { return m_LineHeight; }
    int GetPixelSize() const { return m_PixelSize; }
    // A script that heard of the font's texture rebuild may have destroyed the font while Prepare
    // asked for its glyphs; the layout then stops there and its results stay empty.
    bool FontDestroyed() const { return m_FontWatch.Gone(); }

private:
    float Round(float value) const;
    const TextFormat& Top() const { return m_FormatStack.back(); }
    void WriteEmptyQuad(int charIndex);
    // Moves the quads (and cursor positions) of characters first..last.
    void MoveRun(int first, int last, float dx, float dy, bool cursors);
    void AlignRun(int first, int last, float width);
    float FirstLineExtra(float height) const;
    void ApplyTags();
    void WriteImageQuad(const RichTextTag& tag);
    bool GlyphStep(uint16_t c);
    void SpaceStep();
    void TabStep();
    bool LineStep();

    UTF16String m_Text;
    Font& m_Font;
    ObjectDestroyWatch m_FontWatch;
    TextLayoutSettings m_Settings;
    std::vector<TextVertex>& m_Vertices;
    std::vector<RichTextTag> m_Tags;
    std::vector<uint16_t> m_Indices[kMaxTextMaterials];
    std::vector<TextFormat> m_FormatStack;
    std::vector<float> m_CharHeights;
    std::vector<Vector2f> m_CursorPositions;
    std::vector<int> m_LineStarts;
    std::vector<float> m_LineHeights;
    std::vector<float> m_Advances;

    int m_PixelSize = 0;
    bool m_FirstLine = true;
    size_t m_TagIndex = 0;
    int m_CharIndex = 0;
    int m_PreviousChar = -1;
    int m_WordStart = 0, m_LineStart = 0, m_SpaceStart = 0;
    int m_MaxChars = 0;
    int m_MaterialCount = 1;
    int m_WrittenCharacters = 0;
    float m_FirstLineExtra = 0, m_LineHeight = 0, m_LineWidth = 0, m_WordWidth = 0;
    float m_SpaceStartX = 0, m_WordStartX = 0, m_SpaceWidth = 0, m_MaxLineWidth = 0;
    float m_PenX = 0, m_PenY = 0, m_PenZ = 0;
    float m_BaseLineHeight = 0;
};
