/*
 * Keeps the table of drawing functions that GUIStyle.cpp installs for the GUI core, and reads the
 * native style out of a managed wrapper.
 */
#include "Runtime/IMGUI/GUIStyleCalls.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

namespace { namespace ORVEX_FILE_ID {

GUIStyleCalls& Calls() {
    static GUIStyleCalls calls;
    return calls;
}

}}  // namespace ::ORVEX_FILE_ID

void SetGUIStyleCalls(const GUIStyleCalls& calls) { ORVEX_FILE_ID::Calls() = calls; }
const GUIStyleCalls& GetGUIStyleCalls() { return ORVEX_FILE_ID::Calls(); }

// Null for a null handle, a class without the field or an empty wrapper; nothing is raised.
GUIStyle* GUIStyleFromHandle(ScriptObject* handle) {
    const ScriptField* field = handle != nullptr ? handle->GetClass()->FindField("m_Ptr") : nullptr;
    return field != nullptr ? *static_cast<GUIStyle**>(FieldAddress(handle, *field)) : nullptr;
}
