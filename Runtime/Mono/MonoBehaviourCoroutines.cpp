/*
 * Turns a script's enumerator into a running coroutine and gives the core scheduler the managed
 * calls that step it. A start resolves the enumerator's methods, creates a record in the
 * behaviour's active list, runs the first step at once and wraps a surviving record in a managed
 * handle. Yielded objects are classified by engine class, and native addresses are read from the
 * first instance field, where a handle also stores its record. Records are reference counted, so
 * stopping a wait must give back its reference along with its link or callback. The scripting
 * bridge must be installed before a step runs.
 */
#include "Runtime/Mono/MonoBehaviourCoroutines.h"

#include <cstring>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Runtime/Serialize/AsyncOperation.h"

namespace { namespace ORVEX_FILE_ID {

// The first instance field of an engine class, which holds the native address or the seconds.
const ScriptField* FirstInstanceField(const ScriptClass* klass, ScriptKind kind) {
    // Only the first non-static field counts: if its kind differs the answer is null, and later
    // fields are not searched. An unresolved class gives null too, so callers handle a missing
    // class and an unexpected layout alike.
    if (klass == nullptr) return nullptr;
    for (const ScriptField& field : klass->fields) {
        if (field.isStatic) continue;
        return field.kind == kind ? &field : nullptr;
    }
    return nullptr;
}

// The offset counts from the start of the managed object. T has to match the size of the kind, a
// float for R4 or a pointer for IntPtr, because the bytes are copied unchecked. On false, out
// keeps the value it had.
template <class T>
bool ReadFirstField(ScriptObject* value, const ScriptClass* klass, ScriptKind kind, T& out) {
    const ScriptField* field = FirstInstanceField(klass, kind);
    if (field == nullptr) return false;
    std::memcpy(&out, reinterpret_cast<const char*>(value) + field->offset, sizeof(T));
    return true;
}

// Sets klass even when the test fails, and to the engine class rather than the value's own.
// ReadFirstField depends on this: for a script class derived from an engine class, the wanted
// field belongs to the base. The value must not be null.
bool IsOfCommonClass(ScriptObject* value, int slot, const ScriptClass*& klass) {
    klass = GetCommonScriptingClasses().Class(slot);
    return klass != nullptr && value->GetClass()->IsSubclassOf(klass);
}

// A null result can't tell a failure from a method that returned null, so raised reports the
// failure separately. RemoveCoroutine clears the behaviour, so a call made for a removed coroutine
// logs with context 0.
ScriptRef<ScriptObject> InvokeOnEnumerator(const Coroutine& coroutine, const ScriptingMethod* method, bool& raised) {
    ScriptingInvocationNoArgs invocation(method);
    invocation.object = coroutine.enumerator;
    invocation.logContext = coroutine.behaviour != nullptr ? coroutine.behaviour->GetInstanceID() : 0;
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> result = invocation.InvokeChecked(&exception);
    raised = static_cast<bool>(exception);
    return result;
}

// Holds no state: what a step needs comes from the Coroutine record passed in, so one instance can
// serve all behaviours.
class BridgeCoroutineScripting final : public ICoroutineScripting {
public:
    // False means the enumerator raised, and more is then false as well. True with more false is
    // the normal end of the routine.
    bool MoveNext(const Coroutine& coroutine, bool& more) override {
        bool raised = false;
        const ScriptRef<ScriptObject> result = InvokeOnEnumerator(coroutine, coroutine.moveNextMethod, raised);
        more = !raised && IsBoxedBooleanTrue(result.Object());
        return !raised;
    }
    bool GetCurrent(const Coroutine& coroutine, ScriptRef<ScriptObject>& value) override {
        bool raised = false;
        value = InvokeOnEnumerator(coroutine, coroutine.currentMethod, raised);
        return !raised;
    }
    CoroutineYield ClassifyYield(ScriptObject* value) override;
    // Gives up the handle that CreateCoroutine took for the enumerator.
    void FreeEnumeratorHandle(uint32_t handle) override { ScriptingGCHandleFree(handle); }
};

CoroutineYield BridgeCoroutineScripting::ClassifyYield(ScriptObject* value) {
    using Kind = CoroutineYieldKind;
    CoroutineYield yield;
    // Yielding null is no error: the result keeps the defaults of CoroutineYield.
    if (value == nullptr) return yield;
    const ScriptClass* klass = nullptr;
    if (IsOfCommonClass(value, kCommonWaitForSeconds, klass)) {
        // If the seconds can't be read as a float the yield counts as Other, so a timed wait is
        // not started with a length that was never read.
        yield.kind = ReadFirstField(value, klass, ScriptKind::R4, yield.seconds) ? Kind::WaitForSeconds : Kind::Other;
    } else if (IsOfCommonClass(value, kCommonWaitForFixedUpdate, klass)) {
        yield.kind = Kind::WaitForFixedUpdate;
    } else if (IsOfCommonClass(value, kCommonWaitForEndOfFrame, klass)) {
        yield.kind = Kind::WaitForEndOfFrame;
    } else if (IsOfCommonClass(value, kCommonCoroutine, klass)) {
        // The address is the one CreateManagedCoroutine stored in the handle. An empty handle
        // becomes Other, so Kind::Coroutine comes with a non-null record.
        yield.kind = ReadFirstField(value, klass, ScriptKind::IntPtr, yield.coroutine) && yield.coroutine != nullptr
                         ? Kind::Coroutine
                         : Kind::Other;
    } else if (IsOfCommonClass(value, kCommonWWW, klass)) {
        yield.kind = Kind::WWW;
        ReadFirstField(value, klass, ScriptKind::IntPtr, yield.download);
    } else if (IsOfCommonClass(value, kCommonAsyncOperation, klass)) {
        yield.kind = Kind::AsyncOperation;
        ReadFirstField(value, klass, ScriptKind::IntPtr, yield.operation);
    } else {
        yield.kind = Kind::Other;
    }
    return yield;
}

BridgeCoroutineScripting g_Scripting;

// The record's enumerator method, as the enumerator's own class implements it.
const ScriptingMethod* ResolveEnumeratorMethod(ScriptObject* enumerator, int slot) {
    // The common table holds the interface's method, and the final call maps it to the
    // implementation in the object's class. An object that doesn't implement the interface gives
    // null, which CreateCoroutine turns into a refused start.
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    const ScriptClass* enumeratorInterface = common.Class(kCommonIEnumerator);
    const ScriptingMethod* method = common.Method(slot);
    if (enumerator == nullptr || enumeratorInterface == nullptr || method == nullptr ||
        !enumerator->GetClass()->IsSubclassOf(enumeratorInterface))
        return nullptr;
    return GetScriptingVirtualMethod(*method, enumerator);
}

// The instance IDs of the behaviours whose coroutines run their first steps on this thread,
// innermost last: a retry that starts its own coroutine again before its first wait starts it
// inside its own start.
thread_local std::vector<int> t_FirstSteps;

// A first step runs inside the start, so a routine that restarts itself before its first wait
// would recurse until the native stack ran out. A method called Retry is logged as "Coroutine
// 'Retry' couldn't be started"; a start without a method leaves the name out.
bool RefuseStartingTooDeep(const MonoBehaviour& behaviour, const ScriptingMethod* method) {
    if (!ObjectCallbackNesting::TooDeep(t_FirstSteps, behaviour.GetInstanceID())) return false;
    const std::string name = method != nullptr ? " '" + method->method->name + "'" : std::string();
    ErrorStringObject(FormatString("Coroutine%s couldn't be started because '%s' starts coroutines from their own first "
                                   "steps %d levels deep.",
                                   name.c_str(), behaviour.GetName(), CallbackNesting::kMaxDepth),
                      behaviour.GetInstanceID());
    return true;
}

// The untyped signature lets this serve as the match callback for delayed calls, whose user data
// is the coroutine. Without a routineMethod there is no name, so nothing matches.
int CoroutineNameMatches(void* userData, void* name) {
    const Coroutine& coroutine = *static_cast<const Coroutine*>(userData);
    return coroutine.routineMethod != nullptr &&
                   coroutine.routineMethod->method->name == static_cast<const char*>(name)
               ? 1
               : 0;
}

}}  // namespace ::ORVEX_FILE_ID

