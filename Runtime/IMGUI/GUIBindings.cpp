// The internal calls of the managed GUI class: the native label, button and toggle, and the
// per-pass colours, flags, depth and tooltips of the GUI state.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/GUIStyle.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* ToScript(const std::optional<UTF16String>& text) {
    if (!text) return nullptr;
    return ScriptString::FromUtf16(reinterpret_cast<const char16_t*>(text->data()), text->length()).Get();
}

UTF16String FromScript(const ScriptString* text) {
    if (text == nullptr) return UTF16String();
    return UTF16String(reinterpret_cast<const uint16_t*>(text->GetChars()), text->GetLength());
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoLabel", void, (Rectf* rect, ScriptObject* content, void* style)) {
    DoLabel(GetGUIState(), *rect, ConvertGUIContent(content), *static_cast<const GUIStyle*>(style));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoButton", bool, (Rectf* rect, ScriptObject* content, void* style)) {
    return DoButton(GetGUIState(), *rect, ConvertGUIContent(content), *static_cast<const GUIStyle*>(style));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoToggle", bool,
                    (Rectf* rect, int32_t controlID, bool value, ScriptObject* content, void* style)) {
    return DoToggle(GetGUIState(), *rect, controlID, value, ConvertGUIContent(content), *static_cast<const GUIStyle*>(style));
}

ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_color", void, (ColorRGBAf* out)) { *out = GetGUIState().m_Color; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_color", void, (ColorRGBAf* value)) { GetGUIState().m_Color = *value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_backgroundColor", void, (ColorRGBAf* out)) {
    *out = GetGUIState().m_BackgroundColor;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_backgroundColor", void, (ColorRGBAf* value)) {
    GetGUIState().m_BackgroundColor = *value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_contentColor", void, (ColorRGBAf* out)) { *out = GetGUIState().m_ContentColor; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_contentColor", void, (ColorRGBAf* value)) {
    GetGUIState().m_ContentColor = *value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_changed", bool, ()) { return GetGUIState().m_Changed; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_changed", void, (bool value)) { GetGUIState().m_Changed = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_enabled", bool, ()) { return GetGUIState().m_Enabled; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_enabled", void, (bool value)) { GetGUIState().m_Enabled = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_depth", int32_t, ()) { return GetGUIState().m_Depth; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_depth", void, (int32_t value)) { GetGUIState().m_Depth = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_GetTooltip", ScriptString*, ()) {
    const GUIState& state = GetGUIState();
    return ORVEX_FILE_ID::ToScript(state.m_MouseTooltip ? state.m_MouseTooltip : state.m_KeyboardTooltip);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_SetTooltip", void, (ScriptString* value)) {
    GUIState& state = GetGUIState();
    state.m_MouseTooltip = state.m_KeyboardTooltip = ORVEX_FILE_ID::FromScript(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_GetMouseTooltip", ScriptString*, ()) {
    return ORVEX_FILE_ID::ToScript(GetGUIState().m_MouseTooltip);
}
