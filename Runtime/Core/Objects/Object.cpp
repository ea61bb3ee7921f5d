#include "Runtime/Core/Objects/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>
#include <sparsehash/dense_hash_map>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/InstanceIDHash.h"
#include "Runtime/Core/Objects/InstanceIDMapAllocator.h"
#include "Runtime/Core/Objects/InstanceIDPresence.h"
#include "Runtime/Core/Objects/ObjectPool.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Runtime/Core/Objects/SupportedMessageInputs.h"
#include "Runtime/Core/Platform/Mutex.h"
#include "Runtime/Core/Platform/Thread.h"

// Registry storage lives in ClassRegistry.cpp.
void CreateClassRegistryStorage();
void DestroyClassRegistryStorage();

namespace { namespace ORVEX_FILE_ID {

using InstanceIDMap = google::dense_hash_map<int, Object*, InstanceIDHash, std::equal_to<int>,
                                               InstanceIDMapAllocator<std::pair<const int, Object*>>>;

constexpr int kEmptyKey = -1;
constexpr int kDeletedKey = -2;
// The dense map sizes itself for this many entries at half load: 131,072 buckets.
constexpr size_t kInitialExpectedEntries = 65535;
constexpr int kFirstRuntimeCounter = -10;
constexpr int kReservedRuntimeCounter = -10000;

InstanceIDMap* s_IDToObject = nullptr;
// Whether the map holds no erased entries: true from a copy of its table (which keeps only the
// live ones) until the next erase. Its element count is then its size, so a batch that keeps under
// the growth threshold needs no growth check per insert: each would have found nothing to do.
bool s_MapHasNoErased = true;
// Lives with the map: asks for IDs the map lacks need not touch it.
InstanceIDPresence* s_PresentIDs = nullptr;
int s_LowestInstanceID = kFirstRuntimeCounter;
int s_DisableImmediateDestruction = 0;

// A constructor producing a pooled object while its own factory's request is open: the open
// request is put aside for the inner one, and back however the inner one ends.
struct PendingRequestAside {
    PendingRequestAside() : saved(t_PendingObjectRequest) {
        t_PendingObjectRequest.block = nullptr;
        t_PendingObjectRequest.objectSize = 0;
    }
    ~PendingRequestAside() { t_PendingObjectRequest = saved; }
    PendingRequestAside(const PendingRequestAside&) = delete;
    PendingRequestAside& operator=(const PendingRequestAside&) = delete;
    const PendingObjectRequest saved;
};

__attribute__((noinline)) Object* ProducePooledInsideFactory(int classID, int instanceID, MemoryLabel label,
                                                             ObjectCreationMode mode) {
    const PendingRequestAside aside;
    return Object::ProducePooled(classID, instanceID, label, mode);
}

// Constructed ahead of the library's other static objects, so before any of their initialisers
// or any thread can lock it; a plain object spares every lock a guard check.
__attribute__((init_priority(101))) Mutex s_ObjectMutex;
inline Mutex& ObjectMutex() { return s_ObjectMutex; }

// How many objects ahead a batch registration asks for an object's map slot.
constexpr size_t kRegisterLookahead = 32;
// How many objects of a batch the table has room for go in under one growth check.
constexpr size_t kRegisterRun = 16;
// How many objects of a batch enter their presence bits together, after their map inserts: while
// their IDs are still in the cache (a batch's objects outgrow it).
constexpr size_t kPresenceRun = 64 * kRegisterRun;

// Enters an object in the map and, unless the caller enters them for a whole run, the presence
// bits under its ID.
template <bool kEnterPresence = true>
inline __attribute__((always_inline)) void InsertInMapNoLock(int instanceID, Object* object) {
    s_IDToObject->insert(InstanceIDMap::value_type(instanceID, object));
    if constexpr (kEnterPresence) s_PresentIDs->Insert(instanceID);
}

void InsertNoLock(Object* object) {
    if (s_IDToObject != nullptr) InsertInMapNoLock(object->GetInstanceID(), object);
}

// The map's entries for a batch of loaded objects, made as they are inserted.
class LoadedEntries {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = InstanceIDMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = value_type;

