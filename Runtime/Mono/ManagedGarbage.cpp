#include "Runtime/Mono/ManagedGarbage.h"

#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Mono/MonoDomain.h"

void CollectManagedGarbage() {
    DrainReleaseQueue();
    CollectCycles(true);
    DrainReleaseQueue();
}

void ShutdownManagedRuntime() { CleanupMono(); }