void InstallMonoBehaviourCoroutineScripting() { SetICoroutineScripting(&ORVEX_FILE_ID::g_Scripting); }

// Null covers both a refused start and a routine that was already over after its first step. The
// method may be null; it serves the log texts and stopping by name.
Coroutine* MonoBehaviour::CreateCoroutine(ScriptObject* enumerator, const ScriptingMethod* method) {
    using namespace ORVEX_FILE_ID;
    const ScriptingMethod* moveNext = ResolveEnumeratorMethod(enumerator, kCommonIEnumeratorMoveNext);
    const ScriptingMethod* current = ResolveEnumeratorMethod(enumerator, kCommonIEnumeratorGetCurrent);
    if (moveNext == nullptr || current == nullptr) {
        if (method != nullptr)
            LogStringObject(FormatString("Coroutine '%s' couldn't be started!", method->method->name.c_str()),
                            GetInstanceID());
        else
            LogStringObject("Coroutine couldn't be started!", GetInstanceID());
        return nullptr;
    }
    // Checked before the record is created, so a refusal leaves nothing to undo.
    if (RefuseStartingTooDeep(*this, method)) return nullptr;
    Coroutine* coroutine = Coroutine::Create(this, m_ActiveCoroutines);
    coroutine->enumerator = enumerator;
    // The raw pointer in a native record doesn't keep the managed enumerator alive; this handle
    // does.
    coroutine->enumeratorHandle = ScriptingGCHandleNew(enumerator);
    coroutine->routineMethod = method;
    coroutine->moveNextMethod = moveNext;
    coroutine->currentMethod = current;
    {
        const ObjectCallbackNesting nesting(t_FirstSteps, GetInstanceID());
        // Script code runs here, before the start returns, and may stop this coroutine or destroy
        // the behaviour. The lines after it therefore use only the record, which this method's own
        // reference keeps alive.
        Coroutine::RunFirstStep(*coroutine);
    }
    // Read before the release, which may free the record. A count of 1 means only this method
    // still held it, so the result is null; with 2, something such as a pending wait holds it too,
    // and one reference remains after the release.
    const int references = coroutine->refCount;
    Coroutine::ReleaseCoroutine(coroutine);
    return references >= 2 ? coroutine : nullptr;
}

