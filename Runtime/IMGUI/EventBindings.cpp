// The internal calls of the managed Event: each event object owns, or points at, one native
// event record; a record-less event raises NullReferenceException "GetRef".
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIWrapperRef.h"

namespace { namespace ORVEX_FILE_ID {

InputEvent& Record(ScriptObject* self) { return GetWrappedRef<InputEvent>(self); }

InputEvent** Slot(ScriptObject* self) {
    ScriptField* field = self ? self->GetClass()->FindField("m_Ptr") : nullptr;
    return field ? static_cast<InputEvent**>(FieldAddress(self, *field)) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Event::Init", void, (ScriptObject* self)) {
    if (InputEvent** slot = ORVEX_FILE_ID::Slot(self)) *slot = ORVEX_NEW(InputEvent, kMemDefault)();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Cleanup", void, (ScriptObject* self)) {
    InputEvent** slot = ORVEX_FILE_ID::Slot(self);
    if (!slot || !*slot) return;
    GetGUIState().ForgetNativeEvent(*slot);
    ORVEX_DELETE(*slot, kMemDefault);
    *slot = nullptr;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_rawType", int32_t, (ScriptObject* self)) {
    return int32_t(ORVEX_FILE_ID::Record(self).type);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_type", int32_t, (ScriptObject* self)) { return int32_t(ORVEX_FILE_ID::Record(self).type); }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_type", void, (ScriptObject* self, int32_t type)) {
    ORVEX_FILE_ID::Record(self).type = uint32_t(type);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::GetTypeForControl", int32_t, (ScriptObject* self, int32_t controlID)) {
    ORVEX_FILE_ID::Record(self);
    return int32_t(GetGUIState().GetEventTypeForControl(controlID));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Internal_GetMousePosition", void, (ScriptObject* self, Vector2f* out)) {
    const InputEvent& record = ORVEX_FILE_ID::Record(self);
    *out = Vector2f(record.mousePosition[0], record.mousePosition[1]);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", void, (ScriptObject* self, Vector2f* value)) {
    InputEvent& record = ORVEX_FILE_ID::Record(self);
    record.mousePosition[0] = value->x;
    record.mousePosition[1] = value->y;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::get_character", uint16_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Record(self).character; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::set_character", void, (ScriptObject* self, uint16_t value)) {
    ORVEX_FILE_ID::Record(self).character = value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Use", void, (ScriptObject* self)) { ORVEX_FILE_ID::Record(self).type = kGUIEventUsed; }
ORVEX_INTERNAL_CALL("OrvexEngine.Event::Internal_SetNativeEvent", void, (void* record)) {
    GetGUIState().SetNativeEvent(static_cast<InputEvent*>(record));
}
