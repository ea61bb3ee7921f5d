// Internal calls of the managed Behaviour class.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Behaviour::get_enabled", bool, (ScriptObject* self)) {
    return ScriptingObjectToObjectOrThrow<Behaviour>(self)->GetEnabled();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Behaviour::set_enabled", void, (ScriptObject* self, bool value)) {
    ScriptingObjectToObjectOrThrow<Behaviour>(self)->SetEnabled(value);
}