    explicit LoadedEntries(const LoadedObject* at) : m_At(at) {}
    value_type operator*() const { return value_type(m_At->instanceID, m_At->object); }
    LoadedEntries& operator++() {
        ++m_At;
        return *this;
    }
    LoadedEntries operator++(int) {
        LoadedEntries before = *this;
        ++m_At;
        return before;
    }
    bool operator==(const LoadedEntries& other) const { return m_At == other.m_At; }

private:
    const LoadedObject* m_At;
};

// The size past which an insert grows the table, as the map reckons it from its bucket count.
size_t GrowthThresholdNoLock() { return size_t(s_IDToObject->bucket_count() * s_IDToObject->max_load_factor()); }

// Inline by force: as a call of its own, the compiler takes it for one without effect (a
// prefetch is all it does) and drops it.
inline __attribute__((always_inline)) void PrefetchSlotNoLock(int instanceID) {
    const size_t slot = InstanceIDHash()(instanceID) & (s_IDToObject->bucket_count() - 1);
    __builtin_prefetch(&*s_IDToObject->begin(slot), 1);
}

// Four IDs' slots are hashed at once.
using HashLanes = uint32_t __attribute__((vector_size(16)));

// The instance IDs of four loaded objects, each object's words loaded whole and the IDs
// shuffled together: element by element, they would pass through the stack.
static_assert(sizeof(LoadedObject) == sizeof(HashLanes) && offsetof(LoadedObject, instanceID) == 2 * sizeof(uint32_t));
inline __attribute__((always_inline)) HashLanes WordsOf(const LoadedObject& object) {
    HashLanes words;
    std::memcpy(&words, &object, sizeof(words));
    return words;
}
inline __attribute__((always_inline)) HashLanes InstanceIDsOfFour(const LoadedObject* objects) {
    const HashLanes firstTwo = __builtin_shufflevector(WordsOf(objects[0]), WordsOf(objects[1]), 2, 6, 2, 6);
    const HashLanes lastTwo = __builtin_shufflevector(WordsOf(objects[2]), WordsOf(objects[3]), 2, 6, 2, 6);
    return __builtin_shufflevector(firstTwo, lastTwo, 0, 1, 4, 5);
}

// The slots of objects[from..to) asked for, four hashed together. The hash is under 2^32, so
// the low 32 bits of the bucket mask give its slot.
inline __attribute__((always_inline)) void PrefetchSlotsNoLock(const LoadedObject* objects, size_t from, size_t to) {
    const uint32_t mask = uint32_t(s_IDToObject->bucket_count() - 1);
    const InstanceIDMap::value_type* const table = &*s_IDToObject->begin(0);
    size_t i = from;
    for (; i + 4 <= to; i += 4) {
        const HashLanes slots = InstanceIDHash::Mix(InstanceIDsOfFour(objects + i)) & mask;
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane) __builtin_prefetch(table + slots[lane], 1);
    }
    for (; i < to; ++i) PrefetchSlotNoLock(objects[i].instanceID);
}

// A batch the table has room for goes in by runs, one growth check a run. The slots of the run
// as far ahead as the lookahead are asked for before each run: runs short enough that the asks
// do not outnumber the memory requests a core keeps open. Each way of registering is a function
// of its own, so that each gets the map's insert inlined.
template <bool kEnterPresence>
__attribute__((noinline)) void RegisterByRunsNoLock(const LoadedObject* objects, size_t count) {
    for (size_t first = 0; first < count; first += kPresenceRun) {
        const size_t last = std::min(first + kPresenceRun, count);
        for (size_t begin = first; begin < last; begin += kRegisterRun) {
            const size_t end = std::min(begin + kRegisterRun, last);
            PrefetchSlotsNoLock(objects, std::min(begin + kRegisterLookahead, count), std::min(end + kRegisterLookahead, count));
            s_IDToObject->insert(LoadedEntries(objects + begin), LoadedEntries(objects + end));
        }
        if constexpr (kEnterPresence) s_PresentIDs->InsertIDsOf(objects + first, last - first);
    }
}

// Otherwise each insert checks for growth, as a single registration does.
template <bool kEnterPresence>
__attribute__((noinline)) void RegisterEachNoLock(const LoadedObject* objects, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (i + kRegisterLookahead < count) PrefetchSlotNoLock(objects[i + kRegisterLookahead].instanceID);
        InsertInMapNoLock<kEnterPresence>(objects[i].instanceID, objects[i].object);
    }
}

