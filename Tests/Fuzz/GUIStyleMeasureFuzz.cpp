// Measures an arbitrary text with a style whose settings come from the input, as a skin file may
// hold any: its size, its height at a width, its narrowest and widest widths, and the cursor's
// place and index in a rectangle, over a static font. The input is the settings' bytes, then the
// text as UTF-16.
#include <cstring>
#include <vector>

#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/ObjectGUIState.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Fuzz/TextFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

struct Settings {
    uint8_t flags;
    int8_t padding[4];
    int8_t alignment, imagePosition, textClipping;
    int16_t fontSize, fontStyle;
    int32_t cursorIndex;
    float fixedWidth, fixedHeight, contentOffset[2], clipOffset[2], width, rect[4], point[2];
};
// The seeds are written in this layout.
static_assert(sizeof(Settings) == 68);

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size < sizeof(Settings)) return 0;
    static Font* const font = OrvexFuzz::MakeStaticFont();
    OrvexTest::LogCapture log;
    Settings s;
    std::memcpy(&s, data, sizeof s);
    GUIStyle style;
    style.m_Font = font;
    style.m_WordWrap = (s.flags & 1) != 0;
    style.m_RichText = (s.flags & 2) != 0;
    style.m_Padding = RectOffset{s.padding[0], s.padding[1], s.padding[2], s.padding[3]};
    style.m_Alignment = s.alignment;
    style.m_ImagePosition = s.imagePosition;
    style.m_TextClipping = s.textClipping;
    style.m_FontSize = s.fontSize;
    style.m_FontStyle = s.fontStyle;
    style.m_FixedWidth = s.fixedWidth;
    style.m_FixedHeight = s.fixedHeight;
    style.m_ContentOffset = Vector2f(s.contentOffset[0], s.contentOffset[1]);
    style.m_ClipOffset = Vector2f(s.clipOffset[0], s.clipOffset[1]);
    GUIContent content;
    const size_t units = (size - sizeof s) / 2;
    std::vector<uint16_t> text(units);
    if (units > 0) std::memcpy(text.data(), data + sizeof s, units * 2);
    content.m_Text = UTF16String(text.data(), int(units));
    ObjectGUIState owner;
    GUIState state;
    state.BeginOnGUI(owner);
    const Rectf rect(s.rect[0], s.rect[1], s.rect[2], s.rect[3]);
    style.CalcSize(state, content);
    style.CalcHeight(state, content, s.width);
    float minWidth = 0.0f, maxWidth = 0.0f;
    style.CalcMinMaxWidth(content, minWidth, maxWidth);
    style.GetCursorPixelPosition(state, rect, content, s.cursorIndex);
    style.GetCursorStringIndex(state, rect, content, Vector2f(s.point[0], s.point[1]));
    state.EndOnGUI(nullptr);
    FlushTextMeshGenerators();
    return 0;
}
