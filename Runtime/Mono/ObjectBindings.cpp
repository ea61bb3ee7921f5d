// Internal calls of the managed Object class that decide equality and truth of handles.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Object::CompareBaseObjectsInternal", bool, (ScriptObject* lhs, ScriptObject* rhs)) {
    return CompareBaseObjects(lhs, rhs);
}
