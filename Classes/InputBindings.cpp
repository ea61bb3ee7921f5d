// The managed Input class, bound to the input manager and the touch table.
#include <string>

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

// A world without the input manager (a scene made in memory, as tests and tools make them) has no
// input: every query answers as if nothing were pressed, and settings go nowhere.
template <class Result, class Query>
Result Ask(Query query, Result idle) {
    const InputManager* input = GetInputManagerPtr();
    return input != nullptr ? query(*input) : idle;
}

bool KeyState(int code, bool (InputManager::*state)(int) const) {
    return code != 0 && Ask([&](const InputManager& input) { return (input.*state)(code); }, false);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && ORVEX_FILE_ID::KeyState(code, &InputManager::GetKey);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyUpInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && ORVEX_FILE_ID::KeyState(code, &InputManager::GetKeyUp);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetKeyDownInt", bool, (int32_t code)) {
    return ORVEX_FILE_ID::CheckKeyCode(code) && ORVEX_FILE_ID::KeyState(code, &InputManager::GetKeyDown);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetAxis", float, (ScriptString* name)) {
    return ORVEX_FILE_ID::Ask([&](const InputManager& input) { return input.GetAxis(ScriptingStringToCpp(name)); }, 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetButtonDown", bool, (ScriptString* name)) {
    return ORVEX_FILE_ID::Ask([&](const InputManager& input) { return input.GetButtonDown(ScriptingStringToCpp(name)); }, false);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButton", bool, (int32_t button)) {
    return ORVEX_FILE_ID::KeyState(ORVEX_FILE_ID::MouseKeyCode(button), &InputManager::GetKey);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButtonDown", bool, (int32_t button)) {
    return ORVEX_FILE_ID::KeyState(ORVEX_FILE_ID::MouseKeyCode(button), &InputManager::GetKeyDown);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetMouseButtonUp", bool, (int32_t button)) {
    return ORVEX_FILE_ID::KeyState(ORVEX_FILE_ID::MouseKeyCode(button), &InputManager::GetKeyUp);
}
// This platform has no input to reset: the input manager keeps its state.
ORVEX_INTERNAL_CALL("OrvexEngine.Input::ResetInputAxes", void, ()) {}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_mousePosition", Vector3f, ()) {
    return ORVEX_FILE_ID::Ask([](const InputManager& input) { return Vector3f(input.mousePosition[0], input.mousePosition[1], 0.0f); },
                              Vector3f(0.0f, 0.0f, 0.0f));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_anyKeyDown", bool, ()) {
    return ORVEX_FILE_ID::Ask([](const InputManager& input) { return input.GetAnyKeyDown(); }, false);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_inputString", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::Ask([](const InputManager& input) { return input.inputString; }, std::string())).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::GetTouch", Touch, (int32_t index)) {
    Touch touch{};
    if (index < 0 || unsigned(index) >= GetTouchCount()) RaiseOrvexException("Index out of bounds.");
    if (!GetTouch(unsigned(index), &touch)) RaiseOrvexException("Internal error.");
    return touch;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_touchCount", int32_t, ()) { return int32_t(GetTouchCount()); }
ORVEX_INTERNAL_CALL("OrvexEngine.Input::set_imeCompositionMode", void, (int32_t mode)) {
    if (InputManager* input = GetInputManagerPtr()) input->imeCompositionMode = mode;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::get_compositionString", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::Ask([](const InputManager& input) { return input.compositionString; }, std::string()))
        .Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Input::INTERNAL_set_compositionCursorPos", void, (Vector2f* position)) {
    InputManager* input = GetInputManagerPtr();
    if (input == nullptr) return;
    input->compositionCursorPos[0] = position->x;
    input->compositionCursorPos[1] = position->y;
}
