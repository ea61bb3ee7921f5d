// The managed text API: fonts and their glyph records, the text records of the text generator,
// and (through their own headers) the text mesh and the line renderer. Members forward to the text
// internal calls of the same name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/MeshClasses.h"
#include "Managed/OrvexEngine/TextMesh.h"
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
    void ctor(const ScriptRef<ScriptString>& name);
    static void Internal_CreateFont(const ScriptRef<Font>& self, const ScriptRef<ScriptString>& name);
    ScriptRef<Material> get_material();
    void set_material(const ScriptRef<Material>& value);
    bool HasCharacter(char16_t c);
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> get_fontNames();
    void set_fontNames(const ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>& value);
    ScriptRef<ScriptArrayOf<CharacterInfo>> get_characterInfo();
    void set_characterInfo(const ScriptRef<ScriptArrayOf<CharacterInfo>>& value);
    void RequestCharactersInTexture(const ScriptRef<ScriptString>& characters, int32_t size, FontStyle style);
    void RequestCharactersInTexture(const ScriptRef<ScriptString>& characters, int32_t size) {
        RequestCharactersInTexture(characters, size, FontStyle::Normal);
    }
    void RequestCharactersInTexture(const ScriptRef<ScriptString>& characters) {
        RequestCharactersInTexture(characters, 0, FontStyle::Normal);
    }
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int32_t size, FontStyle style);
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info, int32_t size) {
        return GetCharacterInfo(ch, info, size, FontStyle::Normal);
    }
    bool GetCharacterInfo(char16_t ch, CharacterInfo& info) { return GetCharacterInfo(ch, info, 0, FontStyle::Normal); }
    // Four vertices a character and four more.
    static int32_t MaxVertexCountForString(const ScriptRef<ScriptString>& text);
    bool get_dynamic();
    ScriptRef<FontTextureRebuildCallback> get_textureRebuildCallback() { return m_FontTextureRebuildCallback; }
    void set_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value) {
        m_FontTextureRebuildCallback = value;
    }
    // Under the font's monitor.
    void add_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value);
    void remove_textureRebuildCallback(const ScriptRef<FontTextureRebuildCallback>& value);
    // The engine's call after a rebuild of the font's texture.
    static void InvokeFontTextureRebuildCallback_Internal(const ScriptRef<Font>& font);
};

}  // namespace OrvexEngine
