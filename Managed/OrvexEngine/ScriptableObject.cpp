/*
 * Creates script data objects along two paths. Constructing one directly runs the ctor, which
 * hands the new object to the engine; CreateInstance instead passes a type to the engine and gets
 * the finished object back.
 */
#include "Managed/OrvexEngine/ScriptableObject.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// The raw this pointer converts to a temporary ScriptRef that lasts for the call.
void ScriptableObject::ctor() { Internal_CreateScriptableObject(this); }

void ScriptableObject::Internal_CreateScriptableObject(const ScriptRef<ScriptableObject>& self) {
    ORVEX_ICALL("OrvexEngine.ScriptableObject::Internal_CreateScriptableObject", void(ScriptObject*))(self.Object());
}

ScriptRef<ScriptableObject> ScriptableObject::CreateInstance(const ScriptRef<System::Type>& type) {
    return CreateInstanceFromType(type);
}

ScriptRef<ScriptableObject> ScriptableObject::CreateInstanceFromType(const ScriptRef<System::Type>& type) {
    // The engine returns an untyped object, which FromObject turns into a typed reference.
    return ScriptRef<ScriptableObject>::FromObject(
        ORVEX_ICALL("OrvexEngine.ScriptableObject::CreateInstanceFromType", ScriptObject*(ScriptObject*))(type.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ScriptableObject, kEngineImage, "OrvexEngine", "ScriptableObject") {
    // CreateInstance also has a template form in the class, so the signature is spelled out to
    // pick the one taking a type.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, Internal_CreateScriptableObject), {"self"})
     .method(ORVEX_STATIC_OVERLOAD(Public, CreateInstance, ScriptRef<OrvexEngine::ScriptableObject>(const ScriptRef<System::Type>&)), {"type"})
     .method(ORVEX_STATIC_METHOD(Private, CreateInstanceFromType), {"type"});
}
