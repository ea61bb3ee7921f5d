// The internal calls of the managed GUIUtility: control IDs, the hot and keyboard controls, the
// GUI depth and the default skin.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int kClassMonoBehaviour = 114;
constexpr const char* kGameSkin = "GameSkin/GameSkin.guiskin";
}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::GetControlID", int32_t, (int32_t hint, int32_t focusType)) {
    return GetGUIState().GetControlID(hint, focusType);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2", int32_t,
                    (int32_t hint, int32_t focusType, Rectf*)) {
    return GetGUIState().GetControlID(hint, focusType);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetHotControl", int32_t, ()) { return GetGUIState().GetHotControl(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_SetHotControl", void, (int32_t value)) {
    GetGUIState().SetHotControl(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_keyboardControl", int32_t, ()) { return GetGUIState().GetKeyboardControl(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_keyboardControl", void, (int32_t value)) {
    GetGUIState().SetKeyboardControl(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::get_mouseUsed", bool, ()) { return GetGUIState().m_MouseUsed; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::set_mouseUsed", void, (bool value)) { GetGUIState().m_MouseUsed = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetGUIDepth", int32_t, ()) { return GetGUIState().GetNestingCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GUIUtility::Internal_GetDefaultSkin", ScriptObject*, (int32_t)) {
    using namespace ORVEX_FILE_ID;
    return ObjectToScriptingObject(GetBuiltinResourceManager().GetResource(kClassMonoBehaviour, kGameSkin));
}
