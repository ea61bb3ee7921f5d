// The internal calls of the managed GUIStyle, GUIStyleState and GUISettings. A wrapper keeps the
// address of its native record in "m_Ptr"; the checked calls raise NullReferenceException "GetRef"
// on an empty wrapper, and the state and offset indices from managed code are range-checked.
#include <string>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIWrapperRef.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// What the managed flag overloads of Draw fill in.
struct DrawArguments {
    // Read straight from the caller's memory, so order and sizes must match the managed struct.
    // The flags are 32-bit integers, and any value but 0 counts as true.
    GUIStyle* target;
    Rectf position;
    int32_t isHover, isActive, on, hasKeyboardFocus;
};
// Bound to the managed layout in the same way; here the two text positions and the colours come
// before the flags.
struct TextSelectionArguments {
    GUIStyle* target;
    Rectf position;
    int32_t firstPos, lastPos;
    ColorRGBAf cursorColor, selectionColor;
    int32_t isHover, isActive, on, hasKeyboardFocus, drawSelectionAsComposition;
};

// Raises on an empty wrapper, so the calls below can use the reference without a test of their
// own.
GUIStyle& Style(ScriptObject* self) { return GetWrappedRef<GUIStyle>(self); }

// The callers use the index straight afterwards, so the raise must not return to them. Index 4
// with count 4 reports "Index 4 is outside 0..3".
void CheckIndex(int32_t index, int32_t count) {
    if (index < 0 || index >= count)
        RaiseSystemException("IndexOutOfRangeException", "Index " + std::to_string(index) + " is outside 0.." +
                                                             std::to_string(count - 1));
}

}}  // namespace ::ORVEX_FILE_ID

// A constant, with no stored setting behind it.
ORVEX_INTERNAL_CALL("OrvexEngine.GUISettings::Internal_GetCursorFlashSpeed", float, ()) { return 2.0f; }

