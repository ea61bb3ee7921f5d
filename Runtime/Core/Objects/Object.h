// The root of the engine object model: instance IDs, the flags word, the class factory, the
// instance-ID map and the global object mutex.
#pragma once
#include <atomic>
#include <bit>
#include <cstdint>
#include <new>
#include <string>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/ObjectDefines.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class Object;
struct EventEntry;

// An object a load made, with the instance ID and class ID the loader knows it by.
struct LoadedObject {
    Object* object;
    int instanceID;
    int classID;
};

using ObjectFactory = Object* (*)(MemoryLabel label, ObjectCreationMode mode);

// The request Object::ProducePooled serves while its factory runs, open while it names a block.
// The block of the class's pool goes to the next object allocation of its size and label (the
// size is then cleared), and the object built there takes its flags and instance ID from here, so
// that its constructor need not ask the allocator and the producer has nothing left to write.
struct PendingObjectRequest {
    size_t objectSize = 0;
    MemoryLabel label = kMemDefault;
    void* block = nullptr;
    // In the order of the object's own two: the constructor copies them as one word.
    int instanceID = 0;
    // The whole flags word of the object built in the block: class-ID bits and label included.
    uint32_t objectFlags = 0;
};
// Read inline by the factories and the constructor. The engine library is loaded with the
// program, so its thread-locals can take the static model.
extern constinit __attribute__((tls_model("initial-exec"))) thread_local PendingObjectRequest t_PendingObjectRequest;

// Class record of the registry.
struct RTTI {
    RTTI* base;
    ObjectFactory factory;
    int classID;
    std::string className;
    int size;
    bool isAbstract;
};

// The registry's records and derived-class bits of the class IDs below kClassIDTableStride, read
// by the inline lookups; empty until the registry fills them and after it is gone.
struct ClassIDTables {
    RTTI* const* records = nullptr;
    size_t recordCount = 0;
    // A row of kDerivedRowWords words per class: bit b of row c is set when c derives from b.
    // Whole words a row, so that a fixed base's bit sits at a fixed place in every row.
    static constexpr size_t kDerivedRowWords = (size_t(kClassIDTableStride) + 31) / 32;
    // Until the registry fills it and once it is gone: no class derives from any.
    static constexpr uint32_t kNoDerivations[kClassIDTableStride * kDerivedRowWords] = {};
    const uint32_t* derivedBits = kNoDerivations;
};

class Object {
public:
    explicit Object(MemoryLabel label);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual bool ReleaseMainThreadResources() { return false; }
    virtual void FinishLoad(int /*awakeMode*/) {}
    virtual void FinishLoadOnLoadingThread() {}
    virtual void CheckConsistency() {}
    virtual void Reset() {}
    virtual void ResetWithAuthoredDefaults() {}
    virtual const char* GetName() const { return ""; }
    virtual void SetName(const char* /*name*/) {}
    virtual bool HasClassFlag() const { return false; }
    virtual void SetHideFlags(int flags);
    virtual int GetRuntimeMemorySize() const { return 0; }
    virtual int GetClassID() const { return kClassObject; }
    virtual bool IsScriptObject() const { return false; }
    virtual void VirtualRedirectTransfer(BinaryWriteTransfer&) {}
    virtual void VirtualRedirectTransfer(BinaryReadTransfer&) {}
    virtual void VirtualRedirectTransfer(ReferenceRemapTransfer&) {}
    virtual void VirtualRedirectTransfer(TypeTreeTransfer&) {}

    // The root serializes no fields.
    template <class TransferFunction>
    void Transfer(TransferFunction&) {}
    static const char* GetClassStringStatic() { return "Object"; }

    int GetInstanceID() const { return m_InstanceID; }
    // Class ID as written into the flags word when the object got its ID.
    int GetClassIDFromFlags() const { return static_cast<int>(m_Flags >> kClassIDShift); }
    MemoryLabel GetMemoryLabel() const { return static_cast<MemoryLabel>(m_Flags & kLabelMask); }
    int GetHideFlags() const { return static_cast<int>((m_Flags >> kHideFlagsShift) & 0xFu); }
    bool IsPersistent() const { return (m_Flags & kPersistentBit) != 0; }
    // Whether the object's memory is a block of its class's pool rather than a heap block.
    bool IsPooled() const { return (m_Flags & kPooledBit) != 0; }
    // Inline: a load marks every object it reads.
    void SetIsPersistent(bool persistent) { m_Flags = persistent ? m_Flags | kPersistentBit : m_Flags & ~kPersistentBit; }
    bool IsDerivedFrom(int baseClassID) const { return IsDerivedFromClassID(GetClassIDFromFlags(), baseClassID); }

