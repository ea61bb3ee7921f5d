/*
 * Forwards a script's delayed calls and coroutines to the engine, which does the scheduling; no
 * timer or routine list is kept here. Each call passes this object first, then method names as raw
 * string pointers and other references as plain object pointers. Coroutine handles come back as
 * untyped objects and are wrapped again before scripts see them. The registration at the end
 * publishes the methods, including each overload by its full signature.
 */
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include "Managed/OrvexEngine/Coroutine.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using CoroutineRef = ScriptRef<OrvexEngine::Coroutine>;
using StringRef = ScriptRef<ScriptString>;
using EnumeratorRef = ScriptRef<System::Collections::IEnumerator>;

// The level print passes as the log call's first argument.
constexpr int32_t kPlainLogLevel = 0;

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::CoroutineRef;

// Construction is handed to the engine along with the new object, so a derived class that skips
// this ctor leaves that engine step undone.
void MonoBehaviour::ctor() { ORVEX_ICALL("OrvexEngine.MonoBehaviour::.ctor", void(ScriptObject*))(this); }

void MonoBehaviour::Internal_CancelInvokeAll() {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::Internal_CancelInvokeAll", void(ScriptObject*))(this);
}

// Only the name crosses, so a misspelled method is not noticed here or by the compiler. The time
// is passed on unchanged.
void MonoBehaviour::Invoke(const ScriptRef<ScriptString>& methodName, float time) {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::Invoke", void(ScriptObject*, ScriptString*, float))(this, methodName.Get(), time);
}

void MonoBehaviour::InvokeRepeating(const ScriptRef<ScriptString>& methodName, float time, float repeatRate) {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::InvokeRepeating", void(ScriptObject*, ScriptString*, float, float))(
        this, methodName.Get(), time, repeatRate);
}

// Cancelling everything has its own engine call, apart from the by-name one below, so no special
// name is needed to mean all.
void MonoBehaviour::CancelInvoke() { Internal_CancelInvokeAll(); }

void MonoBehaviour::CancelInvoke(const ScriptRef<ScriptString>& methodName) {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::CancelInvoke", void(ScriptObject*, ScriptString*))(this, methodName.Get());
}

bool MonoBehaviour::IsInvoking(const ScriptRef<ScriptString>& methodName) {
    return ORVEX_ICALL("OrvexEngine.MonoBehaviour::IsInvoking", bool(ScriptObject*, ScriptString*))(this, methodName.Get());
}

// The enumerator form is a plain alias of StartCoroutine_Auto, so both start a routine through the
// same engine call.
ScriptRef<Coroutine> MonoBehaviour::StartCoroutine(const ScriptRef<System::Collections::IEnumerator>& routine) {
    return StartCoroutine_Auto(routine);
}

ScriptRef<Coroutine> MonoBehaviour::StartCoroutine_Auto(const ScriptRef<System::Collections::IEnumerator>& routine) {
    return CoroutineRef::FromObject(ORVEX_ICALL("OrvexEngine.MonoBehaviour::StartCoroutine_Auto",
                                                ScriptObject*(ScriptObject*, ScriptObject*))(this, routine.Object()));
}

// The name and its one argument go to a different engine call from the enumerator form; here the
// engine gets a method to look up, not a routine that already exists.
ScriptRef<Coroutine> MonoBehaviour::StartCoroutine(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value) {
    return CoroutineRef::FromObject(ORVEX_ICALL("OrvexEngine.MonoBehaviour::StartCoroutine",
                                                ScriptObject*(ScriptObject*, ScriptString*, ScriptObject*))(
        this, methodName.Get(), value.Object()));
}

ScriptRef<Coroutine> MonoBehaviour::StartCoroutine(const ScriptRef<ScriptString>& methodName) {
    // The second argument selects the two-parameter overload, so this does not call itself; the
    // started method's value is null.
    return StartCoroutine(methodName, nullptr);
}

void MonoBehaviour::StopCoroutine(const ScriptRef<ScriptString>& methodName) {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::StopCoroutine", void(ScriptObject*, ScriptString*))(this, methodName.Get());
}

void MonoBehaviour::StopAllCoroutines() {
    ORVEX_ICALL("OrvexEngine.MonoBehaviour::StopAllCoroutines", void(ScriptObject*))(this);
}

void MonoBehaviour::print(const ScriptRef<ScriptObject>& message) {
    // The null test comes first because ToString needs an object to run on. A boxed 42 logs as 42,
    // and a null message logs as Null.
    ScriptRef<ScriptString> text = message ? message->ToString() : ScriptRef<ScriptString>("Null"_s);
    // This calls the log's engine entry directly. The object argument is null because print is
    // static and has no instance to offer.
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(
        ORVEX_FILE_ID::kPlainLogLevel, text.Get(), nullptr);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::MonoBehaviour, kEngineImage, "OrvexEngine", "MonoBehaviour") {
    using namespace ORVEX_FILE_ID;
    // Overloaded names need their signature spelled out, since the name alone does not tell the
    // compiler which member is meant. A changed signature in the header must be changed here too,
    // with its parameter names in the same order.
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Internal_CancelInvokeAll))
     .method(ORVEX_METHOD(Public, Invoke), {"methodName", "time"})
     .method(ORVEX_METHOD(Public, InvokeRepeating), {"methodName", "time", "repeatRate"})
     .method(ORVEX_OVERLOAD(Public, CancelInvoke, void()))
     .method(ORVEX_OVERLOAD(Public, CancelInvoke, void(const StringRef&)), {"methodName"})
     .method(ORVEX_METHOD(Public, IsInvoking), {"methodName"})
     .method(ORVEX_OVERLOAD(Public, StartCoroutine, CoroutineRef(const EnumeratorRef&)), {"routine"})
     .method(ORVEX_METHOD(Public, StartCoroutine_Auto), {"routine"})
     .method(ORVEX_OVERLOAD(Public, StartCoroutine, CoroutineRef(const StringRef&, const ScriptRef<ScriptObject>&)),
             {"methodName", "value"})
     .method(ORVEX_OVERLOAD(Public, StartCoroutine, CoroutineRef(const StringRef&)), {"methodName"})
     .method(ORVEX_METHOD(Public, StopCoroutine), {"methodName"})
     .method(ORVEX_METHOD(Public, StopAllCoroutines))
     .method(ORVEX_STATIC_METHOD(Public, print), {"message"});
}
