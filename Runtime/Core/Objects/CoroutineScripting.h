// What coroutines need from managed code, called straight on the script runtime: the
// enumerator's methods and handle, the two invocations of a step, and the class of a yielded
// value among the engine's yield instructions.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class AsyncOperation;
class ScriptMethod;
struct Coroutine;

namespace CoroutineScripting {

// False when the enumerator's class lacks "MoveNext" or "get_Current".
bool FindEnumeratorMethods(ScriptObject* enumerator, const ScriptMethod*& moveNext, const ScriptMethod*& current);
uint32_t NewEnumeratorHandle(ScriptObject* enumerator);
void FreeEnumeratorHandle(uint32_t handle);

// Each answers false when the call raised (the exception is logged).
bool InvokeMoveNext(const Coroutine& coroutine, bool& more);
bool InvokeCurrent(const Coroutine& coroutine, ScriptRef<ScriptObject>& value);

enum class YieldKind { Null, WaitForSeconds, WaitForFixedUpdate, WaitForEndOfFrame, Coroutine, AsyncOperation, Other };

struct YieldInstruction {
    YieldKind kind = YieldKind::Null;
    float seconds = 0.0f;
    ::Coroutine* coroutine = nullptr;
    // Null for an operation object without a native operation.
    AsyncOperation* operation = nullptr;
};

// The engine classes "WaitForSeconds", "WaitForFixedUpdate", "WaitForEndOfFrame", "Coroutine" and
// "AsyncOperation" of the engine image; the seconds and the native pointers are their first fields.
YieldInstruction ClassifyYieldedValue(ScriptObject* value);

const char* GetMethodName(const ScriptMethod* method);

}  // namespace CoroutineScripting
