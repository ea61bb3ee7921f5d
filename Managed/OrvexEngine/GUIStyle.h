// The managed handle of a native GUI style. A style made here owns its record and frees it in its
// finaliser; the state and offset wrappers it hands out point into that record and keep it.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {

class Font;
class GUIContent;
class GUIStyleState;
class RectOffset;

class GUIStyle final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GUIStyle);
public:
    void* m_Ptr;
    ScriptRef<GUIStyleState> m_Normal, m_Hover, m_Active, m_Focused, m_OnNormal, m_OnHover, m_OnActive, m_OnFocused;
    ScriptRef<RectOffset> m_Border, m_Padding, m_Margin, m_Overflow;
    ScriptRef<Font> m_FontInternal;
    // Whether a control with the keyboard focus shows it.
    static inline bool s_KeyboardFocusShown = true;

    // A new native value with its defaults.
    void ctor();
    // An independent copy of the other's record.
    void ctor(const ScriptRef<GUIStyle>& other);
    void Finalize() override;

    ScriptRef<GUIStyleState> get_normal();
    ScriptRef<RectOffset> get_margin();
    void set_margin(const ScriptRef<RectOffset>& value);
    ScriptRef<RectOffset> get_padding();
    ScriptRef<ScriptString> get_name();
    void set_name(const ScriptRef<ScriptString>& value);
    int32_t get_imagePosition();
    void set_alignment(int32_t value);
    bool get_wordWrap();
    void set_wordWrap(bool value);
    Vector2 get_contentOffset();
    void set_contentOffset(Vector2 value);
    void set_Internal_clipOffset(Vector2 value);
    float get_fixedWidth();
    float get_fixedHeight();
    void set_fixedHeight(float value);
    bool get_stretchWidth();
    void set_stretchWidth(bool value);
    bool get_stretchHeight();
    void set_stretchHeight(bool value);
    void set_fontStyle(int32_t value);
    // Rounded to whole pixels.
    float get_lineHeight();

    void Draw(Rect position, bool isHover, bool isActive, bool on, bool hasKeyboardFocus);
    void Draw(Rect position, const ScriptRef<GUIContent>& content, bool isHover, bool isActive, bool on, bool hasKeyboardFocus);
    void Draw(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID);
    void Draw(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID, bool on);
    // On repaint only; the cursor flashes by the current skin's settings.
    void DrawCursor(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID, int32_t character);
    void DrawWithTextSelection(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID, int32_t firstSelectedCharacter,
                               int32_t lastSelectedCharacter, bool drawSelectionAsComposition);
    void DrawWithTextSelection(Rect position, const ScriptRef<GUIContent>& content, int32_t controlID, int32_t firstSelectedCharacter,
                               int32_t lastSelectedCharacter);
    Vector2 GetCursorPixelPosition(Rect position, const ScriptRef<GUIContent>& content, int32_t cursorStringIndex);
    int32_t GetCursorStringIndex(Rect position, const ScriptRef<GUIContent>& content, Vector2 cursorPixelPosition);
    Vector2 CalcSize(const ScriptRef<GUIContent>& content);
    float CalcHeight(const ScriptRef<GUIContent>& content, float width);
    void CalcMinMaxWidth(const ScriptRef<GUIContent>& content, float& minWidth, float& maxWidth);
    bool get_widthAffectsHeight();

    // The one empty style, compared by identity.
    static ScriptRef<GUIStyle> get_none();
    ScriptRef<ScriptString> ToString() override;

    // Null selects the builtin font.
    static void SetDefaultFont(const ScriptRef<Font>& font);
    // The time of the GUI's last mouse press or release or key press.
    static float Internal_GetCursorFlashOffset();

private:
    ScriptRef<GUIStyleState> StateWrapper(ScriptRef<GUIStyleState>& slot, int32_t index);
    ScriptRef<RectOffset> OffsetWrapper(ScriptRef<RectOffset>& slot, int32_t index);
    static inline ScriptRef<GUIStyle> s_None;
};

}  // namespace OrvexEngine
