// The managed Input class, bound to the input manager and the touch table.
#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMouseKeyFirst = 323;

// Code 0 is no key; anything outside the key codes is the script's mistake.
bool CheckKeyCode(int32_t code) {
    if (code == 0) return false;
    if (code < 0 || code >= kKeyCodeCount) RaiseOrvexException("Invalid KeyCode enum.");
    return true;
}

// Buttons whose key code falls outside the key state answer false.
int MouseKeyCode(int32_t button) {
    const int64_t code = int64_t(kMouseKeyFirst) + button;
    return code >= 1 && code < kKeyCodeCount ? int(code) : 0;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && GetInputManager().GetKey(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyUpInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && GetInputManager().GetKeyUp(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyDownInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && GetInputManager().GetKeyDown(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetAxis", float, (ScriptString* name)) {
    return GetInputManager().GetAxis(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetButtonDown", bool, (ScriptString* name)) {
    return GetInputManager().GetButtonDown(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButton", bool, (int32_t button)) {
    const int code = ORVEX_FILE_ID::MouseKeyCode(button);
    return code != 0 && GetInputManager().GetKey(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButtonDown", bool, (int32_t button)) {
    const int code = ORVEX_FILE_ID::MouseKeyCode(button);
    return code != 0 && GetInputManager().GetKeyDown(code);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButtonUp", bool, (int32_t button)) {
    const int code = ORVEX_FILE_ID::MouseKeyCode(button);
    return code != 0 && GetInputManager().GetKeyUp(code);
}
// This platform has no input to reset: the input manager keeps its state.
ORVEX_INTERNAL_CALL("OrvexEngine.Input::ResetInputAxes", void, ()) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_mousePosition", Vector3f, ()) {
    const InputManager& input = GetInputManager();
    return Vector3f(input.mousePosition[0], input.mousePosition[1], 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_anyKeyDown", bool, ()) { return GetInputManager().GetAnyKeyDown(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_inputString", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(GetInputManager().inputString).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetTouch", Touch, (int32_t index)) {
    Touch touch{};
    if (index < 0 || unsigned(index) >= GetTouchCount()) RaiseOrvexException("Index out of bounds.");
    if (!GetTouch(unsigned(index), &touch)) RaiseOrvexException("Internal error.");
    return touch;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_touchCount", int32_t, ()) { return int32_t(GetTouchCount()); }
ORVEX_INTERNAL_CALL("OrvexEngine.Input::set_imeCompositionMode", void, (int32_t mode)) {
    GetInputManager().imeCompositionMode = mode;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_compositionString", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(GetInputManager().compositionString).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::INTERNAL_set_compositionCursorPos", void, (Vector2f* position)) {
    GetInputManager().compositionCursorPos[0] = position->x;
    GetInputManager().compositionCursorPos[1] = position->y;
}
