// Lays texts out for scripts through a native generator record it owns until disposal, keeping
// the last text and settings so that an unchanged request reuses the last result.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/TextGenerationSettings.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine {

class TextGenerator final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TextGenerator);
public:
    void* m_Ptr;
    ScriptRef<ScriptString> m_LastString;
    TextGenerationSettings m_LastSettings;
    bool m_HasGenerated;
    ScriptRef<System::List<UIVertex>> m_Verts;
    ScriptRef<System::List<UICharInfo>> m_Characters;
    ScriptRef<System::List<UILineInfo>> m_Lines;
    bool m_CachedVerts;
    bool m_CachedCharacters;
    bool m_CachedLines;

    void ctor();
    void ctor(int32_t initialCapacity);
    void Finalize() override;
    void Init();
    void Dispose();

    // False, changing nothing, when the text and settings equal the last ones.
    bool Populate(const ScriptRef<ScriptString>& text, const TextGenerationSettings& settings);
    bool PopulateUncached(const ScriptRef<ScriptString>& text, const TextGenerationSettings& settings);
    // A missing or non-dynamic font can take no size, style or resizing wrap mode: those become 0.
    TextGenerationSettings CheckedSettings(const TextGenerationSettings& settings);
    void Invalidate() { m_HasGenerated = false; }

    // Each filled at most once per population.
    ScriptRef<System::List<UIVertex>> get_vertexList();
    ScriptRef<System::List<UICharInfo>> get_characterList();
    ScriptRef<System::List<UILineInfo>> get_lineList();
    Vector2 get_extentsSize();

    Rect get_rectExtents();
    int32_t get_vertexCount();
    int32_t get_characterCount();
    int32_t get_lineCount();
    int32_t GetVerts(const ScriptRef<ScriptArrayOf<UIVertex>>& vertices);
    int32_t GetCharacters(const ScriptRef<ScriptArrayOf<UICharInfo>>& characters);
    int32_t GetLines(const ScriptRef<ScriptArrayOf<UILineInfo>>& lines);

private:
    bool Populate_Internal(const ScriptRef<ScriptString>& text, const ScriptRef<Font>& font, Color color,
                           int32_t fontSize, FontStyle style, bool richText, TextWrapMode wrapMode, TextAnchor anchor,
                           Vector2 extents, Vector2 pivot);
};

}  // namespace OrvexEngine