template <bool kEnterPresence>
void RegisterBatchNoLock(const LoadedObject* objects, size_t count) {
    PrefetchSlotsNoLock(objects, 0, std::min(count, kRegisterLookahead));
    if (s_MapHasNoErased && s_IDToObject->size() + count <= GrowthThresholdNoLock())
        RegisterByRunsNoLock<kEnterPresence>(objects, count);
    else
        RegisterEachNoLock<kEnterPresence>(objects, count);
}

// A live entry of the map, as a walk of its table takes it out.
struct LiveEntry {
    int instanceID;
    Object* object;
};

// Whether a bucket's key is an instance ID: only the two reserved keys, -1 and -2, are below 2
// once 2 is added, unsigned.
inline bool IsLiveKey(int key) { return uint32_t(key - kDeletedKey) > uint32_t(kEmptyKey - kDeletedKey); }

// Appends the bucket's entry at `into` + kept, counted only when live: no branch per bucket.
inline __attribute__((always_inline)) size_t KeepIfLive(const InstanceIDMap::value_type& bucket, LiveEntry* into,
                                                        size_t kept) {
    into[kept] = LiveEntry{bucket.first, bucket.second};
    return kept + (IsLiveKey(bucket.first) ? 1 : 0);
}

// The live entries of buckets [begin, end) appended at `into` in bucket order; answers how many.
// Room for end - begin + 1. Four buckets (a cache line of a table in huge pages) are tested at
// once and passed by when none is live: after a level's unload nearly all are erased or empty.
// A walk of the whole table (a purge) asks for the buckets a kilobyte on: the table has gone
// cold since the unload. The walk ends once it has kept `wanted` entries: a purge wants as many
// as the map holds, and the buckets past the last of them hold none.
size_t GatherLiveEntriesNoLock(size_t begin, size_t end, LiveEntry* into, size_t wanted) {
    constexpr size_t kLine = 4;
    constexpr size_t kAhead = 64;
    const InstanceIDMap::value_type* const table = &*s_IDToObject->begin(0);
    size_t kept = 0;
    size_t i = begin;
    for (; i + kLine <= end && kept < wanted; i += kLine) {
        const InstanceIDMap::value_type* const line = table + i;
        if (i + kAhead < end) __builtin_prefetch(line + kAhead);
        if ((unsigned(IsLiveKey(line[0].first)) | unsigned(IsLiveKey(line[1].first)) |
             unsigned(IsLiveKey(line[2].first)) | unsigned(IsLiveKey(line[3].first))) == 0)
            continue;
        for (size_t k = 0; k < kLine; ++k) kept = KeepIfLive(line[k], into, kept);
    }
    for (; i < end && kept < wanted; ++i) kept = KeepIfLive(table[i], into, kept);
    return kept;
}

// Calls `visit` with each live entry whose object's class is or derives from `classID`, in map
// order. The table is walked a block of buckets ahead of the tests, and the objects of the block
// are asked for then: each test would otherwise wait for its object, which lies anywhere.
template <class Visit>
void ForEachDerivedEntryNoLock(int classID, Visit visit) {
    constexpr size_t kBlock = 64;
    const size_t buckets = s_IDToObject->bucket_count();
    const size_t blockCount = (buckets + kBlock - 1) / kBlock;
    LiveEntry blocks[2][kBlock + 1];
    size_t counts[2] = {0, 0};
    const auto gather = [&](size_t block) {
        LiveEntry* const into = blocks[block & 1];
        const size_t first = block * kBlock, last = std::min(buckets, first + kBlock);
        const size_t kept = GatherLiveEntriesNoLock(first, last, into, last - first);
        for (size_t k = 0; k < kept; ++k) __builtin_prefetch(into[k].object);
        counts[block & 1] = kept;
    };
    if (blockCount != 0) gather(0);
    for (size_t block = 0; block < blockCount; ++block) {
        if (block + 1 < blockCount) gather(block + 1);
        const LiveEntry* const entries = blocks[block & 1];
        for (size_t k = 0; k < counts[block & 1]; ++k) {
            Object* const object = entries[k].object;
            if (object != nullptr && Object::IsDerivedFromClassID(object->GetClassIDFromFlags(), classID)) visit(entries[k]);
        }
    }
}

