// Internal calls of the managed MonoBehaviour class: invokes by name and coroutines.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvoke.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// Returns a reference, so callers need no null check: a self that can't be resolved leaves by a
// script exception before any engine call is made.
MonoBehaviour& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<MonoBehaviour>(self); }

// Coroutines run only on a script behaviour; a destroyed one raises as every member does.
MonoBehaviour& CoroutineOwner(Object& self) {
    // The two start calls resolve self only as far as Object, so an object of another type gets
    // this argument exception instead of the error from Self.
    MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&self);
    if (behaviour == nullptr) RaiseArgumentException("Coroutines can only be started from a MonoBehaviour");
    return *behaviour;
}

}}  // namespace ::ORVEX_FILE_ID

// The engine object exists before its script instance.
ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::.ctor", void, (ScriptObject*)) {}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::Internal_CancelInvokeAll", void, (ScriptObject* self)) {
    CancelAllInvokes(ORVEX_FILE_ID::Self(self));
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::Invoke", void, (ScriptObject* self, ScriptString* methodName, float time)) {
    // A repeat rate of 0 is what makes the call a single one, so InvokeRepeating with a rate of 0
    // does exactly the same as Invoke.
    InvokeDelayed(ORVEX_FILE_ID::Self(self), methodName, time, 0.0f);
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::InvokeRepeating", void,
                    (ScriptObject* self, ScriptString* methodName, float time, float repeatRate)) {
    InvokeDelayed(ORVEX_FILE_ID::Self(self), methodName, time, repeatRate);
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::CancelInvoke", void, (ScriptObject* self, ScriptString* methodName)) {
    // Self is resolved before the name is converted, so an unusable behaviour is reported first.
    MonoBehaviour& behaviour = ORVEX_FILE_ID::Self(self);
    // The temporary string lives until the end of the full expression, which keeps the c_str
    // pointer valid for the whole call.
    CancelInvoke(behaviour, ScriptingStringToCpp(methodName).c_str());
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::IsInvoking", bool, (ScriptObject* self, ScriptString* methodName)) {
    MonoBehaviour& behaviour = ORVEX_FILE_ID::Self(self);
    return IsInvoking(behaviour, ScriptingStringToCpp(methodName).c_str());
}

// A returned object stays valid until the managed caller, which adopts it, returns.
ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::StartCoroutine_Auto", ScriptObject*, (ScriptObject* self, ScriptObject* routine)) {
    Object& owner = *ScriptingObjectToObjectOrThrow<Object>(self);
    // The routine is checked after self and before the behaviour type, and that order decides
    // which exception a script sees when several arguments are wrong.
    ScriptingNullCheck(routine);
    return ORVEX_FILE_ID::CoroutineOwner(owner).StartCoroutineManaged(routine).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::StartCoroutine", ScriptObject*,
                    (ScriptObject* self, ScriptString* methodName, ScriptObject* value)) {
    Object& owner = *ScriptingObjectToObjectOrThrow<Object>(self);
    // The name has to be checked before ScriptingStringToCpp uses it. The value is not checked,
    // because null stands for a call without an argument.
    ScriptingNullCheck(methodName);
    MonoBehaviour& behaviour = ORVEX_FILE_ID::CoroutineOwner(owner);
    const std::string name = ScriptingStringToCpp(methodName);
    return behaviour.StartCoroutineByName(name.c_str(), value).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::StopCoroutine", void, (ScriptObject* self, ScriptString* methodName)) {
    MonoBehaviour& behaviour = ORVEX_FILE_ID::Self(self);
    // Finds only coroutines whose record carries a method; one started from a bare enumerator has
    // to be stopped another way.
    behaviour.StopCoroutineByName(ScriptingStringToCpp(methodName).c_str());
}

ORVEX_INTERNAL_CALL("OrvexEngine.MonoBehaviour::StopAllCoroutines", void, (ScriptObject* self)) {
    ORVEX_FILE_ID::Self(self).StopAllCoroutines();
}
