#include "Runtime/Core/Objects/CoroutineScripting.h"

#include <cstring>

#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/GCHandle.h"
#include "Runtime/Core/Objects/Coroutine.h"

namespace { namespace ORVEX_FILE_ID {

ScriptClass* FindEngineClass(const char* name) {
    Domain* domain = Domain::Get();
    return domain != nullptr ? domain->FindClass("OrvexEngine", name) : nullptr;
}

bool IsOfEngineClass(ScriptObject* value, const char* name, ScriptClass*& klass) {
    klass = FindEngineClass(name);
    return klass != nullptr && value->GetClass()->IsSubclassOf(klass);
}

// The first instance field of the class, read from the value; false when the class has none of
// the expected kind.
template <class T>
bool ReadFirstField(ScriptObject* value, const ScriptClass* klass, ScriptKind kind, T& out) {
    for (const ScriptField& field : klass->fields) {
        if (field.isStatic) continue;
        if (field.kind != kind) return false;
        std::memcpy(&out, reinterpret_cast<const char*>(value) + field.offset, sizeof(T));
        return true;
    }
    return false;
}

bool Raised(const ScriptRef<ScriptObject>& exception) {
    if (!exception) return false;
    LogScriptException(exception);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

namespace CoroutineScripting {

bool FindEnumeratorMethods(ScriptObject* enumerator, const ScriptMethod*& moveNext, const ScriptMethod*& current) {
    ScriptClass* klass = enumerator != nullptr ? enumerator->GetClass() : nullptr;
    moveNext = klass != nullptr ? klass->FindMethodInHierarchy("MoveNext", 0) : nullptr;
    current = klass != nullptr ? klass->FindMethodInHierarchy("get_Current", 0) : nullptr;
    return moveNext != nullptr && current != nullptr;
}

uint32_t NewEnumeratorHandle(ScriptObject* enumerator) { return GCHandle::New(enumerator, GCHandle::Kind::Pinned); }

void FreeEnumeratorHandle(uint32_t handle) {
    if (handle != 0) GCHandle::Free(handle);
}

bool InvokeMoveNext(const Coroutine& coroutine, bool& more) {
    using namespace ORVEX_FILE_ID;
    ScriptRef<ScriptObject> exception;
    const ScriptRef<ScriptObject> result = Invoke(coroutine.moveNextMethod, coroutine.enumerator, nullptr, &exception);
    more = false;
    if (Raised(exception)) return false;
    more = result && Unbox<bool>(result);
    return true;
}

bool InvokeCurrent(const Coroutine& coroutine, ScriptRef<ScriptObject>& value) {
    ScriptRef<ScriptObject> exception;
    value = Invoke(coroutine.currentMethod, coroutine.enumerator, nullptr, &exception);
    return !ORVEX_FILE_ID::Raised(exception);
}

YieldInstruction ClassifyYieldedValue(ScriptObject* value) {
    using namespace ORVEX_FILE_ID;
    YieldInstruction instruction;
    if (value == nullptr) return instruction;
    ScriptClass* klass = nullptr;
    if (IsOfEngineClass(value, "WaitForSeconds", klass)) {
        instruction.kind = ReadFirstField(value, klass, ScriptKind::R4, instruction.seconds) ? YieldKind::WaitForSeconds
                                                                                             : YieldKind::Other;
    } else if (IsOfEngineClass(value, "WaitForFixedUpdate", klass)) {
        instruction.kind = YieldKind::WaitForFixedUpdate;
    } else if (IsOfEngineClass(value, "WaitForEndOfFrame", klass)) {
        instruction.kind = YieldKind::WaitForEndOfFrame;
    } else if (IsOfEngineClass(value, "Coroutine", klass)) {
        instruction.kind = ReadFirstField(value, klass, ScriptKind::IntPtr, instruction.coroutine) &&
                                   instruction.coroutine != nullptr
                               ? YieldKind::Coroutine
                               : YieldKind::Other;
    } else if (IsOfEngineClass(value, "AsyncOperation", klass)) {
        instruction.kind = YieldKind::AsyncOperation;
        ReadFirstField(value, klass, ScriptKind::IntPtr, instruction.operation);
    } else {
        instruction.kind = YieldKind::Other;
    }
    return instruction;
}

const char* GetMethodName(const ScriptMethod* method) { return method != nullptr ? method->name.c_str() : ""; }

}  // namespace CoroutineScripting
