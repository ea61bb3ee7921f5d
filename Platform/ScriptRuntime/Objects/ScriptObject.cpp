/*
 * Allocates, counts, queues and frees managed objects. AllocateObject puts a new object on the
 * release queue with count zero, and Release queues it again when its count falls back to zero;
 * DrainReleaseQueue frees it if the count is still zero by then. Objects that can hold references
 * also sit on a young or old list, guarded by one mutex. Other threads share g_World through
 * ScriptWorldScope, while the drain holds it exclusively. DescribeOverPrototype stands apart: it
 * builds a throwaway instance to describe a class.
 */
#include "Platform/ScriptRuntime/Objects/ObjectInternals.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstring>
#include <shared_mutex>
#include <thread>

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::ObjectAccess;

std::atomic<ScriptObject*> g_ReleaseQueue{nullptr};
std::shared_mutex g_World;
std::atomic<std::thread::id> g_MainThread{};

// Tracked objects: two intrusive lists, young and old.
std::mutex g_TrackedMutex;
ScriptObject* g_Young = nullptr;
ScriptObject* g_Old = nullptr;
size_t g_MadeSinceLastPass = 0;

std::atomic<uint32_t> g_NextIdentityHash{0};

// Lock-free push. The release order publishes the QueueNext link to the drain's acquire exchange,
// and a failed exchange reloads head, so the link is rewritten on every try.
void Enqueue(ScriptObject* o) {
    ScriptObject* head = g_ReleaseQueue.load(std::memory_order_relaxed);
    do {
        ObjectAccess::QueueNext(o) = head;
    } while (!g_ReleaseQueue.compare_exchange_weak(head, o, std::memory_order_release, std::memory_order_relaxed));
}

// fetch_or returns the old flags, so just one of several racing threads sees kQueued clear and
// pushes. An object has a single QueueNext link, and pushing it twice would corrupt the list.
void QueueIfUnqueued(ScriptObject* o) {
    auto& flags = ObjectAccess::Flags(o);
    if (flags.load(std::memory_order_relaxed) & Orvex::Script::kImmortal) return;
    if (!(flags.fetch_or(Orvex::Script::kQueued, std::memory_order_acq_rel) & Orvex::Script::kQueued)) Enqueue(o);
}

void LinkTracked(ScriptObject*& head, ScriptObject* o) {
    ObjectAccess::TrackPrev(o) = nullptr;
    ObjectAccess::TrackNext(o) = head;
    if (head) ObjectAccess::TrackPrev(head) = o;
    head = o;
}

// The head must belong to the list the object is on, as it is rewritten when the object comes
// first. The caller holds g_TrackedMutex.
void UnlinkTracked(ScriptObject*& head, ScriptObject* o) {
    ScriptObject* prev = ObjectAccess::TrackPrev(o);
    ScriptObject* next = ObjectAccess::TrackNext(o);
    if (prev) ObjectAccess::TrackNext(prev) = next;
    else head = next;
    if (next) ObjectAccess::TrackPrev(next) = prev;
}

// Frees the object when nothing holds it any more; its finalizer may revive it.
void ReleaseUnheld(ScriptObject* o) {
    using namespace Orvex::Script;
    auto& flags = ObjectAccess::Flags(o);
    if (flags.load(std::memory_order_relaxed) & kHasWeakHandles) ClearWeakHandles(o);
    if (o->GetClass()->finalizer && !(flags.load(std::memory_order_relaxed) & kFinalized)) {
        flags.fetch_or(kFinalized, std::memory_order_relaxed);
        // The extra count keeps references that the finalizer takes and drops from reaching zero
        // and queueing the object again. If the finalizer stores one reference, the count is 2 and
        // fetch_sub returns 2, so the object lives on; a return of 1 means nothing else holds it.
        // kFinalized stays set, so a revived object is later freed without a second run.
        ObjectAccess::Count(o).fetch_add(1, std::memory_order_relaxed);
        RunFinalizer(o);
        if (ObjectAccess::Count(o).fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    }
    FreeObject(o);
}

#if ORVEX_CHECKED
struct ReferenceRecording {
    const char* begin = nullptr;
    size_t size = 0;
    std::vector<uint32_t> offsets;
};
thread_local ReferenceRecording t_Recording;
#endif

}}  // namespace ::ORVEX_FILE_ID

void ScriptObject::Release() {
    using namespace ORVEX_FILE_ID;
    if (m_Count.fetch_sub(1, std::memory_order_acq_rel) == 1) QueueIfUnqueued(this);
}

std::recursive_mutex& ScriptObject::GetMonitor() {
    std::recursive_mutex* monitor = m_Monitor.load(std::memory_order_acquire);
    if (monitor) return *monitor;
    auto* created = new std::recursive_mutex;
    // When two threads race, the loser's failed exchange loads the winner's mutex into monitor, so
    // it deletes its own and returns that one.
    if (m_Monitor.compare_exchange_strong(monitor, created, std::memory_order_acq_rel)) return *created;
    delete created;
    return *monitor;
}