    EventEntry*& GetEventList() { return m_EventList; }
    uint32_t GetScriptingHandle() const { return m_ScriptingHandle; }
    // Read without the object mutex while binding writes it under the mutex.
    void* GetCachedScriptingObject() const { return m_ScriptingObject.load(std::memory_order_acquire); }
    void SetCachedScriptingObject(void* wrapper);

    // Lifetime and identity.
    static Object* AllocateInstanceID(Object* object);
    static void RegisterInstanceID(Object* object);
    static void RegisterInstanceIDNoLock(Object* object);
    // Makes room for this many more registrations at once, so a load's batch never rehashes midway.
    static void ReserveInstanceIDsNoLock(size_t count);
    // Registers a load's objects in order, in one step, under the IDs the items give. Their
    // class-ID bits are written already (WriteClassIDBits): the objects are not touched, and each
    // map slot is asked for a few items ahead, as each costs a trip to memory.
    static void RegisterLoadedNoLock(const LoadedObject* objects, size_t count);
    // The same for batches (a queue's buckets) whose IDs, all together, are `firstID`,
    // `firstID` + 2, ..., each once: the presence of the IDs is entered as one run rather than
    // found again from the items.
    static void RegisterLoadedRangeNoLock(const dynamic_array<LoadedObject>* batches, size_t batchCount, int firstID);
    // Writes the class-ID bits from GetClassID, as registration does, and answers the class ID
    // they held: a load writes them as it finishes each object's read, while the object is at
    // hand, and keeps the class it produced the object as. Almost every object holds its class's
    // bits already, and is then not written.
    int WriteClassIDBits() {
        const int classID = GetClassID();
        const int held = GetClassIDFromFlags();
        if (classID != held) SetClassIDBits(classID);
        return held;
    }
    // Brings the map slot an ID hashes to into the cache, ahead of registering or finding it:
    // a batch that asks for the slots a few items early waits for memory once, not per item.
    static void PrefetchInstanceIDSlotNoLock(int instanceID);
    static Object* Produce(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);
    // As Produce, with the object's memory from its class's pool under the label (what loads use).
    static Object* ProducePooled(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);
    // ProducePooled inline, for a load's loop (ObjectProduction.h).
    static Object* ProducePooledInline(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);
    static void DestroySingleObject(Object* object);
    // The caller holds the object mutex.
    static void CleanupBeforeDelete(Object* object);
    static void DeleteObjectNoCleanup(Object* object);
    static void SkipReservedInstanceIDs();
    // Counts every object ever cleaned up for deletion: a holder of object pointers that saw the
    // same count before knows that none of them has gone since. Inline: the passes over a load ask
    // before each object.
    static uint64_t GetDestroyedObjectCount() { return s_DestroyedObjectCount.load(std::memory_order_acquire); }

    // Lookup.
    static Object* IDToPointer(int instanceID);
    static Object* IDToPointerNoLock(int instanceID);
    static Object* IDToPointerThreadSafe(int instanceID);
    static bool IsObjectAvailable(int instanceID);
    static void ZeroLoadedInstanceIDs(int* ids, int count);

    // Live objects of a class or a class derived from it, in map order (sorted on request).
    static int FindAllDerivedObjects(int classID, dynamic_array<int>* out, bool sorted);
    static int FindAllDerivedObjectPointers(int classID, dynamic_array<Object*>* out, bool sorted);

    static void SetDisableImmediateDestruction(int value);
    static int GetDisableImmediateDestruction();

    static void LockObjectMutex();
    static void UnlockObjectMutex();

    static void StaticInitialize();
    static void StaticDestroy();

