/*
 * Lets the engine call a script method by its name, on an object or on a class, with at most one
 * argument. Both entry points pack the argument the same way and pass it to the global
 * InvokeMember, whose result they return unchanged.
 */
#include "Managed/OrvexEngine/EngineCallbacks.h"

#include <vector>

#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// The one argument of a call by name; none when it is null.
std::vector<ScriptRef<ScriptObject>> PackedArgument(const ScriptRef<ScriptObject>& variable) {
    // The callee gets an empty list, not a list holding one null, so a null argument cannot be
    // told apart from no argument.
    if (!variable) return {};
    return {variable};
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

ScriptRef<ScriptObject> SetupCoroutine::InvokeMember(const ScriptRef<ScriptObject>& behaviour, const ScriptRef<ScriptString>& name,
                                                     const ScriptRef<ScriptObject>& variable) {
    std::vector<ScriptRef<ScriptObject>> arguments = ORVEX_FILE_ID::PackedArgument(variable);
    // The leading :: is needed, as this method's own name would otherwise hide the global
    // function. The lookup starts at the object's runtime class.
    return ::InvokeMember(behaviour->GetClass(), ToUtf8(name), behaviour.Object(), arguments);
}
ScriptRef<ScriptObject> SetupCoroutine::InvokeStatic(const ScriptRef<ScriptObject>& klass, const ScriptRef<ScriptString>& name,
                                                     const ScriptRef<ScriptObject>& variable) {
    ScriptClass* type = GetClassOfTypeObject(klass.Object());
    // A type object that yields no class is reported to the script as a null reference before the
    // argument is packed or the call made.
    if (type == nullptr) Orvex::Script::ThrowNullReference();
    std::vector<ScriptRef<ScriptObject>> arguments = ORVEX_FILE_ID::PackedArgument(variable);
    // The null target marks a call without an instance.
    return ::InvokeMember(type, ToUtf8(name), nullptr, arguments);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SetupCoroutine, kEngineImage, "OrvexEngine", "SetupCoroutine") {
    c.method(ORVEX_STATIC_METHOD(Public, InvokeMember), {"behaviour", "name", "variable"})
     .method(ORVEX_STATIC_METHOD(Public, InvokeStatic), {"klass", "name", "variable"});
}