// Entries with objects in ascending instance-ID order. IDs about as dense as the entries (a
// loaded level's) are placed by ID in a table and taken out in order: no comparisons.
void SortByInstanceID(dynamic_array<LiveEntry>& entries) {
    constexpr size_t kPlacedAtLeast = 64;
    constexpr int64_t kSpreadLimit = 4;
    const auto byID = [](const LiveEntry& a, const LiveEntry& b) { return a.instanceID < b.instanceID; };
    if (entries.size() < kPlacedAtLeast) {
        std::sort(entries.begin(), entries.end(), byID);
        return;
    }
    int lowest = entries[0].instanceID, highest = lowest, odd = 0;
    for (const LiveEntry& entry : entries) {
        lowest = std::min(lowest, entry.instanceID);
        highest = std::max(highest, entry.instanceID);
        odd |= entry.instanceID & 1;
    }
    const int64_t span = (int64_t(highest) - lowest) / 2 + 1;
    if (odd != 0 || span > kSpreadLimit * int64_t(entries.size())) {
        std::sort(entries.begin(), entries.end(), byID);
        return;
    }
    // The map holds each ID once.
    dynamic_array<Object*> places(kMemTempAlloc);
    places.resize(size_t(span), nullptr);
    for (const LiveEntry& entry : entries) places[size_t((int64_t(entry.instanceID) - lowest) / 2)] = entry.object;
    size_t taken = 0;
    for (size_t place = 0; place < places.size(); ++place)
        if (places[place] != nullptr) entries[taken++] = LiveEntry{int(lowest + 2 * int64_t(place)), places[place]};
}

// The map's rules for its bucket count, as the library applies them: the fewest buckets (a power
// of two, at least 4) that hold `entries` under the growth threshold, and the count a table of
// `buckets` shrinks to when it keeps `live` entries.
size_t BucketsHolding(size_t entries) {
    const float growAt = s_IDToObject->max_load_factor();
    size_t buckets = 4;
    while (entries >= size_t(float(buckets) * growAt)) buckets *= 2;
    return buckets;
}
constexpr size_t kBucketsShrunkAtLeast = 32;
size_t ShrunkBuckets(size_t live, size_t buckets) {
    const float shrinkAt = s_IDToObject->min_load_factor();
    size_t shrunk = buckets / 2;
    while (shrunk > kBucketsShrunkAtLeast && float(live) < float(shrunk) * shrinkAt) shrunk /= 2;
    return shrunk;
}

// Whether room for `count` more entries makes the map shrink away its erased entries and then
// grow back to the bucket count it has: what a level's unload and the next level's load do. The
// table is then purged where it is, without two copies of it.
bool ReserveEndsInSameTableNoLock(size_t count) {
    const size_t live = s_IDToObject->size(), buckets = s_IDToObject->bucket_count();
    const float shrinkAt = s_IDToObject->min_load_factor();
    if (s_MapHasNoErased || buckets <= kBucketsShrunkAtLeast || float(live) >= float(buckets) * shrinkAt) return false;
    return std::max(ShrunkBuckets(live, buckets), BucketsHolding(live + count)) == buckets;
}

// The table the library shrinks to: entered in the big table's bucket order, taken out in its own.
using ShrunkMap = google::dense_hash_map<int, Object*, InstanceIDHash>;

