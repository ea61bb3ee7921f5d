// One laid-out text of the engine's own text drawers (text meshes, screen text, the immediate
// GUI): its mesh, its rectangle and its cursor positions. Made and kept by the generator cache
// (TextMeshCache.h); a caller uses a generator only within the frame it obtained it.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Text/TextFormatter.h"
#include "Runtime/Text/UTF16String.h"

class Font;
class Mesh;
struct ChannelBindingSet;

// What a request names besides its text and font.
struct TextMeshSettings {
    int anchor = 0;     // TextAnchor 0-8; 9 matches any anchor and alignment
    int alignment = 0;  // 0 left, 1 centre, 2 right, 3 from the anchor's column
    float wrapWidth = 0.0f;
    float tabSize = 4.0f;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool pixelCorrect = false;
    ColorRGBA32 color{255, 255, 255, 255};
    int fontSize = 0;
    int fontStyle = 0;
};

class TextMeshGenerator {
public:
    TextMeshGenerator(const UTF16String& text, Font& font, const TextMeshSettings& settings);
    ~TextMeshGenerator();
    TextMeshGenerator(const TextMeshGenerator&) = delete;
    TextMeshGenerator& operator=(const TextMeshGenerator&) = delete;

    // Lays the text out again into the generator's mesh.
    void Generate();
    bool Matches(const UTF16String& text, int fontID, const TextMeshSettings& settings) const;

    // Where the text goes in a rectangle for the generator's anchor.
    Vector2f GetTextOffset(const Rectf& rect) const;
    Vector2f GetCursorPosition(const Rectf& rect, int index) const;
    int GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const;
    // Draws the mesh at once through the device's dynamic vertex buffer.
    void DrawNow(const ChannelBindingSet& channels);

    Mesh* GetMesh() const;
    const Rectf& GetTextRect() const { return m_TextRect; }
    const TextMeshSettings& GetSettings() const { return m_Settings; }
    int GetFontID() const { return m_FontID; }
    const std::vector<Vector2f>& GetCursorPositions() const { return m_CursorPositions; }
    int GetLastUsedFrame() const { return m_LastUsedFrame; }
    void SetLastUsedFrame(int frame) { m_LastUsedFrame = frame; }

private:
    TextMeshSettings m_Settings;
    int m_FontID = 0;
    Rectf m_TextRect;
    UTF16String m_Text;
    int m_MeshID = 0;
    std::vector<Vector2f> m_CursorPositions;
    // What DrawNow hands to the device, in the mesh's order.
    std::vector<TextVertex> m_Vertices;
    std::vector<uint16_t> m_Indices;
    int m_LastUsedFrame = 0;
};

// The frame count the generator cache stamps and expires by (the time manager's).
int GetTextFrameCount();
