/*
 * Delivers a clip event to the scripts of a game object. FireAnimationEvent walks the components
 * and hands each script behaviour to CallOnBehaviour, which looks up the method by name, lets
 * AddArgument choose a stored value that suits its parameter, and invokes it. A managed event
 * object points straight at the clip's record, so that link and the event's stateSender last just
 * for the call. Immediate destruction is disabled while script code runs, because the walk is
 * still in progress.
 */
#include "Runtime/Animation/AnimationEvent.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Animation/ScriptingNativeRecord.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// False when either class is missing, so a parameter without a resolved class falls through to the
// later tests.
bool IsEngineObjectClass(const ScriptClass* klass) {
    const ScriptClass* engineObject = GetCommonScriptingClasses().Class(kCommonObject);
    return klass != nullptr && engineObject != nullptr && klass->IsSubclassOf(engineObject);
}

// A managed event over the clip's own record (not owned), made without running a constructor.
ScriptRef<ScriptObject> CreateEventObject(AnimationEvent& event, ScriptClass& klass) {
    ScriptRef<ScriptObject> object = CreateScriptObject(&klass);
    // The slot receives the record's address, not a copy. CallOnBehaviour has to clear it after
    // the call, since the managed object may live longer than the record.
    if (void** slot = FindNativeRecordSlot(object.Object(), kAnimationEventRecordField)) *slot = &event;
    return object;
}

// The argument the method's one parameter takes, in the order float, int, string, managed event,
// engine object, enum; false for any other parameter. A managed event made for it is kept in
// eventObject.
bool AddArgument(AnimationEvent& event, const ScriptParam& parameter, ScriptingArguments& arguments,
                 ScriptRef<ScriptObject>& eventObject) {
    // Stays null for a parameter without a resolver; the tests on kind still work then, and those
    // on the class check for null first.
    ScriptClass* klass = parameter.resolveClass ? parameter.resolveClass() : nullptr;
    if (parameter.kind == ScriptKind::R4) return arguments.AddFloat(event.floatParameter);
    if (parameter.kind == ScriptKind::I4) return arguments.AddInt(event.intParameter);
    // A string parameter is recognised by its kind or by its class, since either may be what
    // identifies it.
    if (parameter.kind == ScriptKind::String || (klass != nullptr && klass == GetCommonScriptingClasses().Class(kCommonString)))
        return arguments.AddString(event.data.c_str());
    if (klass != nullptr && klass == GetCommonScriptingClasses().Class(kCommonAnimationEvent)) {
        // Held by the caller's reference, so the object outlives this function and its slot can be
        // cleared after the invocation.
        eventObject = CreateEventObject(event, *klass);
        return arguments.AddObject(eventObject.Object());
    }
    if (IsEngineObjectClass(klass)) return arguments.AddObject(ObjectToScriptingObject(event.objectReferenceParameter.Get()));
    // An enum gets the same stored number as an int parameter: an intParameter of 2 arrives as the
    // enum value 2.
    if (klass != nullptr && klass->isEnum) return arguments.AddInt(event.intParameter);
    return false;
}

void ReportUnsupportedSignature(const AnimationEvent& event, MonoBehaviour& behaviour) {
    ErrorStringObject(FormatString("Failed to call AnimationEvent %s of class %s.\nThe function must have either 0 or 1 "
                                   "parameters and the parameter can only be: string, float, int, enum, Object and "
                                   "AnimationEvent.",
                                   event.functionName.c_str(), behaviour.GetScriptClassName().c_str()),
                      behaviour.GetInstanceID());
}

void CallOnBehaviour(AnimationEvent& event, AnimationState* state, MonoBehaviour& behaviour) {
    ScriptObject* instance = behaviour.GetInstance();
    // A behaviour without a live script instance is passed over silently, as is one whose class
    // lacks the method. One event may therefore reach several scripts or none.
    if (instance == nullptr || !behaviour.IsInstanceAlive()) return;
    const ScriptingMethod* method = behaviour.FindMethod(event.functionName.c_str());
    if (method == nullptr) return;
    ScriptingInvocation invocation(method);
    invocation.object = instance;
    invocation.logContext = behaviour.GetInstanceID();
    const int parameters = method->method->GetParamCount();
    ScriptRef<ScriptObject> eventObject;
    // The order of the tests matters: params[0] is touched just when there is exactly one
    // parameter. A method without parameters skips AddArgument and is called with no argument.
    if (parameters > 1 ||
        (parameters == 1 && !AddArgument(event, method->method->params[0], invocation.Arguments(), eventObject))) {
        ReportUnsupportedSignature(event, behaviour);
        return;
    }
    // The old value is saved and put back rather than reset to 0, so a call made while destruction
    // was already disabled leaves it disabled.
    const int forbidden = Object::GetDisableImmediateDestruction();
    Object::SetDisableImmediateDestruction(1);
    event.stateSender = state;
    ScriptRef<ScriptObject> result = invocation.Invoke();
    // A coroutine's first step runs as it starts, still inside the walk over the clip's events.
    const ScriptClass* enumerator = GetCommonScriptingClasses().Class(kCommonIEnumerator);
    // The declared return type must be IEnumerator itself. A method declared to return object is
    // not started as a coroutine, even if the value it returns is an enumerator.
    if (result && enumerator != nullptr && method->method->GetReturnClass() == enumerator)
        behaviour.StartCoroutineManaged(result.Get());
    Object::SetDisableImmediateDestruction(forbidden);
    // Cleared after the coroutine's first step, so that step still sees the sending state.
    event.stateSender = nullptr;
    // A script that kept the object can no longer reach the clip's record.
    if (void** slot = FindNativeRecordSlot(eventObject.Object(), kAnimationEventRecordField)) *slot = nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool FireAnimationEvent(AnimationEvent& event, AnimationState* state, Component& owner) {
    GameObject* gameObject = owner.GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return false;
    // Handlers may add or remove components: the count is read anew each time.
    for (int i = 0; i < gameObject->GetComponentCount(); ++i) {
        if (gameObject->GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
        Component* component = gameObject->GetComponentPtrAtIndex(i);
        // The class ID test above is what makes this static_cast valid.
        if (component != nullptr) ORVEX_FILE_ID::CallOnBehaviour(event, state, *static_cast<MonoBehaviour*>(component));
    }
    // True says that the game object was active, not that a method was found or called.
    return true;
}