ScriptRef<ScriptString> ScriptObject::ToString() { return ScriptString::FromUtf8(m_Class->GetFullName()); }
int32_t ScriptObject::GetHashCode() { return GetIdentityHash(); }
bool ScriptObject::Equals(const ScriptRef<ScriptObject>& other) { return other.Object() == this; }
bool ScriptObject::ReferenceEquals(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b) {
    return a.Object() == b.Object();
}

int32_t ScriptObject::GetIdentityHash() {
    int32_t hash = m_IdentityHash.load(std::memory_order_relaxed);
    if (hash != 0) return hash;
    // Never zero (zero means "not given yet") and never negative.
    const int32_t made = int32_t(ORVEX_FILE_ID::g_NextIdentityHash.fetch_add(1, std::memory_order_relaxed) % 0x7FFFFFFFu) + 1;
    // Counter values 0 and 0x7FFFFFFE give 1 and 0x7FFFFFFF, and the next starts over at 1. A
    // thread that loses the exchange returns the number already stored, and its own is skipped.
    return m_IdentityHash.compare_exchange_strong(hash, made, std::memory_order_relaxed) ? made : hash;
}

bool IsScriptMainThread() { return ORVEX_FILE_ID::g_MainThread.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

// m_Locked remembers the choice, so the destructor undoes just what was done here. Scopes on one
// worker thread must not nest, since std::shared_mutex may not be taken twice by the same thread.
ScriptWorldScope::ScriptWorldScope() : m_Locked(!IsScriptMainThread()) {
    if (m_Locked) ORVEX_FILE_ID::g_World.lock_shared();
}
ScriptWorldScope::~ScriptWorldScope() {
    if (m_Locked) ORVEX_FILE_ID::g_World.unlock_shared();
}

ScriptRef<ScriptObject> CreateScriptObject(ScriptClass* klass) {
    if (!klass || !klass->construct || klass->isValueType) {
        ScriptLogError("Cannot create an object of class %s", klass ? klass->GetFullName().c_str() : "(null)");
        return nullptr;
    }
    return ScriptRef<ScriptObject>::FromObject(Orvex::Script::AllocateObject(klass, klass->instanceSize, klass->construct));
}

int64_t GetLiveObjectCount(const ScriptClass* klass) { return klass->liveCount.load(std::memory_order_relaxed); }

void DrainReleaseQueue() {
    using namespace ORVEX_FILE_ID;
    Orvex::Script::ExclusiveWorldLock lock;
    // Each exchange takes the whole queue. Freeing an object can release and queue others, so the
    // loop runs until nothing is left: if A alone holds B, A goes in one round and B in the next,
    // without deep recursion.
    while (ScriptObject* list = g_ReleaseQueue.exchange(nullptr, std::memory_order_acquire)) {
        while (list) {
            ScriptObject* o = list;
            // The link is read first, because o may be freed below or queued again once kQueued is
            // cleared. Clearing the flag before the count check lets a revived object be queued
            // when it next drops to zero.
            list = ObjectAccess::QueueNext(o);
            ObjectAccess::Flags(o).fetch_and(~uint32_t(Orvex::Script::kQueued), std::memory_order_acq_rel);
            if (ObjectAccess::Count(o).load(std::memory_order_acquire) == 0) ReleaseUnheld(o);
        }
    }
}

namespace Orvex::Script {

void SetMainThreadToCurrent() { ORVEX_FILE_ID::g_MainThread.store(std::this_thread::get_id()); }

ExclusiveWorldLock::ExclusiveWorldLock() { ORVEX_FILE_ID::g_World.lock(); }
ExclusiveWorldLock::~ExclusiveWorldLock() { ORVEX_FILE_ID::g_World.unlock(); }

ScriptObject* AllocateObject(ScriptClass* klass, size_t size, void* (*construct)(void*)) {
    using namespace ORVEX_FILE_ID;
    void* memory = GetScriptHost().allocate(size, klass->alignment < 16 ? 16 : klass->alignment);
    if (!memory) throw std::bad_alloc();
    // Count, flags and links start from these zeros, because the ScriptObject constructor sets
    // nothing. The class is filled in after construct, so a constructor cannot rely on GetClass.
    std::memset(memory, 0, size);
    auto* o = static_cast<ScriptObject*>(construct(memory));
    ObjectAccess::SetClass(o, klass);
    klass->liveCount.fetch_add(1, std::memory_order_relaxed);
    if (klass->CanHoldReferences()) {
        ObjectAccess::Flags(o).fetch_or(kTracked, std::memory_order_relaxed);
        std::lock_guard<std::mutex> lock(g_TrackedMutex);
        LinkTracked(g_Young, o);
        ++g_MadeSinceLastPass;
    }
    // Queued from birth, an object that nobody takes is freed by the next drain; a caller that
    // wants to keep it must hold a reference before then.
    ObjectAccess::Flags(o).fetch_or(kQueued, std::memory_order_relaxed);
    Enqueue(o);
    return o;
}

void FreeObject(ScriptObject* o) {
    using namespace ORVEX_FILE_ID;
    const uint32_t flags = ObjectAccess::Flags(o).load(std::memory_order_relaxed);
    if (flags & kTracked) {
        std::lock_guard<std::mutex> lock(g_TrackedMutex);
        UnlinkTracked((flags & kOld) ? g_Old : g_Young, o);
    }
    o->GetClass()->liveCount.fetch_sub(1, std::memory_order_relaxed);
    delete ObjectAccess::Monitor(o);
    o->~ScriptObject();
    GetScriptHost().deallocate(o);
}

// The pointers are appended without being counted, so they stay valid just as long as nothing is
// freed.
void CollectTrackedObjects(bool includeOld, std::vector<ScriptObject*>& out) {
    using namespace ORVEX_FILE_ID;
    std::lock_guard<std::mutex> lock(g_TrackedMutex);
    for (ScriptObject* o = g_Young; o; o = ObjectAccess::TrackNext(o)) out.push_back(o);
    if (includeOld)
        for (ScriptObject* o = g_Old; o; o = ObjectAccess::TrackNext(o)) out.push_back(o);
}

void PromoteTrackedObjects(const std::vector<ScriptObject*>& survivors) {
    using namespace ORVEX_FILE_ID;
    std::lock_guard<std::mutex> lock(g_TrackedMutex);
    for (ScriptObject* o : survivors) {
        auto& flags = ObjectAccess::Flags(o);
        if (flags.load(std::memory_order_relaxed) & kOld) continue;
        UnlinkTracked(g_Young, o);
        LinkTracked(g_Old, o);
        flags.fetch_or(kOld, std::memory_order_relaxed);
    }
}

size_t TrackedObjectsMadeSinceLastPass() {
    std::lock_guard<std::mutex> lock(ORVEX_FILE_ID::g_TrackedMutex);
    return ORVEX_FILE_ID::g_MadeSinceLastPass;
}
void ResetTrackedObjectsMade() {
    std::lock_guard<std::mutex> lock(ORVEX_FILE_ID::g_TrackedMutex);
    ORVEX_FILE_ID::g_MadeSinceLastPass = 0;
}

void RunFinalizer(ScriptObject* o) {
    ScriptRef<ScriptObject> exception;
    Invoke(o->GetClass()->finalizer, o, nullptr, &exception);
    if (exception) LogScriptException(exception);
}

// The prototype does not pass through AllocateObject: it gets no class and is not queued, tracked
// or counted as live, so it is destroyed and deallocated directly. With size zero, run receives a
// null prototype.
void DescribeOverPrototype(ScriptClass& k, size_t size, size_t alignment, PrototypeDescriber run, void* describe) {
    if (size == 0) {
        run(k, nullptr, describe);
        FinishClassLayout(k);
        return;
    }
    void* memory = GetScriptHost().allocate(size, alignment < 16 ? 16 : alignment);
    if (!memory) throw std::bad_alloc();
    std::memset(memory, 0, size);
#if ORVEX_CHECKED
    auto& recording = ORVEX_FILE_ID::t_Recording;
    recording.begin = static_cast<const char*>(memory);
    recording.size = size;
    recording.offsets.clear();
#endif
    void* prototype = k.construct(memory);
#if ORVEX_CHECKED
    // Recording stops as soon as the constructor returns, so reference members built while run
    // executes are not noted.
    recording.begin = nullptr;
    const std::vector<uint32_t> members = std::move(recording.offsets);
#endif
    run(k, prototype, describe);
    FinishClassLayout(k);
#if ORVEX_CHECKED
    if (members != k.referenceOffsets)
        ScriptLogError("Class %s holds %zu reference members that do not match its %zu declared reference fields",
                       k.GetFullName().c_str(), members.size(), k.referenceOffsets.size());
#endif
    if (k.isValueType) k.destroyValue(prototype);
    else static_cast<ScriptObject*>(prototype)->~ScriptObject();
    GetScriptHost().deallocate(memory);
}

#if ORVEX_CHECKED
// Members built outside the prototype's block are ignored. With a block of 64 bytes at 1000,
// address 1040 is recorded as offset 40, while 1064 is already past the end.
void NoteReferenceMember(const void* address) {
    auto& r = ORVEX_FILE_ID::t_Recording;
    const char* p = static_cast<const char*>(address);
    if (r.begin && p >= r.begin && p < r.begin + r.size) r.offsets.push_back(static_cast<uint32_t>(p - r.begin));
}
#endif

}  // namespace Orvex::Script
