// Internal calls of the managed Coroutine handle.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingNativeHandle.h"

// The field is cleared with the release, so a handle reached again never names a freed record.
ORVEX_INTERNAL_CALL("OrvexEngine.Coroutine::ReleaseCoroutine", void, (ScriptObject* self)) {
    MonoBehaviour::ReleaseCoroutine(static_cast<Coroutine*>(ExchangeScriptingNativeHandle(self, nullptr)));
}
