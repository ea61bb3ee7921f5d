// The internal calls of the managed GUIUtility: control IDs, the hot and keyboard controls, the
// skins, the copy buffer and the GUI state's flags.
#include "Classes/InputManager.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// The platform clipboard is not used: one string for the process.
std::string& CopyBuffer() {
    // Built on first use and returned by reference, so the setter below assigns straight into it.
    // Reading before any write gives an empty string.
    static std::string buffer;
    return buffer;
}

// The null check keeps a missing skin from reaching ObjectToScriptingObject; managed code receives
// null.
ScriptObject* SkinObject(MonoBehaviour* skin) { return skin != nullptr ? ObjectToScriptingObject(skin) : nullptr; }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::GetControlID", int32_t, (int32_t hint, int32_t focusType)) {
    return GetGUIState().GetControlID(hint, focusType);
}
// The same ID request as above, with the control's rectangle passed on by address.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2", int32_t,
                    (int32_t hint, int32_t focusType, Rectf* rect)) {
    return GetGUIState().GetControlID(hint, focusType, rect);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::GetPermanentControlID", int32_t, ()) { return GetGUIState().GetPermanentControlID(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetHotControl", int32_t, ()) { return GetGUIState().GetHotControl(); }
// An ID of 0 means that no control is hot. Window event routing and the end of a window drag both
// rely on that value.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_SetHotControl", void, (int32_t id)) { GetGUIState().SetHotControl(id); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_keyboardControl", int32_t, ()) { return GetGUIState().GetKeyboardControl(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_keyboardControl", void, (int32_t id)) { GetGUIState().SetKeyboardControl(id); }
// Has no native effect; the entry lets the managed call resolve and return.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::UpdateUndoName", void, ()) {}
// This flag lives in the GUI manager, not in the GUI state that most calls here use.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::SetDidGUIWindowsEatLastEvent", void, (bool value)) {
    GetGUIManager().SetDidGUIWindowsEatLastEvent(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_systemCopyBuffer", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::CopyBuffer()).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_systemCopyBuffer", void, (ScriptString* value)) {
    ORVEX_FILE_ID::CopyBuffer() = ScriptingStringToCpp(value);
}
// The parameter is unnamed and ignored: whatever the caller passes, the default skin comes back.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetDefaultSkin", ScriptObject*, (int32_t)) {
    return ORVEX_FILE_ID::SkinObject(GetDefaultSkin());
}
// The index goes to GetBuiltinSkin without a range check here; a null skin comes back as null.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetBuiltinSkin", ScriptObject*, (int32_t index)) {
    return ORVEX_FILE_ID::SkinObject(GetBuiltinSkin(index));
}
// Does nothing natively.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_ExitGUI", void, ()) {}
// This depth is how far GUI calls are nested, not the front-to-back depth of a window.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetGUIDepth", int32_t, ()) { return GetGUIState().GetNestingCount(); }
// Native code sets this flag too: CallWindow raises it on a repaint with the mouse inside the
// window.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_mouseUsed", bool, ()) { return GetGUIState().mouseUsed; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_mouseUsed", void, (bool value)) { GetGUIState().mouseUsed = value; }
// True as long as the modal slot is filled, even between events, when that window's callback has
// been released.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_hasModalWindow", bool, ()) { return HasModalWindow(GetGUIState()); }
// Without an input manager this reads false, and the setter below drops its value.
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_textFieldInput", bool, ()) {
    const InputManager* input = GetInputManagerPtr();
    return input != nullptr && input->textFieldInput;
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_textFieldInput", void, (bool value)) {
    if (InputManager* input = GetInputManagerPtr()) input->textFieldInput = value;
}
