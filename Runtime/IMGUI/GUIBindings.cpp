// The internal calls of the managed GUI class: the GUI state's colours and flags, tooltips,
// control names, the native controls, the windows and the drawing materials.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyleCalls.h"
#include "Runtime/IMGUI/GUIStyleMaterials.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Shaders/Material.h"

namespace { namespace ORVEX_FILE_ID {

// A tooltip that was never set becomes a null managed string, while one set to empty text still
// becomes a string object, so script code can tell the two apart.
ScriptString* TooltipString(const std::optional<UTF16String>& tooltip) {
    return tooltip ? CreateScriptingStringFromUTF16(reinterpret_cast<const char16_t*>(tooltip->data()), tooltip->length()).Get() : nullptr;
}

// Null managed text converts to empty native text, so callers need no null test of their own. The
// length is passed along with the characters.
UTF16String Utf16(const ScriptString* text) {
    return text != nullptr ? UTF16String(reinterpret_cast<const uint16_t*>(text->GetChars()), text->GetLength()) : UTF16String();
}

}}  // namespace ::ORVEX_FILE_ID

// Colours cross the boundary by address: the getters write through the pointer and the setters
// read through it, so it must point to a real colour in either direction.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_color", void, (ColorRGBAf* out)) { *out = GetGUIState().color; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_color", void, (ColorRGBAf* value)) { GetGUIState().color = *value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_backgroundColor", void, (ColorRGBAf* out)) { *out = GetGUIState().backgroundColor; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_backgroundColor", void, (ColorRGBAf* value)) {
    GetGUIState().backgroundColor = *value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_get_contentColor", void, (ColorRGBAf* out)) { *out = GetGUIState().contentColor; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_set_contentColor", void, (ColorRGBAf* value)) { GetGUIState().contentColor = *value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_changed", bool, ()) { return GetGUIState().changed; }
// HandleActivation raises this flag when a control activates and does not lower it. Script code
// that wants to watch one group of controls therefore has to set it to false beforehand.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_changed", void, (bool value)) { GetGUIState().changed = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_enabled", bool, ()) { return GetGUIState().enabled; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_enabled", void, (bool value)) { GetGUIState().enabled = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_depth", int32_t, ()) { return GetGUIState().depth; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::set_depth", void, (int32_t value)) { GetGUIState().depth = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_GetTooltip", ScriptString*, ()) {
    // The test is whether a mouse tooltip is present, not whether it has text. The keyboard
    // tooltip is reached only when there is none, and if both are absent the result is null.
    const GUIState& state = GetGUIState();
    return ORVEX_FILE_ID::TooltipString(state.GetMouseTooltip() ? state.GetMouseTooltip() : state.GetKeyboardTooltip());
}
// No fallback to the keyboard tooltip here, unlike Internal_GetTooltip: null means that the mouse
// has none.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_GetMouseTooltip", ScriptString*, ()) {
    return ORVEX_FILE_ID::TooltipString(GetGUIState().GetMouseTooltip());
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_SetTooltip", void, (ScriptString* tooltip)) {
    // A null argument is handed on as empty text, so the call still reaches the state instead of
    // being skipped.
    GetGUIState().SetTooltip(ORVEX_FILE_ID::Utf16(tooltip));
}