// Writes into the native record the wrapper points at. For a pointer from GetStyleStatePtr that is
// the style's own state, so the next draw already uses the colour.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyleState::INTERNAL_set_textColor", void, (ScriptObject* self, ColorRGBAf* color)) {
    GetWrappedRef<GUIStyleState>(self).m_TextColor = *color;
}

ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_name", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::Style(self).m_Name).Get();
}
// A null name is stored as the empty string.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_name", void, (ScriptObject* self, ScriptString* name)) {
    ORVEX_FILE_ID::Style(self).m_Name = name ? name->ToUtf8() : std::string();
}
// Hands out an address inside the style, not a copy: writes through it change the style, and it is
// valid no longer than the style lives. The wrapper is checked before the index, so an empty one
// raises NullReferenceException whatever the index is.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::GetStyleStatePtr", void*, (ScriptObject* self, int32_t index)) {
    GUIStyle& style = ORVEX_FILE_ID::Style(self);
    ORVEX_FILE_ID::CheckIndex(index, GUIStyle::kStateCount);
    return &style.m_States[index];
}
// Also an address inside the style, with the same lifetime.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::GetRectOffsetPtr", void*, (ScriptObject* self, int32_t index)) {
    GUIStyle& style = ORVEX_FILE_ID::Style(self);
    ORVEX_FILE_ID::CheckIndex(index, GUIStyle::kRectOffsetCount);
    return &style.GetRectOffset(index);
}
// Copies the values, so later changes to the source don't reach the style.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::AssignRectOffset", void, (ScriptObject* self, int32_t index, void* source)) {
    GUIStyle& style = ORVEX_FILE_ID::Style(self);
    ORVEX_FILE_ID::CheckIndex(index, GUIStyle::kRectOffsetCount);
    // The source is a bare address rather than a wrapper, so it needs its own test, which raises
    // the same exception.
    if (source == nullptr) RaiseSystemException("NullReferenceException", "GetRef");
    style.GetRectOffset(index) = *static_cast<const RectOffset*>(source);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_imagePosition", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Style(self).m_ImagePosition;
}
// Stored unchecked; PlaceContent treats a value outside 0..8 as upper left.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_alignment", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Style(self).m_Alignment = value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_wordWrap", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Style(self).m_WordWrap; }
// Takes effect at the next text layout, which receives the flag from GetTextLayout.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_wordWrap", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Style(self).m_WordWrap = value;
}
// Structs cross the boundary by address, so the result goes into the caller's variable instead of
// being returned.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_get_contentOffset", void, (ScriptObject* self, Vector2f* out)) {
    *out = ORVEX_FILE_ID::Style(self).m_ContentOffset;
}
// Moves image and text together, and the clip window with them when the content is clipped.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_set_contentOffset", void, (ScriptObject* self, Vector2f* value)) {
    ORVEX_FILE_ID::Style(self).m_ContentOffset = *value;
}
// Shifts only the clip window, not the content, so it shows only when the text clipping is on and
// the content is larger than the padded rect.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_set_Internal_clipOffset", void, (ScriptObject* self, Vector2f* value)) {
    ORVEX_FILE_ID::Style(self).m_ClipOffset = *value;
}
// 0 means that the width isn't fixed.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_fixedWidth", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Style(self).m_FixedWidth; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_fixedHeight", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Style(self).m_FixedHeight;
}
// Setting 0 gives the height back to the rect passed to Draw.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_fixedHeight", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Style(self).m_FixedHeight = value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_stretchWidth", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Style(self).m_StretchWidth;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_stretchWidth", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Style(self).m_StretchWidth = value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::get_stretchHeight", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Style(self).m_StretchHeight;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_stretchHeight", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Style(self).m_StretchHeight = value;
}
// Passed on to the text layout as it is, without a range check here.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::set_fontStyle", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::Style(self).m_FontStyle = value;
}
// Takes the native address instead of the wrapper, so the "GetRef" check doesn't apply: the caller
// must pass a live style. The same holds for the other calls with a style pointer below.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_GetLineHeight", float, (void* style)) {
    return static_cast<GUIStyle*>(style)->GetLineHeight();
}
// Draws with exactly the flags given. The overload used here doesn't look at the hot control or
// the mouse and sets no tooltip, unlike Internal_Draw2.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_Draw", void, (ScriptObject* content, ORVEX_FILE_ID::DrawArguments* a)) {
    const GUIContent& native = ConvertGUIContent(content);
    a->target->Draw(GetGUIState(), a->position, native, a->isHover != 0, a->isActive != 0, a->on != 0, a->hasKeyboardFocus != 0);
}
// Only the on flag comes from the script; hover, active and focus are worked out from the control
// ID, and the tooltips are set as well.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_Draw2", void,
                    (void* style, Rectf* position, ScriptObject* content, int32_t controlID, bool on)) {
    const GUIContent& native = ConvertGUIContent(content);
    static_cast<GUIStyle*>(style)->Draw(GetGUIState(), *position, native, controlID, on);
}
// The answer is a point in time, that of the last input event, not a distance.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_GetCursorFlashOffset", float, ()) {
    return GetGUIManager().GetLastInputEventTime();
}
// The colour comes by address and is read here, so the pointer must not be null.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_DrawCursor", void,
                    (void* style, Rectf* position, ScriptObject* content, int32_t index, ColorRGBAf* cursorColor)) {
    const GUIContent& native = ConvertGUIContent(content);
    static_cast<GUIStyle*>(style)->DrawCursor(GetGUIState(), *position, native, index, *cursorColor);
}
// The struct holds the text positions before the flags, but the method takes them after the flags,
// so the fields are passed one by one in the method's order.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_DrawWithTextSelection", void,
                    (ScriptObject* content, ORVEX_FILE_ID::TextSelectionArguments* a)) {
    const GUIContent& native = ConvertGUIContent(content);
    a->target->DrawWithTextSelection(GetGUIState(), a->position, native, a->isHover != 0, a->isActive != 0, a->on != 0,
                                     a->hasKeyboardFocus != 0, a->drawSelectionAsComposition != 0, a->firstPos, a->lastPos,
                                     a->cursorColor, a->selectionColor);
}
// When no native font comes out of the conversion, GUIStyle::SetDefaultFont chooses the built-in
// font.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::SetDefaultFont", void, (ScriptObject* font)) {
    GUIStyle::SetDefaultFont(ScriptingObjectToObject<Font>(font));
}
// Goes from a string index to a position; the next call goes the other way, from a point to an
// index.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorPixelPosition", void,
                    (void* style, Rectf* position, ScriptObject* content, int32_t index, Vector2f* out)) {
    const GUIContent& native = ConvertGUIContent(content);
    *out = static_cast<GUIStyle*>(style)->GetCursorPixelPosition(GetGUIState(), *position, native, index);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::INTERNAL_CALL_Internal_GetCursorStringIndex", int32_t,
                    (void* style, Rectf* position, ScriptObject* content, Vector2f* point)) {
    const GUIContent& native = ConvertGUIContent(content);
    return static_cast<GUIStyle*>(style)->GetCursorStringIndex(GetGUIState(), *position, native, *point);
}
// Needs no rect, as the size depends on the content and the style rather than on a position.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_CalcSize", void, (void* style, ScriptObject* content, Vector2f* out)) {
    const GUIContent& native = ConvertGUIContent(content);
    *out = static_cast<GUIStyle*>(style)->CalcSize(GetGUIState(), native);
}
// The width is an input, since wrapped text gets taller as it gets narrower.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_CalcHeight", float, (void* style, ScriptObject* content, float width)) {
    const GUIContent& native = ConvertGUIContent(content);
    return static_cast<GUIStyle*>(style)->CalcHeight(GetGUIState(), native, width);
}
// Works without the GUI state. Both results are bound to references, so neither pointer may be
// null.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIStyle::Internal_CalcMinMaxWidth", void,
                    (void* style, ScriptObject* content, float* minWidth, float* maxWidth)) {
    const GUIContent& native = ConvertGUIContent(content);
    static_cast<GUIStyle*>(style)->CalcMinMaxWidth(native, *minWidth, *maxWidth);
}
