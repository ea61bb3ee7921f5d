// The internal calls of the managed Event: each event object keeps the address of its native
// record in "nativeRecord"; an object without one raises NullReferenceException "GetRef".
#include "Classes/InputEventQueue.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

InputEvent** RecordSlot(ScriptObject* self) {
    const ScriptField* field = self != nullptr ? self->GetClass()->FindField("nativeRecord") : nullptr;
    if (field == nullptr) RaiseSystemException("NullReferenceException", "GetRef");
    return static_cast<InputEvent**>(FieldAddress(self, *field));
}

InputEvent& GetRef(ScriptObject* self) {
    InputEvent* record = *RecordSlot(self);
    if (record == nullptr) RaiseSystemException("NullReferenceException", "GetRef");
    return *record;
}

}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::GetRef;

ORVEX_INTERNAL_CALL("OrvexEngine.Event::Init", void, (ScriptObject* self)) { *ORVEX_FILE_ID::RecordSlot(self) = new InputEvent(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Cleanup", void, (ScriptObject* self)) {
    InputEvent** slot = ORVEX_FILE_ID::RecordSlot(self);
    // The GUI state must not go on pointing at a record that goes.
    if (GUIManager* manager = TryGetGUIManager(); manager != nullptr && &manager->GetState().GetCurrentEvent() == *slot)
        manager->GetState().SetNativeEvent(nullptr);
    delete *slot;
    *slot = nullptr;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::InitCopy", void, (ScriptObject* self, ScriptObject* other)) {
    const InputEvent& source = GetRef(other);
    *ORVEX_FILE_ID::RecordSlot(self) = new InputEvent(source);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::InitPtr", void, (ScriptObject* self, void* record)) {
    *ORVEX_FILE_ID::RecordSlot(self) = static_cast<InputEvent*>(record);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_rawType", int32_t, (ScriptObject* self)) { return int32_t(GetRef(self).type); }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_type", int32_t, (ScriptObject* self)) {
    return GetGUIState().GetFilteredEventType(GetRef(self));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_type", void, (ScriptObject* self, int32_t type)) { GetRef(self).type = uint32_t(type); }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::GetTypeForControl", int32_t, (ScriptObject* self, int32_t controlID)) {
    return GetGUIState().GetEventTypeForControl(GetRef(self), controlID);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", void, (ScriptObject* self, Vector2f* value)) {
    InputEvent& event = GetRef(self);
    event.mousePosition[0] = value->x;
    event.mousePosition[1] = value->y;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Internal_GetMousePosition", void, (ScriptObject* self, Vector2f* out)) {
    const InputEvent& event = GetRef(self);
    *out = Vector2f(event.mousePosition[0], event.mousePosition[1]);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMouseDelta", void, (ScriptObject* self, Vector2f* value)) {
    InputEvent& event = GetRef(self);
    event.delta[0] = value->x;
    event.delta[1] = value->y;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Internal_GetMouseDelta", void, (ScriptObject* self, Vector2f* out)) {
    const InputEvent& event = GetRef(self);
    *out = Vector2f(event.delta[0], event.delta[1]);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_button", int32_t, (ScriptObject* self)) { return GetRef(self).button; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_button", void, (ScriptObject* self, int32_t value)) { GetRef(self).button = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_modifiers", int32_t, (ScriptObject* self)) { return GetRef(self).modifiers; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_modifiers", void, (ScriptObject* self, int32_t value)) { GetRef(self).modifiers = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_pressure", float, (ScriptObject* self)) { return GetRef(self).pressure; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_pressure", void, (ScriptObject* self, float value)) { GetRef(self).pressure = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_clickCount", int32_t, (ScriptObject* self)) { return GetRef(self).clickCount; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_clickCount", void, (ScriptObject* self, int32_t value)) { GetRef(self).clickCount = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_character", uint16_t, (ScriptObject* self)) { return GetRef(self).character; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_character", void, (ScriptObject* self, uint16_t value)) { GetRef(self).character = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_keyCode", int32_t, (ScriptObject* self)) { return uint16_t(GetRef(self).keyCode); }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_keyCode", void, (ScriptObject* self, int32_t value)) {
    GetRef(self).keyCode = int16_t(uint16_t(value));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_commandName", ScriptString*, (ScriptObject* self)) {
    const char* name = GetRef(self).commandName;
    return CreateScriptingString(name != nullptr ? name : "").Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_commandName", void, (ScriptObject* self, ScriptString* value)) {
    InputEvent& event = GetRef(self);
    if (value == nullptr) event.SetCommandName(nullptr);
    else event.SetCommandName(ScriptingStringToCpp(value).c_str());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Use", void, (ScriptObject* self)) { GetRef(self).type = kInputEventUsed; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::PopEvent", bool, (ScriptObject* outEvent)) {
    InputEvent& record = GetRef(outEvent);
    return PopEvent(record);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Internal_SetNativeEvent", void, (void* record)) {
    GetGUIState().SetNativeEvent(static_cast<InputEvent*>(record));
}