ORVEX_INTERNAL_CALL("OrvexEngine.GUI::SetNextControlName", void, (ScriptString* name)) {
    GetGUIState().SetNextControlName(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::GetNameOfFocusedControl", ScriptString*, ()) {
    // Builds the managed string anew from the state's native name on each call, so callers should
    // compare the text and not the reference.
    return CreateScriptingStringFromStdString(GetGUIState().GetNameOfFocusedControl()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::FocusControl", void, (ScriptString* name)) { GetGUIState().FocusControl(ScriptingStringToCpp(name)); }

ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoLabel", void, (Rectf* rect, ScriptObject* content, ScriptObject* style)) {
    // ConvertGUIContent fills a record shared by the controls and windows. It is converted as an
    // argument and has to be used up within the call, because another conversion would overwrite
    // the text under the reference.
    DoLabel(GetGUIState(), *rect, ConvertGUIContent(content), GUIStyleFromHandle(style));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoButton", bool, (Rectf* rect, ScriptObject* content, ScriptObject* style)) {
    // True comes back only for the event that activates the button, a mouse release over it or the
    // space key while it has keyboard focus. A repaint draws and returns false.
    return DoButton(GetGUIState(), *rect, ConvertGUIContent(content), GUIStyleFromHandle(style));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoToggle", bool,
                    (Rectf* rect, int32_t controlID, bool value, ScriptObject* content, ScriptObject* style)) {
    // The caller supplies the control ID, whereas DoButton requests its own. The result is the
    // toggle's new value, not whether it was clicked: an untouched toggle that is on returns true.
    return DoToggle(GetGUIState(), *rect, controlID, value, ConvertGUIContent(content), GUIStyleFromHandle(style));
}
// Called for its side effect, so the returned texture is dropped. Without a graphics device
// nothing is made, and a later call tries again.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::InitializeGUIClipTexture", void, ()) { GetGUIClipTexture(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_blendMaterial", ScriptObject*, ()) { return ObjectToScriptingObject(GetStyleClipMaterial()); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_blitMaterial", ScriptObject*, ()) { return ObjectToScriptingObject(GetGUIBlitMaterial()); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::get_usePageScrollbars", bool, ()) { return true; }
// Has no effect: a script may call it at any time, but must not count on a repaint following.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::InternalRepaintEditorWindow", void, ()) {}

ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoWindow", Rectf,
                    (int32_t id, Rectf* rect, ScriptObject* function, ScriptObject* content, ScriptObject* style,
                     ScriptObject* skin, bool forceRect)) {
    // Style and skin go on as managed objects, not through GUIStyleFromHandle as for the plain
    // controls. The caller's forceRect is passed through, and the last argument marks the window
    // as not modal.
    return DoWindow(GetGUIState(), id, *rect, function, ConvertGUIContent(content), style, skin, forceRect, false);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DoModalWindow", Rectf,
                    (int32_t id, Rectf* rect, ScriptObject* function, ScriptObject* content, ScriptObject* style,
                     ScriptObject* skin)) {
    // Shares DoWindow with the ordinary windows. A modal window has no forceRect parameter of its
    // own: it is fixed to true, and the final true is what makes the window modal.
    return DoWindow(GetGUIState(), id, *rect, function, ConvertGUIContent(content), style, skin, true, true);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::INTERNAL_CALL_DragWindow", void, (Rectf* rect)) { DragWindow(GetGUIState(), *rect); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::BringWindowToFront", void, (int32_t id)) { BringWindowToFront(GetGUIState(), id); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::BringWindowToBack", void, (int32_t id)) { BringWindowToBack(GetGUIState(), id); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::FocusWindow", void, (int32_t id)) { FocusWindow(GetGUIState(), id); }
// There is no separate path for taking focus away: focusing the ID -1 stands for no window.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::UnfocusWindow", void, ()) { FocusWindow(GetGUIState(), -1); }
// Has to come before Internal_EndWindows, which works on the same GUI state.
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_BeginWindows", void, ()) { BeginWindows(GetGUIState(), false, true); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUI::Internal_EndWindows", void, ()) { EndWindows(GetGUIState(), true); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUILayoutUtility::Internal_GetWindowRect", Rectf, (int32_t id)) {
    // Registered under the layout class, yet it looks up the same GUI state by the same window IDs
    // as the GUI calls.
    return GetWindowRect(GetGUIState(), id);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUILayoutUtility::INTERNAL_CALL_Internal_MoveWindow", void, (int32_t id, Rectf* rect)) {
    MoveWindow(GetGUIState(), id, *rect);
}
