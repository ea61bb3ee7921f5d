// How the immediate-mode GUI draws a control: a background and text colour per state, the edge
// offsets, the font and the text and layout settings. A new style holds the defaults: empty name,
// no backgrounds, black opaque text, zero offsets, no font, rich text and stretched width.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Mono/RectOffset.h"

class Font;
class GUIState;
class TextMeshGenerator;
class Texture2D;
struct ColorRGBA32;
struct GUIContent;
struct Rectf;

struct GUIStyleState {
    PPtr<Texture2D> m_Background;
    ColorRGBAf m_TextColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// The record lives with the script fields that hold it; its drawing and measuring come with the
// immediate-mode GUI.
struct GUIStyle {
    static constexpr int kStateCount = 8;
    static constexpr int kRectOffsetCount = 4;

    std::string m_Name;
    // Normal, hover, active, focused, then the same four for the "on" states.
    GUIStyleState m_States[kStateCount];
    RectOffset m_Border;
    RectOffset m_Margin;
    RectOffset m_Padding;
    RectOffset m_Overflow;
    PPtr<Font> m_Font;
    int32_t m_FontSize = 0;
    int32_t m_FontStyle = 0;
    int32_t m_Alignment = 0;
    bool m_WordWrap = false;
    bool m_RichText = true;
    int32_t m_TextClipping = 0;
    int32_t m_ImagePosition = 0;
    Vector2f m_ContentOffset{0.0f, 0.0f};
    // Set by scripts only, never saved: a text field's scroll.
    Vector2f m_ClipOffset{0.0f, 0.0f};
    float m_FixedWidth = 0.0f;
    float m_FixedHeight = 0.0f;
    bool m_StretchWidth = true;
    bool m_StretchHeight = false;

    // Border, margin, padding, overflow by index 0-3.
    RectOffset& GetRectOffset(int index) {
        RectOffset* const offsets[kRectOffsetCount] = {&m_Border, &m_Margin, &m_Padding, &m_Overflow};
        return *offsets[index];
    }

    // Drawing: the interaction flags come from the control ID, or are given.
    void Draw(GUIState& state, const Rectf& position, const GUIContent& content, int controlID, bool on) const;
    void Draw(GUIState& state, const Rectf& position, const GUIContent& content, bool isHover, bool isActive, bool on,
              bool hasKeyboardFocus) const;
    static void SetHoverTooltip(GUIState& state, const GUIContent& content);
    const GUIStyleState& GetStyleState(const GUIState& state, bool isHover, bool isActive, bool on,
                                       bool hasKeyboardFocus) const;
    void PaintBackground(GUIState& state, const Rectf& rect, const GUIStyleState& look) const;
    void PaintContent(GUIState& state, const Rectf& rect, const GUIContent& content, const GUIStyleState& look) const;
    // Null when there is no text to lay out or no font.
    TextMeshGenerator* GetTextLayout(const Rectf& rect, const GUIContent& content, ColorRGBA32 color) const;
    Font* ResolveFont() const;
    // Null: the builtin "Arial.ttf".
    static void SetDefaultFont(Font* font);

    // Measuring.
    float GetLineHeight() const;
    Vector2f CalcSize(const GUIState& state, const GUIContent& content) const;
    float CalcHeight(const GUIState& state, const GUIContent& content, float width) const;
    void CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const;

    // The text cursor and selection.
    Vector2f GetCursorPixelPosition(const GUIState& state, const Rectf& rect, const GUIContent& content, int index) const;
    int GetCursorStringIndex(const GUIState& state, const Rectf& rect, const GUIContent& content, Vector2f point) const;
    void DrawCursor(GUIState& state, const Rectf& rect, const GUIContent& content, int index,
                    const ColorRGBAf& cursorColor) const;
    void DrawWithTextSelection(GUIState& state, const Rectf& rect, const GUIContent& content, bool isHover, bool isActive,
                               bool on, bool hasKeyboardFocus, bool drawAsComposition, int first, int last,
                               const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const;

private:
    TextMeshGenerator* GetCursorLayout(const GUIState& state, const Rectf& rect, const GUIContent& content) const;
    void DrawSelection(GUIState& state, const Rectf& rect, const GUIContent& content, int first, int last,
                       const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor) const;
    void DrawCompositionUnderline(GUIState& state, const Rectf& rect, const GUIContent& content, int first, int last,
                                  const GUIStyleState& look) const;
};

