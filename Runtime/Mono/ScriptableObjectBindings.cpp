// Internal calls of the managed ScriptableObject class.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptableObjectCreation.h"

// An object that already has an instance ID is left alone; the others get their engine object and
// the warning here.
ORVEX_INTERNAL_CALL("OrvexEngine.ScriptableObject::Internal_CreateScriptableObject", void, (ScriptObject* self)) {
    CreateScriptableObjectFromConstructor(self);
}

ORVEX_INTERNAL_CALL("OrvexEngine.ScriptableObject::CreateInstanceFromType", ScriptObject*, (ScriptObject* type)) {
    return CreateScriptableObjectFromType(type);
}