// Takes the live entries out of the table, empties it and enters them again in the order the
// library's shrink and growth would: the shrink enters them in the big table's bucket order into a
// table of the shrunk size, and the growth in that table's bucket order, which differs (it wraps
// entries round its own end): where two compete for a bucket, the one entered first keeps it.
void PurgeErasedInPlaceNoLock() {
    dynamic_array<LiveEntry> live(kMemTempAlloc);
    live.resize_uninitialized(s_IDToObject->size() + 1);
    const size_t buckets = s_IDToObject->bucket_count();
    const size_t kept = GatherLiveEntriesNoLock(0, buckets, live.data(), s_IDToObject->size());
    // Fewer than two fifths of its buckets are live: asked for just under half of them, it has
    // the shrunk bucket count and never grows.
    ShrunkMap shrunk(ShrunkBuckets(kept, buckets) / 2 - 1);
    shrunk.set_empty_key(kEmptyKey);
    for (size_t i = 0; i < kept; ++i) shrunk.insert(ShrunkMap::value_type(live[i].instanceID, live[i].object));
    s_IDToObject->clear_no_resize();
    for (const ShrunkMap::value_type& entry : shrunk) s_IDToObject->insert(InstanceIDMap::value_type(entry.first, entry.second));
    s_MapHasNoErased = true;
}

}}  // namespace ::ORVEX_FILE_ID

constinit __attribute__((tls_model("initial-exec"))) thread_local PendingObjectRequest t_PendingObjectRequest;

void* AllocateObjectMemoryOnHeap(size_t size, MemoryLabel label) {
    return LabelledAlloc(size, label, 16, __FILE__, __LINE__);
}

void Object::WriteFlagsOutsidePool(MemoryLabel label) {
    BaseAllocator* allocator = GetMemoryManager().GetAllocator(label);
    const bool inHeapBlock = allocator != nullptr && allocator->GetHeapBlock(this) != nullptr;
    m_Flags = (static_cast<uint32_t>(label) & kLabelMask) | (inHeapBlock ? kHeapBlockBit : 0u);
}

Object::~Object() {
    if (GetCachedScriptingObject() != nullptr) SetCachedScriptingObject(nullptr);
}

void Object::SetHideFlags(int flags) {
    m_Flags = (m_Flags & ~(0xFu << kHideFlagsShift)) | ((static_cast<uint32_t>(flags) & 0xFu) << kHideFlagsShift);
}

void Object::SetCachedScriptingObject(void* wrapper) {
    // A script behaviour's messages follow from its instance.
    NoteSupportedMessageInputsChanged();
    IScriptingObjects* scripting = GetIScriptingObjects();
    if (wrapper != nullptr) {
        m_ScriptingHandle = scripting != nullptr ? scripting->NewPinnedHandle(wrapper) : 0;
        m_ScriptingObject.store(wrapper, std::memory_order_release);
        return;
    }
    void* old = m_ScriptingObject.load(std::memory_order_acquire);
    if (old == nullptr) return;
    if (scripting != nullptr) {
        scripting->SetNativeObject(old, nullptr);
        scripting->FreeHandle(m_ScriptingHandle);
    }
    m_ScriptingHandle = 0;
    m_ScriptingObject.store(nullptr, std::memory_order_release);
}

Object* Object::AllocateInstanceID(Object* object) {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(ObjectMutex());
    s_LowestInstanceID -= 2;
    object->m_InstanceID = s_LowestInstanceID;
    object->SetClassIDBits(object->GetClassID());
    InsertNoLock(object);
    return object;
}

void Object::RegisterInstanceID(Object* object) {
    Mutex::AutoLock lock(ORVEX_FILE_ID::ObjectMutex());
    RegisterInstanceIDNoLock(object);
}

void Object::RegisterInstanceIDNoLock(Object* object) {
    object->SetClassIDBits(object->GetClassID());
    ORVEX_FILE_ID::InsertNoLock(object);
}

void Object::ReserveInstanceIDsNoLock(size_t count) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject == nullptr) return;
    if (ReserveEndsInSameTableNoLock(count)) {
        PurgeErasedInPlaceNoLock();
        return;
    }
    const size_t tables = InstanceIDTablesMade();
    s_IDToObject->resize(s_IDToObject->size() + count);
    // A new table was made for a copy.
    if (InstanceIDTablesMade() != tables) s_MapHasNoErased = true;
}

