// The runtime's own view of object headers: flags, the tracked lists and the reference slots.
#pragma once
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"

namespace Orvex::Script {

enum ObjectFlags : uint32_t { kQueued = 1, kTracked = 2, kFinalized = 4, kHasWeakHandles = 8, kOld = 16, kImmortal = 32 };

struct ObjectAccess {
    static std::atomic<uint32_t>& Flags(ScriptObject* o) { return o->m_Flags; }
    static std::atomic<int32_t>& Count(ScriptObject* o) { return o->m_Count; }
    static int32_t& TrialCount(ScriptObject* o) { return o->m_TrialCount; }
    static ScriptObject*& TrackPrev(ScriptObject* o) { return o->m_TrackPrev; }
    static ScriptObject*& TrackNext(ScriptObject* o) { return o->m_TrackNext; }
    static ScriptObject*& QueueNext(ScriptObject* o) { return o->m_QueueNext; }
    static std::recursive_mutex* Monitor(ScriptObject* o) { return o->m_Monitor.load(std::memory_order_acquire); }
    static void SetClass(ScriptObject* o, ScriptClass* k) { o->m_Class = k; }
};

// Allocates zero-filled memory for an object of `size` bytes, builds it with the class's
// constructor and gives it its header (queued with count zero, tracked when it can hold references).
ScriptObject* AllocateObject(ScriptClass* klass, size_t size, void* (*construct)(void*));
// Frees an object now: runs its destructor (which releases its fields) and its memory.
void FreeObject(ScriptObject* o);

// Every counted slot an object holds (declared fields, reference elements of arrays, the
// reference members of boxed values).
void ForEachReferenceSlot(ScriptObject* o, void (*visit)(ScriptObject** slot, void* context), void* context);

// Snapshot of the tracked objects: young ones, or all.
void CollectTrackedObjects(bool includeOld, std::vector<ScriptObject*>& out);
void PromoteTrackedObjects(const std::vector<ScriptObject*>& survivors);
size_t TrackedObjectsMadeSinceLastPass();
void ResetTrackedObjectsMade();

void ClearWeakHandles(ScriptObject* o);
void RunFinalizer(ScriptObject* o);

}  // namespace Orvex::Script