    // Class registry.
    static void RegisterClass(int classID, int baseClassID, const char* name, int size, ObjectFactory factory,
                              bool isAbstract);
    // Inline: every object a load makes asks for its class's record.
    static RTTI* ClassIDToRTTI(int classID) {
        if (static_cast<size_t>(classID) < s_ClassIDTables.recordCount) return s_ClassIDTables.records[classID];
        return ClassIDToRTTIOutsideTable(classID);
    }
    static const std::string& ClassIDToString(int classID);
    static const std::string& GetClassName(const Object* object);
    static int StringToClassID(const std::string& name);
    static int StringToClassID(const char* name);
    static int GetSuperClassID(int classID);
    // Inline: a load's checks ask it of every component.
    static bool IsDerivedFromClassID(int classID, int baseClassID) {
        const uint32_t* bits = s_ClassIDTables.derivedBits;
        if (static_cast<unsigned>(classID) >= unsigned(kClassIDTableStride) ||
            static_cast<unsigned>(baseClassID) >= unsigned(kClassIDTableStride))
            return false;
        const uint32_t word = bits[size_t(classID) * ClassIDTables::kDerivedRowWords + size_t(baseClassID) / 32];
        return (word >> (unsigned(baseClassID) % 32u)) & 1u;
    }
    static void FindAllDerivedClasses(int classID, dynamic_array<int>& out, bool onlyNonAbstract);
    // The highest registered class ID, -1 when none.
    static int GetHighestRegisteredClassID();
    static void InitializeAllClasses();
    static void CallInitializeClass();
    static void CallPostInitializeClass();
    static void CleanupAllClasses();

    static constexpr uint32_t kLabelMask = 0x1FFFu;
    static constexpr uint32_t kHeapBlockBit = 1u << 13;
    static constexpr uint32_t kPooledBit = 1u << 14;
    static constexpr uint32_t kHideFlagsShift = 15;
    static constexpr uint32_t kPersistentBit = 1u << 19;
    static constexpr uint32_t kClassIDShift = 20;

private:
    // The flags word of an object outside a pool's block, from the label's allocator.
    void WriteFlagsOutsidePool(MemoryLabel label);
    void SetClassIDBits(int classID) {
        m_Flags = (m_Flags & ((1u << kClassIDShift) - 1u)) | (static_cast<uint32_t>(classID) << kClassIDShift);
    }
    static Object* EnterProduced(Object* object, int classID, int instanceID, ObjectCreationMode mode);
    // Closes the open request: a block the factory did not take goes back to its pool.
    static void ClosePendingRequest();
    // The factory's object entered as asked, after closing the request if it is still open.
    static Object* EnterAsRequested(Object* object, int classID, int instanceID, ObjectCreationMode mode);
    // The factory's object in a block of the class's pool, which objects built there start with
    // the flags of; and the general way of ProducePooled, for every case its inline way does not
    // serve.
    static Object* ProduceInBlock(const RTTI& rtti, void* block, uint32_t blockFlags, int classID, int instanceID,
                                  MemoryLabel label, ObjectCreationMode mode);
    static Object* ProducePooledOtherwise(int classID, int instanceID, MemoryLabel label, ObjectCreationMode mode);
    // The record of a class ID the inline table does not hold.
    static RTTI* ClassIDToRTTIOutsideTable(int classID);
    // Written by the registry only.
    static ClassIDTables s_ClassIDTables;
    friend void DestroyClassRegistryStorage();

    static std::atomic<uint64_t> s_DestroyedObjectCount;

    int m_InstanceID = 0;
    uint32_t m_Flags = 0;
    EventEntry* m_EventList = nullptr;
    uint32_t m_ScriptingHandle = 0;
    std::atomic<void*> m_ScriptingObject{nullptr};
};

// Inline: every object a load makes is built in its pool's block.
inline Object::Object(MemoryLabel label) {
    const PendingObjectRequest& pending = t_PendingObjectRequest;
    // The factory took the block for this label: the request's flags hold it.
    if (static_cast<void*>(this) == pending.block) {
        m_InstanceID = pending.instanceID;
        m_Flags = pending.objectFlags;
    } else {
        WriteFlagsOutsidePool(label);
    }
}

// Whether the open request's block is for an allocation of the size and label. A request's size
// is 0 whenever it names no block, so a block that fits is never null.
inline bool PendingObjectBlockFits(size_t size, MemoryLabel label) {
    const PendingObjectRequest& pending = t_PendingObjectRequest;
    return pending.objectSize == size && pending.label == label;
}
// The open request's block, taken; only when it fits.
inline void* TakeFittingPendingObjectBlock() {
    PendingObjectRequest& pending = t_PendingObjectRequest;
    pending.objectSize = 0;
    return pending.block;
}
// The open request's block when it is of the size and label, taken; null otherwise.
inline void* TakePendingObjectBlock(size_t size, MemoryLabel label) {
    return PendingObjectBlockFits(size, label) ? TakeFittingPendingObjectBlock() : nullptr;
}
// An object's memory under the label (alignment 16) from the label's allocator.
void* AllocateObjectMemoryOnHeap(size_t size, MemoryLabel label);
// An object's memory: the open request's block when it fits, else the heap's.
inline void* AllocateObjectMemory(size_t size, MemoryLabel label) {
    void* block = TakePendingObjectBlock(size, label);
    return block != nullptr ? block : AllocateObjectMemoryOnHeap(size, label);
}

