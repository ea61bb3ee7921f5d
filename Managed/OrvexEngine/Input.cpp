/*
 * Answers script queries about keys, mouse, axes, touches and typed text by calling the engine on
 * every read. Key queries take a KeyCode, turn it into its number and go through a private integer
 * method; the other queries call the engine directly. Strings come back as raw objects and are
 * wrapped in references before they leave. The touch array is the one result put together here,
 * from a count and one call per touch.
 */
#include "Managed/OrvexEngine/Input.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

// Wraps the raw string an internal call returns in a typed reference, so that callers never handle
// the bare pointer.
ScriptRef<ScriptString> Adopt(ScriptString* text) { return ScriptRef<ScriptString>::FromObject(text); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::Adopt;

// The three integer forms carry the key number to the engine without checking it; range handling
// is left to the call.
bool Input::GetKeyInt(int32_t key) { return ORVEX_ICALL("OrvexEngine.Input::GetKeyInt", bool(int32_t))(key); }
bool Input::GetKeyDownInt(int32_t key) { return ORVEX_ICALL("OrvexEngine.Input::GetKeyDownInt", bool(int32_t))(key); }
bool Input::GetKeyUpInt(int32_t key) { return ORVEX_ICALL("OrvexEngine.Input::GetKeyUpInt", bool(int32_t))(key); }
// The cast keeps the enum's numeric value, so KeyCode 97 reaches GetKeyInt as 97. The values in
// KeyCode are therefore part of the contract with the engine.
bool Input::GetKey(KeyCode key) { return GetKeyInt(int32_t(key)); }
bool Input::GetKeyDown(KeyCode key) { return GetKeyDownInt(int32_t(key)); }
bool Input::GetKeyUp(KeyCode key) { return GetKeyUpInt(int32_t(key)); }
// The name is handed over as a string object on every call; no lookup result is kept between
// calls.
float Input::GetAxis(const ScriptRef<ScriptString>& axisName) {
    return ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(axisName.Get());
}
bool Input::GetButtonDown(const ScriptRef<ScriptString>& buttonName) {
    return ORVEX_ICALL("OrvexEngine.Input::GetButtonDown", bool(ScriptString*))(buttonName.Get());
}
bool Input::GetMouseButton(int32_t button) { return ORVEX_ICALL("OrvexEngine.Input::GetMouseButton", bool(int32_t))(button); }
bool Input::GetMouseButtonDown(int32_t button) {
    return ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonDown", bool(int32_t))(button);
}
bool Input::GetMouseButtonUp(int32_t button) {
    return ORVEX_ICALL("OrvexEngine.Input::GetMouseButtonUp", bool(int32_t))(button);
}
void Input::ResetInputAxes() { ORVEX_ICALL("OrvexEngine.Input::ResetInputAxes", void())(); }
// The vector comes back by value, whereas set_compositionCursorPos below passes its vector by
// address. Each signature has to match the form its internal call was registered with.
Vector3 Input::get_mousePosition() { return ORVEX_ICALL("OrvexEngine.Input::get_mousePosition", Vector3())(); }
bool Input::get_anyKeyDown() { return ORVEX_ICALL("OrvexEngine.Input::get_anyKeyDown", bool())(); }
ScriptRef<ScriptString> Input::get_inputString() {
    return Adopt(ORVEX_ICALL("OrvexEngine.Input::get_inputString", ScriptString*())());
}
int32_t Input::get_touchCount() { return ORVEX_ICALL("OrvexEngine.Input::get_touchCount", int32_t())(); }
Touch Input::GetTouch(int32_t index) { return ORVEX_ICALL("OrvexEngine.Input::GetTouch", Touch(int32_t))(index); }
// Takes the count once and uses it for both the array's size and the loop, so the index cannot run
// past the array. With two touches it creates two elements and fills them from GetTouch(0) and
// GetTouch(1); with none the loop is skipped and the empty array is returned. Every read
// allocates, so a script that loops over touches does better to keep the result or use touchCount
// with GetTouch.
ScriptRef<Input::Touches> Input::get_touches() {
    const int32_t count = get_touchCount();
    ScriptRef<Touches> touches = Touches::Create(count);
    for (int32_t i = 0; i < count; ++i) (*touches)[i] = GetTouch(i);
    return touches;
}
void Input::set_imeCompositionMode(IMECompositionMode value) {
    // The mode is passed on unchanged, without a check that it is On or Off.
    ORVEX_ICALL("OrvexEngine.Input::set_imeCompositionMode", void(IMECompositionMode))(value);
}
ScriptRef<ScriptString> Input::get_compositionString() {
    return Adopt(ORVEX_ICALL("OrvexEngine.Input::get_compositionString", ScriptString*())());
}
void Input::set_compositionCursorPos(Vector2 value) {
    // The address is that of the by-value parameter, which lives only for this call. The
    // registered name carries an INTERNAL_ prefix that the property does not.
    ORVEX_ICALL("OrvexEngine.Input::INTERNAL_set_compositionCursorPos", void(Vector2*))(&value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Input, kEngineImage, "OrvexEngine", "Input") {
    // The integer key methods are registered as private, so the public face for scripts is the
    // KeyCode forms. In a property the getter comes before the setter: kNoAccessor last makes it
    // read-only, as for touches, and kNoAccessor first makes it write-only, as for
    // imeCompositionMode and compositionCursorPos.
    c.method(ORVEX_STATIC_METHOD(Private, GetKeyInt), {"key"})
     .method(ORVEX_STATIC_METHOD(Private, GetKeyDownInt), {"key"})
     .method(ORVEX_STATIC_METHOD(Private, GetKeyUpInt), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetKey), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetKeyDown), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetKeyUp), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, GetAxis), {"axisName"})
     .method(ORVEX_STATIC_METHOD(Public, GetButtonDown), {"buttonName"})
     .method(ORVEX_STATIC_METHOD(Public, GetMouseButton), {"button"})
     .method(ORVEX_STATIC_METHOD(Public, GetMouseButtonDown), {"button"})
     .method(ORVEX_STATIC_METHOD(Public, GetMouseButtonUp), {"button"})
     .method(ORVEX_STATIC_METHOD(Public, ResetInputAxes))
     .property("mousePosition", ORVEX_STATIC_METHOD(Public, get_mousePosition), kNoAccessor)
     .property("anyKeyDown", ORVEX_STATIC_METHOD(Public, get_anyKeyDown), kNoAccessor)
     .property("inputString", ORVEX_STATIC_METHOD(Public, get_inputString), kNoAccessor)
     .property("touchCount", ORVEX_STATIC_METHOD(Public, get_touchCount), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, GetTouch), {"index"})
     .property("touches", ORVEX_STATIC_METHOD(Public, get_touches), kNoAccessor)
     .property("imeCompositionMode", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_imeCompositionMode))
     .property("compositionString", ORVEX_STATIC_METHOD(Public, get_compositionString), kNoAccessor)
     .property("compositionCursorPos", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_compositionCursorPos));
}