void Object::RegisterLoadedNoLock(const LoadedObject* objects, size_t count) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject != nullptr) RegisterBatchNoLock<true>(objects, count);
}

void Object::RegisterLoadedRangeNoLock(const dynamic_array<LoadedObject>* batches, size_t batchCount, int firstID) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject == nullptr) return;
    size_t count = 0;
    for (const dynamic_array<LoadedObject>& batch : std::span(batches, batchCount)) {
        RegisterBatchNoLock<false>(batch.data(), batch.size());
        count += batch.size();
    }
    s_PresentIDs->InsertIDRun(firstID, count);
}

void Object::PrefetchInstanceIDSlotNoLock(int instanceID) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject != nullptr) PrefetchSlotNoLock(instanceID);
}

// Inlined into both producers: a load produces one object after another.
inline __attribute__((always_inline)) Object* Object::EnterProduced(Object* object, int classID, int instanceID,
                                                                    ObjectCreationMode mode) {
    using namespace ORVEX_FILE_ID;
    if (object == nullptr) return nullptr;
    if (instanceID != 0) {
        object->m_InstanceID = instanceID;
        object->SetClassIDBits(classID);
        if (mode == kCreateDefault) {
            Mutex::AutoLock lock(ObjectMutex());
            InsertNoLock(object);
        } else if (mode == kCreateLockHeld) {
            InsertNoLock(object);
        }
        return object;
    }
    if (mode == kCreateLockHeld) {
        s_LowestInstanceID -= 2;
        object->m_InstanceID = s_LowestInstanceID;
        object->SetClassIDBits(classID);
        InsertNoLock(object);
        return object;
    }
    return AllocateInstanceID(object);
}

Object* Object::Produce(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode) {
    RTTI* rtti = ClassIDToRTTI(classID);
    if (rtti == nullptr || rtti->factory == nullptr) return nullptr;
    return EnterProduced(rtti->factory(label, mode), classID, instanceID, mode);
}

// Out of line: a load's objects need it only when a factory fails or throws.
__attribute__((noinline)) void Object::ClosePendingRequest() {
    PendingObjectRequest& request = t_PendingObjectRequest;
    if (request.objectSize != 0) {
        ObjectPool::Free(request.block);
        request.objectSize = 0;
    }
    request.block = nullptr;
}

// Out of line: the way most of a load's objects take has nothing to enter.
__attribute__((noinline)) Object* Object::EnterAsRequested(Object* object, int classID, int instanceID,
                                                           ObjectCreationMode mode) {
    if (t_PendingObjectRequest.block != nullptr) ClosePendingRequest();
    return EnterProduced(object, classID, instanceID, mode);
}

Object* Object::ProducePooled(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode) {
    return ProducePooledInline(classID, instanceID, label, mode);
}

// Every case the inline way does not serve.
Object* Object::ProducePooledOtherwise(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode) {
    using namespace ORVEX_FILE_ID;
    RTTI* rtti = ClassIDToRTTI(classID);
    if (rtti == nullptr || rtti->factory == nullptr) return nullptr;
    if (rtti->size <= 0) return Produce(classID, instanceID, label, mode);
    if (t_PendingObjectRequest.block != nullptr) return ProducePooledInsideFactory(classID, instanceID, label, mode);
    const ObjectPool::Block block = ObjectPool::AllocateForClass(*rtti, label);
    // No bubble could be had (reported already): the heap serves.
    if (block.memory == nullptr) return Produce(classID, instanceID, label, mode);
    return ProduceInBlock(*rtti, block.memory, block.objectFlags, classID, instanceID, label, mode);
}

void Object::SkipReservedInstanceIDs() {
    using namespace ORVEX_FILE_ID;
    Mutex::AutoLock lock(ObjectMutex());
    if (s_LowestInstanceID > kReservedRuntimeCounter) s_LowestInstanceID = kReservedRuntimeCounter;
}

