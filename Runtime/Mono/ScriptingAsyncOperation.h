// The managed handle of an engine operation that a script call returns.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class AsyncOperation;

// A new managed AsyncOperation whose native-pointer field (its first pointer field) takes over
// the caller's reference; null, with the reference dropped, when the class is missing. A null
// operation gives null.
ScriptRef<ScriptObject> CreateScriptingAsyncOperation(AsyncOperation* operation);
