// The edge accessors of the managed RectOffset. The handle keeps the native record's address in
// "m_Ptr"; a handle without one raises NullReferenceException "GetRef".
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Mono/RectOffset.h"

namespace { namespace ORVEX_FILE_ID {

RectOffset& GetRef(ScriptObject* self) {
    ScriptField* field = self ? self->GetClass()->FindField("m_Ptr") : nullptr;
    RectOffset* offset = field ? *static_cast<RectOffset**>(FieldAddress(self, *field)) : nullptr;
    if (!offset) RaiseSystemException("NullReferenceException", "GetRef");
    return *offset;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_left", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).left; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_left", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).left = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_right", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).right; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_right", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).right = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_top", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).top; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_top", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).top = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_bottom", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).bottom; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_bottom", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::GetRef(self).bottom = value;
}