std::atomic<uint64_t> Object::s_DestroyedObjectCount{0};

void Object::CleanupBeforeDelete(Object* object) {
    using namespace ORVEX_FILE_ID;
    // Only holders of the object mutex destroy objects, so a read and a store count it: a locked
    // add would also wait for every write of the destruction so far to reach the cache.
    s_DestroyedObjectCount.store(s_DestroyedObjectCount.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    if (object->m_EventList != nullptr) {
        EventManager::InvokeEvent(*object, kObjectEventWillDestroy);
        EventManager::RemoveAllEvents(object->m_EventList);
        object->m_EventList = nullptr;
    }
    if (s_IDToObject != nullptr && s_PresentIDs->MayContain(object->m_InstanceID)) {
        InstanceIDMap::iterator found = s_IDToObject->find(object->m_InstanceID);
        if (found != s_IDToObject->end() && found->second == object) {
            s_IDToObject->erase(found);
            s_MapHasNoErased = false;
            s_PresentIDs->Erase(object->m_InstanceID);
        }
    }
    object->m_InstanceID = 0;
}

void Object::DeleteObjectNoCleanup(Object* object) {
    const MemoryLabel label = object->GetMemoryLabel();
    const bool pooled = object->IsPooled();
    object->~Object();
    if (pooled)
        ObjectPool::Free(object);
    else
        LabelledFree(object, label);
}

void Object::DestroySingleObject(Object* object) {
    using namespace ORVEX_FILE_ID;
    if (object == nullptr) return;
    if (object->IsPersistent()) {
        if (IPersistentObjects* persistent = GetIPersistentObjects())
            persistent->MakeObjectUnpersistent(object->m_InstanceID, 1);
        object->SetIsPersistent(false);
    }
    Mutex::AutoLock lock(ObjectMutex());
    CleanupBeforeDelete(object);
    DeleteObjectNoCleanup(object);
}

Object* Object::IDToPointer(int instanceID) {
    Mutex::AutoLock lock(ORVEX_FILE_ID::ObjectMutex());
    return IDToPointerNoLock(instanceID);
}

Object* Object::IDToPointerNoLock(int instanceID) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject == nullptr || !s_PresentIDs->MayContain(instanceID)) return nullptr;
    InstanceIDMap::const_iterator found = s_IDToObject->find(instanceID);
    return found == s_IDToObject->end() ? nullptr : found->second;
}

constinit thread_local const KnownObjectsScope* KnownObjectsScope::s_Innermost
    __attribute__((tls_model("initial-exec"))) = nullptr;

KnownObjectsScope::KnownObjectsScope(int firstID, int lastID, Object* const* objects)
    : m_FirstID(firstID),
      m_PlaceCount(lastID >= firstID ? uint64_t(int64_t(lastID) - firstID) / 2 + 1 : 0),
      m_Objects(objects),
      m_DestroyedAtStart(Object::GetDestroyedObjectCount()),
      m_Previous(s_Innermost) {
    s_Innermost = this;
}

KnownObjectsScope::~KnownObjectsScope() { s_Innermost = m_Previous; }

Object* ResolveInstanceID(int instanceID) {
    if (Thread::CurrentThreadIsMainThread()) {
        if (Object* object = ResolveLoadedInstanceID(instanceID)) return object;
    } else {
        // Only the main thread reads the map without its lock: a loading thread setting a
        // behaviour's script would otherwise read it while a main-thread insert rehashes it.
        Mutex::AutoLock lock(ORVEX_FILE_ID::ObjectMutex());
        if (Object* object = ResolveLoadedInstanceID(instanceID)) return object;
    }
    return LoadPersistentObject(instanceID);
}

Object* Object::IDToPointerThreadSafe(int instanceID) {
    if (Thread::CurrentThreadIsMainThread()) return ResolveInstanceID(instanceID);
    if (Object* object = IDToPointer(instanceID)) return object;
    IPersistentObjects* persistent = GetIPersistentObjects();
    return persistent != nullptr && instanceID > 0 ? persistent->ReadObjectThreaded(instanceID) : nullptr;
}

