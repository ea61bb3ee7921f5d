/*
 * Keeps one state object per control ID in a single static dictionary. One lookup creates or
 * replaces an object when the stored class does not match, the other only reads, and both reach
 * the dictionary through the same accessor, which makes it on first use.
 */
#include "Managed/OrvexEngine/ControlStateTable.h"

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace { namespace ORVEX_FILE_ID {

// As activation does: a new object with its parameterless constructor run.
ScriptRef<ScriptObject> Construct(ScriptClass* klass) {
    ScriptRef<ScriptObject> object = CreateScriptObject(klass);
    // A class without a parameterless constructor is not refused; its object is returned with no
    // constructor run.
    if (const ScriptMethod* ctor = klass->FindMethod(".ctor", 0)) {
        ScriptRef<ScriptObject> exception;
        Invoke(ctor, object.Object(), nullptr, &exception);
        // Invoke hands a script exception back through the out reference, so it must be raised
        // again here or a half-built object would be returned.
        if (exception) ThrowScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    }
    return object;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

System::Dictionary<int32_t, ScriptRef<ScriptObject>>& ControlStateTable::Cache() {
    if (!s_StateCache) s_StateCache = New<System::Dictionary<int32_t, ScriptRef<ScriptObject>>>();
    return *s_StateCache;
}

ScriptRef<ScriptObject> ControlStateTable::GetOrCreateState(const ScriptRef<System::Type>& type, int32_t controlID) {
    ScriptClass* klass = type->GetTypeClass();
    ScriptRef<ScriptObject> state;
    // The class must match exactly: asking for a base class of the stored object replaces that
    // object, though FindState would have returned it.
    if (Cache().TryGetValue(controlID, state) && state && state->GetClass() == klass) return state;
    state = ORVEX_FILE_ID::Construct(klass);
    // Stored only after construction succeeds, so a constructor that throws leaves the old entry
    // in place.
    Cache().set_Item(controlID, state);
    return state;
}

ScriptRef<ScriptObject> ControlStateTable::FindState(const ScriptRef<System::Type>& type, int32_t controlID) {
    const ScriptRef<ScriptObject> state = Cache().get_Item(controlID);
    return state && state->GetClass()->IsSubclassOf(type->GetTypeClass()) ? state : nullptr;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ControlStateTable, kEngineImage, "OrvexEngine", "ControlStateTable") {
    c.field(ORVEX_FIELD(Private, s_StateCache))
     .method(ORVEX_STATIC_METHOD(Public, GetOrCreateState), {"t", "controlID"})
     .method(ORVEX_STATIC_METHOD(Public, FindState), {"t", "controlID"});
}
