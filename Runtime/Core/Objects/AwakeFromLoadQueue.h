// Objects that arrive together, collected into 8 buckets by class and finished bucket by
// bucket: managers, other non-components, rigid bodies, canvases, game objects and other
// components, animators, terrain data, then script behaviours.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class KnownObjectsScope;

class AwakeFromLoadQueue {
public:
    static constexpr int kBucketCount = 8;

    using Item = LoadedObject;

    explicit AwakeFromLoadQueue(MemoryLabel label);

    // Files the object under the class ID of its flags word.
    void Add(Object& object);
    // The same, from its instance ID and class ID as the caller knows them, without reading the
    // object (which may be cold).
    void Add(Object& object, int instanceID, int classID) {
        const Item item{&object, instanceID, classID};
        Add(&item, 1);
    }
    // The same for a run of items, as a load hands them over: each bucket takes its share at
    // once, and the table of an expected range is filled with its state kept in registers.
    void Add(const Item* items, size_t count);
    // Room for `count` entries in buckets 1 to 7.
    void Reserve(size_t count);
    // Before the first Add: the items will have IDs first, first + 2, ..., last, so the table of
    // their objects is filled as they are added rather than from the buckets later.
    void ExpectIDRange(int firstID, int lastID);
    // Enters every object in the instance-ID map under the object mutex, then runs the
    // consistency step of each: what a file held is repaired before anything is finished.
    void RegisterAll();
    // Each bucket in insertion order; objects that no longer resolve are skipped. References
    // among the objects resolve through their kept pointers, as in AwakeInInstanceOrder.
    void CheckConsistency();
    // Each bucket in ascending instance-ID order; objects that no longer resolve are skipped.
    // The kept pointers are used while no object was destroyed since the first Add; after that
    // each remaining item is looked up by its ID.
    void AwakeInInstanceOrder(int awakeMode);
    // Each bucket in insertion order, except the script behaviours: by their scripts' execution
    // order, ties higher instance ID first.
    void AwakeFromLoad(int awakeMode);

    static int BucketForClass(int classID);
    const dynamic_array<Item>& GetBucket(int bucket) const { return m_Buckets[bucket]; }

private:
    // Every engine class has an ID below this.
    static constexpr uint32_t kEngineClasses = 256;
    // What m_EngineClassBuckets holds for a class not asked about yet: no bucket's index.
    static constexpr uint8_t kBucketNotKnown = 0xFF;

    void NoteFirstItem();
    // BucketForClass, kept for the engine classes.
    int KnownBucketForClass(int classID) {
        if (uint32_t(classID) < kEngineClasses && m_EngineClassBuckets[classID] != kBucketNotKnown)
            return m_EngineClassBuckets[classID];
        return KeepBucketForClass(classID);
    }
    // Out of line: nothing of a run's add stays live across it, so the adds keep their values
    // in registers.
    int KeepBucketForClass(int classID);
    // The end of the items from `begin` that go to `bucket`.
    const Item* BucketRunEnd(const Item* begin, const Item* last, int bucket);
    // The item's object, or null when it is gone.
    Object* Resolve(const Item& item) const;
    // Whether the table of the items' objects holds the bucket's items and no others, in the
    // bucket's order: filled in order, with every item in this bucket. A pass over the bucket then
    // reads the table, a pointer a place, rather than the items.
    bool TableHoldsOnly(const dynamic_array<Item>& bucket) const;
    // Calls `visit` with the object of each item of the bucket in order that still resolves. A
    // visit may add to the bucket: its place and size are read again for each item after the
    // table's. `kPrefetch`: the object a few items on is asked for while this one is visited.
    template <bool kPrefetch, class Visit>
    void VisitBucket(dynamic_array<Item>& bucket, Visit visit);
    // Fills the table of the items' objects by instance ID from its first ID in steps of 2, when
    // the IDs are dense enough; false (and no table) otherwise.
    bool BuildKnownObjects();
    // Opens a scope over the table of the items' objects, built on first use after an Add.
    void OpenKnownObjects(std::optional<KnownObjectsScope>& scope);
    // Enters a run of items in the table of the expected range. Its items come in ascending ID
    // order: the next place is the common case, the rest is left to FillKnownObjectAfterGap.
    void FillKnownObjects(const Item* items, size_t count);
    // The places passed by are nulled; an item outside the range or below one entered before
    // ends the filling.
    void FillKnownObjectAfterGap(Object& object, uint32_t offset);

    dynamic_array<Item> m_Buckets[kBucketCount];
    // The destroyed-object count when the first item was added.
    uint64_t m_DestroyedAtFirstAdd = 0;
    bool m_HasItems = false;
    uint8_t m_EngineClassBuckets[kEngineClasses];
    dynamic_array<Object*> m_KnownObjects;
    int m_KnownFirstID = 0;
    // Whether m_KnownObjects holds the table for the items as they are (false: build it first).
    bool m_KnownObjectsCurrent = false;
    bool m_HasKnownObjects = false;
    // Whether Add enters its items in m_KnownObjects, the table of an expected range, and the
    // ID offset of its first place not yet entered or nulled (twice the place).
    bool m_FillingKnownObjects = false;
    uint32_t m_KnownNextOffset = 0;
    // The ID offset of the first item's place: the places before it were passed by.
    uint32_t m_KnownFirstItemOffset = 0;
    // Whether the table was filled over all the items as they came, which the filling takes only
    // in ascending ID order: every bucket is then sorted by ID.
    bool m_KnownObjectsFilledInOrder = false;
};

// What the loader does with each object it has read: the consistency step, then FinishLoad.
void FinishReadObject(Object& object, int awakeMode);