bool Object::IsObjectAvailable(int instanceID) {
    if (ResolveLoadedInstanceID(instanceID) != nullptr) return true;
    IPersistentObjects* persistent = GetIPersistentObjects();
    return persistent != nullptr && persistent->IsObjectAvailable(instanceID);
}

void Object::ZeroLoadedInstanceIDs(int* ids, int count) {
    for (int i = 0; i < count; ++i)
        if (IDToPointerNoLock(ids[i]) != nullptr) ids[i] = 0;
}

int Object::FindAllDerivedObjects(int classID, dynamic_array<int>* out, bool sorted) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject == nullptr) return 0;
    int count = 0;
    ForEachDerivedEntryNoLock(classID, [&](const LiveEntry& entry) {
        ++count;
        if (out != nullptr) out->push_back(entry.instanceID);
    });
    if (out != nullptr && sorted && count > 0) std::sort(out->begin(), out->end());
    return count;
}

int Object::FindAllDerivedObjectPointers(int classID, dynamic_array<Object*>* out, bool sorted) {
    using namespace ORVEX_FILE_ID;
    if (s_IDToObject == nullptr) return 0;
    // Into an empty list, sorted: by the map's keys, so that sorting reads no object.
    if (out != nullptr && sorted && out->empty()) {
        dynamic_array<LiveEntry> found(kMemTempAlloc);
        ForEachDerivedEntryNoLock(classID, [&](const LiveEntry& entry) { found.push_back(entry); });
        SortByInstanceID(found);
        out->reserve(found.size());
        for (const LiveEntry& entry : found) out->push_back(entry.object);
        return int(found.size());
    }
    int count = 0;
    ForEachDerivedEntryNoLock(classID, [&](const LiveEntry& entry) {
        ++count;
        if (out != nullptr) out->push_back(entry.object);
    });
    if (out != nullptr && sorted && count > 0)
        std::sort(out->begin(), out->end(),
                  [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return count;
}

void Object::SetDisableImmediateDestruction(int value) { ORVEX_FILE_ID::s_DisableImmediateDestruction = value; }
int Object::GetDisableImmediateDestruction() { return ORVEX_FILE_ID::s_DisableImmediateDestruction; }

void Object::LockObjectMutex() { ORVEX_FILE_ID::ObjectMutex().Lock(); }
void Object::UnlockObjectMutex() { ORVEX_FILE_ID::ObjectMutex().Unlock(); }

void Object::StaticInitialize() {
    using namespace ORVEX_FILE_ID;
    CreateClassRegistryStorage();
    if (s_IDToObject != nullptr) return;
    s_IDToObject = new InstanceIDMap(kInitialExpectedEntries);
    s_MapHasNoErased = true;
    s_PresentIDs = new InstanceIDPresence();
    s_IDToObject->set_empty_key(kEmptyKey);
    s_IDToObject->set_deleted_key(kDeletedKey);
}

void Object::StaticDestroy() {
    using namespace ORVEX_FILE_ID;
    delete s_IDToObject;
    s_IDToObject = nullptr;
    delete s_PresentIDs;
    s_PresentIDs = nullptr;
    DestroyClassRegistryStorage();
}

size_t GetInstanceIDMapBucketCount() {
    using namespace ORVEX_FILE_ID;
    return s_IDToObject != nullptr ? s_IDToObject->bucket_count() : 0;
}

void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out) {
    out = LocalIdentifier();
    if (IPersistentObjects* persistent = GetIPersistentObjects()) persistent->InstanceIDToLocalIdentifier(instanceID, out);
}

void LocalIdentifierToInstanceID(const LocalIdentifier& identifier, int& outInstanceID) {
    IPersistentObjects* persistent = GetIPersistentObjects();
    outInstanceID = persistent != nullptr ? persistent->LocalIdentifierToInstanceID(identifier) : 0;
}

Object* LoadPersistentObject(int instanceID) {
    if (instanceID <= 0) return nullptr;
    IPersistentObjects* persistent = GetIPersistentObjects();
    return persistent != nullptr ? persistent->ReadObject(instanceID) : nullptr;
}