template <class T>
__attribute__((noinline)) Object* ProduceObjectOnHeap(MemoryLabel label) {
    return new (AllocateObjectMemoryOnHeap(sizeof(T), label)) T(label);
}
// Factory of a concrete class: allocates under the label (alignment 16) and constructs. The heap's
// way is a call of its own, so that building in a pool's block saves no registers.
template <class T>
Object* ProduceObject(MemoryLabel label, ObjectCreationMode) {
    if (!PendingObjectBlockFits(sizeof(T), label)) return ProduceObjectOnHeap<T>(label);
    return new (TakeFittingPendingObjectBlock()) T(label);
}

// The place of an ID in a table of the IDs first, first + 2, ...: half its offset from the first,
// rotated so that an odd offset's low bit and a negative offset's sign land high. One comparison
// with the table's place count then refuses IDs below the first, past the last and between places.
inline uint64_t PlaceOfInstanceID(int64_t instanceID, int64_t firstID) {
    return std::rotr(uint64_t(instanceID - firstID), 1);
}

// Objects a load just made, by instance ID (first, first + 2, ..., last; null where an ID names
// none of them). While a scope lives, references that the calling thread resolves or checks go
// through its table before the instance-ID map, as long as no object was destroyed since the
// scope began.
// Watches one object across calls that may destroy it; asks the instance-ID map only when some
// object has been destroyed since the watch began.
class ObjectDestroyWatch {
public:
    explicit ObjectDestroyWatch(const Object& object)
        : m_Object(&object), m_InstanceID(object.GetInstanceID()), m_DestroyedAtStart(Object::GetDestroyedObjectCount()) {}
    bool Gone() const {
        return Object::GetDestroyedObjectCount() != m_DestroyedAtStart && Object::IDToPointer(m_InstanceID) != m_Object;
    }

private:
    const Object* m_Object;
    int m_InstanceID;
    uint64_t m_DestroyedAtStart;
};

class KnownObjectsScope {
public:
    KnownObjectsScope(int firstID, int lastID, Object* const* objects);
    ~KnownObjectsScope();
    KnownObjectsScope(const KnownObjectsScope&) = delete;
    KnownObjectsScope& operator=(const KnownObjectsScope&) = delete;

    // The scope opened last on the calling thread and not yet closed; null when none is open.
    static const KnownObjectsScope* GetInnermost() { return s_Innermost; }
    // The object of the table for the ID; null when the table does not know it or is stale.
    // Inline: a load's checks ask for every component of every game object.
    Object* Find(int instanceID) const {
        const uint64_t place = PlaceOfInstanceID(instanceID, m_FirstID);
        if (place >= m_PlaceCount) return nullptr;
        if (Object::GetDestroyedObjectCount() != m_DestroyedAtStart) return nullptr;
        return m_Objects[place];
    }

private:
    int64_t m_FirstID;
    // Places of IDs first, first + 2, ... up to the last (0 when the table is empty).
    uint64_t m_PlaceCount;
    Object* const* m_Objects;
    uint64_t m_DestroyedAtStart;
    const KnownObjectsScope* m_Previous;
    static constinit thread_local const KnownObjectsScope* s_Innermost __attribute__((tls_model("initial-exec")));
};

// Conversions through the persistent manager (no file location gives (0, 0) and 0).
struct LocalIdentifier {
    int fileID = 0;
    int pathID = 0;
};
void InstanceIDToLocalIdentifier(int instanceID, LocalIdentifier& out);
void LocalIdentifierToInstanceID(const LocalIdentifier& identifier, int& outInstanceID);
Object* LoadPersistentObject(int instanceID);
// Buckets of the instance-ID map (0 outside StaticInitialize..StaticDestroy).
size_t GetInstanceIDMapBucketCount();