ScriptRef<ScriptObject> MonoBehaviour::StartCoroutineManaged(ScriptObject* enumerator) {
    if (!IsGameObjectActive()) {
        ErrorStringObject(FormatString("Coroutine couldn't be started because the the game object '%s' is inactive!",
                                       GetName()),
                          GetInstanceID());
        return nullptr;
    }
    return CreateManagedCoroutine(CreateCoroutine(enumerator, nullptr));
}

ScriptRef<ScriptObject> MonoBehaviour::StartCoroutineByName(const char* name, ScriptObject* argument) {
    if (!IsGameObjectActive()) {
        ErrorStringObject(FormatString("Coroutine '%s' couldn't be started because the the game object '%s' is inactive!",
                                       name, GetName()),
                          GetInstanceID());
        return nullptr;
    }
    const ScriptingMethod* method = FindMethod(name);
    if (method == nullptr) {
        ErrorStringObject(FormatString("Coroutine '%s' couldn't be started!", name), GetInstanceID());
        return nullptr;
    }
    // A method that doesn't return an enumerator still runs, but the script gets a null handle.
    return CreateManagedCoroutine(CallMethodAndStartCoroutine(method, argument));
}

void MonoBehaviour::StopCoroutineByName(const char* name) {
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
        delayed->CancelCallDelayed(this, &Coroutine::ContinueCoroutine, &ORVEX_FILE_ID::CoroutineNameMatches,
                                   const_cast<char*>(name));
    for (Coroutine* coroutine = m_ActiveCoroutines.First(); coroutine != nullptr;
         coroutine = m_ActiveCoroutines.Next(*coroutine)) {
        if (ORVEX_FILE_ID::CoroutineNameMatches(coroutine, const_cast<char*>(name)) == 1) {
            RemoveCoroutine(*coroutine);
            // The removed record has left the list, so Next can't go on from it.
            return;
        }
    }
}

void MonoBehaviour::StopAllCoroutines() {
    if (m_ActiveCoroutines.IsEmpty()) return;
    if (DelayedCallManager* delayed = GetDelayedCallManagerPtr())
        delayed->CancelCallDelayed(this, &Coroutine::ContinueCoroutine);
    // Downloads keep their continuations apart from the delayed calls, so they need a cancel of
    // their own. The loop then asks for First each time, because RemoveCoroutine unlinks the
    // record it is given.
    WWW::CancelCallWhenDone(this, &Coroutine::ContinueCoroutine);
    while (Coroutine* coroutine = m_ActiveCoroutines.First()) RemoveCoroutine(*coroutine);
}

ScriptRef<ScriptObject> MonoBehaviour::CreateManagedCoroutine(Coroutine* coroutine) {
    if (coroutine == nullptr) return nullptr;
    const ScriptClass* klass = GetCommonScriptingClasses().Class(kCommonCoroutine);
    const ScriptField* field = ORVEX_FILE_ID::FirstInstanceField(klass, ScriptKind::IntPtr);
    // A null handle doesn't stop the coroutine: it goes on running, and the script merely has no
    // object to yield on.
    if (field == nullptr) return nullptr;
    ScriptRef<ScriptObject> handle = CreateScriptingObject(const_cast<ScriptClass*>(klass));
    if (!handle) return nullptr;
    std::memcpy(reinterpret_cast<char*>(handle.Object()) + field->offset, &coroutine, sizeof(coroutine));
    coroutine->handleOwned = true;
    return handle;
}

void MonoBehaviour::RemoveCoroutine(Coroutine& coroutine) {
    coroutine.RemoveFromList();
    coroutine.behaviour = nullptr;
    if (Coroutine* awaited = coroutine.waitingFor) {
        // Both ends of the link are cut first, so the awaited coroutine can't resume a removed
        // waiter. The release comes last because it gives back the wait's reference and the record
        // may be gone afterwards.
        awaited->waiter = nullptr;
        coroutine.waitingFor = nullptr;
        Coroutine::ReleaseCoroutine(&coroutine);
    } else if (AsyncOperation* operation = coroutine.asyncOperation;
               operation != nullptr && operation->HasCoroutineCallbackFor(&coroutine)) {
        // Only while the operation still holds its call back: the field outlives the wait, and a
        // coroutine resumed by its operation waits on something else with that reference. The
        // call back goes with the reference: a step or start may still hold the coroutine.
        operation->SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
        Coroutine::ReleaseCoroutine(&coroutine);
    }
}

void MonoBehaviour::ReleaseCoroutine(Coroutine* coroutine) {
    if (coroutine != nullptr) Coroutine::DestroyCoroutineHandle(*coroutine);
}
