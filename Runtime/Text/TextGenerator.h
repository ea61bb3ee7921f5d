// The native side of the scripts' text generator: lays a text out into a box with a pivot,
// optionally resizing a dynamic font to fit, and keeps vertices, characters and lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Text/TextFormatter.h"

class Font;

enum TextWrapMode { kWrapAndClip = 0, kOverflow = 1, kShrinkToFit = 2, kGrowToFit = 3, kBestFit = 4 };

struct UICharInfo {
    Vector2f cursorPosition;
    float width = 0.0f;
};

struct UILineInfo {
    int32_t startCharIndex = 0;
    int32_t height = 0;
};

class TextGenerator {
public:
    // A failed populate (no font, nothing fits) leaves the arrays of the last one and valid clear.
    void Populate(const std::string& text, Font* font, ColorRGBA32 color, int fontSize, int fontStyle, bool richText,
                  int wrapMode, int anchor, const Vector2f& extents, const Vector2f& pivot);

    // A script that hears of a font texture rebuild during a populate may dispose of the
    // generator; its owner marks it and frees it only once the outermost populate has returned.
    bool IsPopulating() const { return m_PopulateDepth > 0; }
    void MarkDisposed() { m_Disposed = true; }
    bool IsDisposed() const { return m_Disposed; }

    bool IsValid() const { return m_Valid; }
    const Vector2f& GetRectExtents() const { return m_RectExtents; }
    int GetVertexCount() const { return m_Valid ? m_VertexCount : 0; }
    const std::vector<TextVertex>& GetVertices() const { return m_Vertices; }
    const std::vector<UICharInfo>& GetCharacters() const { return m_Characters; }
    const std::vector<UILineInfo>& GetLines() const { return m_Lines; }

private:
    void Finish(const TextFormatter& formatter, std::vector<TextVertex>& vertices, int mode, int anchor, Vector2f box,
                const Vector2f& extents,
                const Vector2f& pivot);

    std::vector<TextVertex> m_Vertices;
    std::vector<UICharInfo> m_Characters;
    std::vector<UILineInfo> m_Lines;
    bool m_Valid = false;
    Vector2f m_RectExtents;
    int m_VertexCount = 0;
    int m_PopulateDepth = 0;
    bool m_Disposed = false;
};
