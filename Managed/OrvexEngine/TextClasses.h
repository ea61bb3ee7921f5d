// The managed text API: fonts and their glyph records, the text mesh, the line renderer and the
// canvas UI's text generator. Members forward to the text internal calls of the same name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/MeshClasses.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph as scripts see it; the engine's record without its last-used frame.
struct CharacterInfo {
    int32_t index;
    Rect uv;
    Rect vert;
    float width;
    int32_t size;
    FontStyle style;
    bool flipped;
};

// The canvas UI's text vertex, character and line records (the engine's layouts).
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth;
};
struct UILineInfo {
    int32_t startCharIdx;
    int32_t height;
};
static_assert(sizeof(CharacterInfo) == 52 && sizeof(UIVertex) == 24 && sizeof(UICharInfo) == 12 &&
              sizeof(UILineInfo) == 8);

// Called without arguments after the engine rebuilt a font's glyph texture.
class FontTextureRebuildCallback final : public System::MulticastDelegate {
    ORVEX_SCRIPT_CLASS(FontTextureRebuildCallback);
};

class Font final : public Object {
    ORVEX_SCRIPT_CLASS(Font);
public:
    ScriptRef<FontTextureRebuildCallback> m_FontTextureRebuildCallback;

    void ctor();
    ScriptRef<Material> get_material();
    void set_material(const ScriptRef<Material>& value);
    bool HasCharacter(char16_t c);
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> get_fontNames();
    void set_fontNames(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& value);
    ScriptRef<ScriptArrayOf<CharacterInfo>> get_characterInfo();
    void set_characterInfo(const ScriptRef<ScriptArrayOf<CharacterInfo>>& value);
    void RequestCharactersInTexture(const ScriptRef<ScriptString>& characters, int32_t size, FontStyle style);
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int32_t size, FontStyle style);
    bool get_dynamic();
    ScriptRef<FontTextureRebuildCallback> get_textureRebuildCallback() { return m_FontTextureRebuildCallback; }
    void set_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value) {
        m_FontTextureRebuildCallback = value;
    }
    // The engine's call after a rebuild of the font's texture.
    static void InvokeFontTextureRebuildCallback_Internal(const ScriptRef<Font>& font);
};

class TextMesh final : public Component {
    ORVEX_SCRIPT_CLASS(TextMesh);
public:
    void set_text(const ScriptRef<ScriptString>& value);
};

class LineRenderer final : public Renderer {
    ORVEX_SCRIPT_CLASS(LineRenderer);
public:
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);
    void SetVertexCount(int32_t count);
    void SetPosition(int32_t index, Vector3 position);
};

// Lays a text out into a box with a pivot; the native generator lives until disposal.
class TextGenerator final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TextGenerator);
public:
    void* m_Ptr;

    void ctor();
    void Finalize();
    void Dispose();
    // wrapMode and anchor are the engine's TextWrapMode and TextAnchor codes.
    void Populate(const ScriptRef<ScriptString>& text, const ScriptRef<Font>& font, Color color, int32_t fontSize,
                  FontStyle fontStyle, bool richText, int32_t wrapMode, int32_t anchor, Vector2 extents,
                  Vector2 pivot);
    Rect get_rectExtents();
    int32_t get_vertexCount();
    int32_t get_characterCount();
    int32_t get_lineCount();
    // Copies as many records as the array holds.
    void GetVertices(const ScriptRef<ScriptArrayOf<UIVertex>>& vertices);
    void GetCharacters(const ScriptRef<ScriptArrayOf<UICharInfo>>& characters);
    void GetLines(const ScriptRef<ScriptArrayOf<UILineInfo>>& lines);
};

}  // namespace OrvexEngine
