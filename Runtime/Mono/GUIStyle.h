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
class Texture2D;

struct GUIStyleState {
    PPtr<Texture2D> m_Background;
    ColorRGBAf m_TextColor{0.0f, 0.0f, 0.0f, 1.0f};
};

struct GUIStyle {
    static constexpr int kStateCount = 8;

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
    float m_FixedWidth = 0.0f;
    float m_FixedHeight = 0.0f;
    bool m_StretchWidth = true;
    bool m_StretchHeight = false;
};
