#include <gtest/gtest.h>
#include <sparsehash/dense_hash_map>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/EventManager.h"
#include "Runtime/Core/Objects/InstanceIDHash.h"
#include "Runtime/Core/Objects/InstanceIDMapAllocator.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

using namespace OrvexTest;

namespace { namespace ORVEX_FILE_ID {

Object* MakeComponent() { return Object::Produce(kClassComponent, 0, kMemBaseObject, kCreateDefault); }

std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}
void LogEvent(void* userData, Object* object, int kind) {
    EventLog().push_back(std::string(static_cast<const char*>(userData)) + ":" + std::to_string(kind) + ":" +
                         (Object::IDToPointerNoLock(object->GetInstanceID()) == object ? "registered" : "gone"));
}
void RemoveSelf(void* userData, Object* object, int kind) {
    EventManager::RemoveEvent(*object, &RemoveSelf, userData);
    LogEvent(userData, object, kind);
}

// A map state and a batch of loaded objects for it, in parts of the map's bucket count (the map
// grows past half of it): `live` objects registered and `erased` ones registered and destroyed
// first, then the batch, with room reserved for it or not.
struct BatchCase {
    const char* name;
    double live;
    double erased;
    double batch;
    bool reserve;
};

// Sets up the case, registers the batch as a load does or one object after another, and writes
// the map's bucket count and its components in the map's order to `path`; false when an object
// of the batch is not found under its ID.
bool RegisterBatchAndWriteMapOrder(const BatchCase& batchCase, bool asBatch, const std::string& path) {
    const double buckets = double(GetInstanceIDMapBucketCount());
    const int live = int(batchCase.live * buckets), erased = int(batchCase.erased * buckets);
    int nextID = 3000000;
    for (int i = 0; i < live + erased; ++i, nextID += 2) {
        Object* object = Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDefault);
        if (i >= live) Object::DestroySingleObject(object);
    }
    std::vector<LoadedObject> batch;
    for (int i = 0; i < int(batchCase.batch * buckets); ++i, nextID += 2)
        batch.push_back(LoadedObject{Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDeferred), nextID,
                                     kClassComponent});
    Object::LockObjectMutex();
    if (batchCase.reserve) Object::ReserveInstanceIDsNoLock(batch.size());
    if (asBatch)
        Object::RegisterLoadedNoLock(batch.data(), batch.size());
    else
        for (const LoadedObject& item : batch) Object::RegisterInstanceIDNoLock(item.object);
    Object::UnlockObjectMutex();
    for (const LoadedObject& item : batch)
        if (Object::IDToPointer(item.instanceID) != item.object) return false;
    dynamic_array<int> ids(kMemTempAlloc);
    Object::FindAllDerivedObjects(kClassComponent, &ids, false);
    std::ofstream out(path);
    out << GetInstanceIDMapBucketCount() << '\n';
    for (int id : ids) out << id << ' ';
    return bool(out);
}

// A level's unload in miniature: a few objects kept, many destroyed, then room reserved for as
// many as were destroyed and those registered as a load does. False at the first check that fails:
// the table keeps its bucket count and is never replaced, and every lookup answers as before.
bool ReserveAfterAnUnloadKeepsTheTable() {
    int nextID = 7000000;
    std::vector<Object*> kept;
    for (int i = 0; i < 100; ++i, nextID += 2)
        kept.push_back(Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDefault));
    std::vector<int> destroyed;
    const int doomed = int(0.3 * double(GetInstanceIDMapBucketCount()));
    for (int i = 0; i < doomed; ++i, nextID += 2)
        destroyed.push_back(Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDefault)->GetInstanceID());
    const size_t buckets = GetInstanceIDMapBucketCount();
    for (int id : destroyed) Object::DestroySingleObject(Object::IDToPointer(id));
    // The unload left few enough live entries for the map to shrink.
    if (Object::FindAllDerivedObjects(kClassObject, nullptr, false) * 5 >= int(buckets)) return false;
    std::vector<LoadedObject> batch;
    for (int i = 0; i < doomed; ++i, nextID += 2)
        batch.push_back(LoadedObject{Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDeferred), nextID,
                                     kClassComponent});
    const size_t tables = InstanceIDTablesMade();
    Object::LockObjectMutex();
    Object::ReserveInstanceIDsNoLock(batch.size());
    const bool keptTable = GetInstanceIDMapBucketCount() == buckets && InstanceIDTablesMade() == tables;
    Object::RegisterLoadedNoLock(batch.data(), batch.size());
    Object::UnlockObjectMutex();
    if (!keptTable || GetInstanceIDMapBucketCount() != buckets || InstanceIDTablesMade() != tables) return false;
    for (Object* object : kept)
        if (Object::IDToPointer(object->GetInstanceID()) != object) return false;
    for (int id : destroyed)
        if (Object::IDToPointer(id) != nullptr) return false;
    for (const LoadedObject& item : batch)
        if (Object::IDToPointer(item.instanceID) != item.object) return false;
    return Object::FindAllDerivedObjects(kClassComponent, nullptr, false) >= int(kept.size() + batch.size());
}

// The first `count` IDs from `from` on whose bucket in a table of `buckets` is its last.
std::vector<int> IDsOfTheLastBucket(size_t buckets, int from, size_t count) {
    std::vector<int> ids;
    for (int id = from; ids.size() < count; id += 2)
        if ((InstanceIDHash()(id) & (buckets - 1)) == buckets - 1) ids.push_back(id);
    return ids;
}

// An unload that leaves the map to shrink, then room for a load that grows it back: the map then
// holds its live entries in the order the library's rules give. The shrink takes them in bucket
// order into a table of the fewest buckets, halving while under a fifth of them would be live; the
// growth takes them in that table's order. Two objects of the last bucket show the difference: the
// second wraps round to the first bucket, in the big table and in the shrunk one, so each copy
// swaps the two. False when the map's order after the reserve is another.
bool ReserveAfterAnUnloadOrdersTheMapAsShrinkAndGrowth() {
    const size_t buckets = GetInstanceIDMapBucketCount();
    for (int id : IDsOfTheLastBucket(buckets, 9000000, 2)) Object::Produce(kClassComponent, id, kMemBaseObject, kCreateDefault);
    int nextID = 7000000;
    std::vector<Object*> doomed;
    for (int i = 0; i < int(0.3 * double(buckets)); ++i, nextID += 2)
        doomed.push_back(Object::Produce(kClassComponent, nextID, kMemBaseObject, kCreateDefault));
    for (Object* object : doomed) Object::DestroySingleObject(object);
    dynamic_array<int> before(kMemTempAlloc), after(kMemTempAlloc);
    Object::FindAllDerivedObjects(kClassObject, &before, false);
    Object::LockObjectMutex();
    Object::ReserveInstanceIDsNoLock(doomed.size());
    Object::UnlockObjectMutex();
    Object::FindAllDerivedObjects(kClassObject, &after, false);
    size_t shrunk = buckets / 2;
    while (shrunk > 32 && double(before.size()) < 0.2 * double(shrunk)) shrunk /= 2;
    // Tables asked for just under half their buckets' entries, as copies of the library's are sized.
    using Table = google::dense_hash_map<int, int, InstanceIDHash>;
    std::vector<std::pair<int, int>> entries;
    for (int id : before) entries.emplace_back(id, 0);
    const Table small(entries.begin(), entries.end(), -1, shrunk / 2 - 1);
    const Table grown(small.begin(), small.end(), -1, buckets / 2 - 1);
    if (small.bucket_count() != shrunk || grown.bucket_count() != buckets || GetInstanceIDMapBucketCount() != buckets)
        return false;
    std::vector<int> expected;
    for (const auto& entry : grown) expected.push_back(entry.first);
    return std::equal(after.begin(), after.end(), expected.begin(), expected.end());
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}}  // namespace ::ORVEX_FILE_ID

TEST(ObjectInstanceIDs, RuntimeIDsAreEvenDescendingAndSkipTheReservedRange) {
    using namespace ORVEX_FILE_ID;
    Object* first = MakeComponent();
    Object* second = MakeComponent();
    EXPECT_EQ(first->GetInstanceID() % 2, 0);
    EXPECT_EQ(second->GetInstanceID(), first->GetInstanceID() - 2);
    Object::SkipReservedInstanceIDs();
    Object* third = MakeComponent();
    EXPECT_LE(third->GetInstanceID(), -10002);
    Object::SkipReservedInstanceIDs();  // already below: unchanged
    Object* fourth = MakeComponent();
    EXPECT_EQ(fourth->GetInstanceID(), third->GetInstanceID() - 2);
    for (Object* object : {first, second, third, fourth}) Object::DestroySingleObject(object);
}

// Checked on a fresh map in a child process: the live map grows and shrinks with the objects
// that earlier tests made and destroyed.
TEST(ObjectInstanceIDs, MapStartsWithItsFixedBucketCount) {
    EXPECT_EXIT(
        {
            Object::StaticDestroy();
            Object::StaticInitialize();
            std::_Exit(GetInstanceIDMapBucketCount() == 131072u ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ObjectInstanceIDs, LookupsOfNullAndDestroyedIDsGiveNull) {
    using namespace ORVEX_FILE_ID;
    EXPECT_EQ(Object::IDToPointer(0), nullptr);
    EXPECT_EQ(ResolveInstanceID(0), nullptr);
    Object* object = MakeComponent();
    const int id = object->GetInstanceID();
    EXPECT_EQ(Object::IDToPointer(id), object);
    EXPECT_EQ(PPtr<Component>(id).Get(), object);
    Object::DestroySingleObject(object);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(PPtr<Component>(id).Get(), nullptr);
    EXPECT_FALSE(Object::IsObjectAvailable(id));
}

// An ID read from a file can name an object of any class: a reference resolves only to an object
// of its own class or of one derived from it.
TEST(ObjectInstanceIDs, ReferencesToAnObjectOfAnotherClassResolveToNull) {
    SceneBuilder scene;
    GameObject& g = scene.Make("G");
    Transform* t = g.GetTransformPtr();
    EXPECT_EQ(PPtr<Transform>(g.GetInstanceID()).Get(), nullptr);
    EXPECT_EQ(PPtr<GameObject>(t->GetInstanceID()).Get(), nullptr);
    EXPECT_EQ(PPtr<Component>(t->GetInstanceID()).Get(), t);
    EXPECT_EQ(PPtr<Object>(g.GetInstanceID()).Get(), &g);
    CachedRef<Transform> cached;
    cached.SetInstanceID(g.GetInstanceID());
    EXPECT_EQ(cached.Get(), nullptr);
    EXPECT_TRUE(cached.IsNull());
    cached.SetInstanceID(t->GetInstanceID());
    EXPECT_EQ(cached.Get(), t);
    EXPECT_FALSE(cached.IsUnresolved());
}

// Another thread resolves under the object lock: while the main thread holds it, that thread's
// resolve waits, and then finds what the main thread registered meanwhile. A loading thread sets
// behaviours' scripts this way while the main thread integrates objects into the map.
TEST(ObjectInstanceIDs, ResolvesOnAnotherThreadWaitForTheObjectLock) {
    constexpr int kID = 7002;
    std::atomic<bool> started{false};
    std::atomic<bool> resolved{false};
    Object* found = nullptr;
    Object::LockObjectMutex();
    std::thread resolver([&] {
        started = true;
        found = ResolveInstanceID(kID);
        resolved = true;
    });
    while (!started) std::this_thread::yield();
    Object* object = Object::Produce(kClassComponent, kID, kMemBaseObject, kCreateDefault);
    const bool resolvedUnderTheLock = resolved;
    Object::UnlockObjectMutex();
    resolver.join();
    EXPECT_FALSE(resolvedUnderTheLock);
    EXPECT_EQ(found, object);
    Object::DestroySingleObject(object);
}

// The one-compare test of a reference held as an ID agrees with the ID it gives back: an odd ID
// is held as the even one below it.
TEST(ObjectReferences, AnUnresolvedReferenceHoldsOnlyTheIDItGivesBack) {
    struct Case {
        int stored;
        int asked;
        bool holds;
    };
    const Case cases[] = {
        {1000, 1000, true}, {1000, 1002, false}, {-4, -4, true}, {1001, 1001, false},
        {1001, 1000, true}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " asked as " << c.asked);
        CachedRef<Component> reference;
        reference.SetInstanceID(c.stored);
        EXPECT_EQ(reference.HoldsUnresolvedID(c.asked), c.holds);
        if (c.holds) {
            EXPECT_EQ(reference.GetInstanceID(), c.asked);
        }
    }
    Object* object = ORVEX_FILE_ID::MakeComponent();
    EXPECT_FALSE(CachedRef<Component>(static_cast<Component*>(object)).HoldsUnresolvedID(object->GetInstanceID()));
    Object::DestroySingleObject(object);
}

TEST(ObjectInstanceIDs, DeferredObjectsStayInvisibleUntilRegistered) {
    Object* object = Object::Produce(kClassComponent, 5000, kMemBaseObject, kCreateDeferred);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetInstanceID(), 5000);
    EXPECT_EQ(Object::IDToPointer(5000), nullptr);
    Object::RegisterInstanceID(object);
    EXPECT_EQ(Object::IDToPointer(5000), object);
    // A second object under the same ID leaves the first entry in place.
    Object* duplicate = Object::Produce(kClassComponent, 5000, kMemBaseObject, kCreateDefault);
    EXPECT_EQ(Object::IDToPointer(5000), object);
    Object::DeleteObjectNoCleanup(duplicate);
    Object::DestroySingleObject(object);
}

// Lookups answer from the map for every kind of ID, wherever it lies: beside a registered one,
// pages apart, odd, negative, and again after the ID was freed and taken by another object.
TEST(ObjectInstanceIDs, LookupsFindExactlyTheRegisteredIDs) {
    const int ids[] = {806000, 806002, 870000, 2147483646, 806001, -806001};
    std::vector<Object*> objects;
    for (int id : ids) {
        objects.push_back(Object::Produce(kClassComponent, id, kMemBaseObject, kCreateDefault));
        ASSERT_NE(objects.back(), nullptr);
    }
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(Object::IDToPointer(ids[i]), objects[i]);
        EXPECT_EQ(Object::IDToPointer(ids[i] - 4), nullptr);
    }
    EXPECT_EQ(Object::IDToPointer(806004), nullptr);
    Object::DestroySingleObject(objects[1]);
    EXPECT_EQ(Object::IDToPointer(806002), nullptr);
    EXPECT_EQ(Object::IDToPointer(806000), objects[0]);
    Object* again = Object::Produce(kClassComponent, 806002, kMemBaseObject, kCreateDefault);
    EXPECT_EQ(Object::IDToPointer(806002), again);
    Object::DestroySingleObject(again);
    for (size_t i = 0; i < objects.size(); ++i)
        if (i != 1) Object::DestroySingleObject(objects[i]);
    for (int id : ids) EXPECT_EQ(Object::IDToPointer(id), nullptr);
}

// Tables of two megabytes and more start on a huge-page boundary and are whole to their last
// byte; smaller ones come from the heap.
TEST(ObjectInstanceIDs, MapTablesOfHugePagesAreAlignedAndWhole) {
    const size_t hugePage = size_t(2) << 20;
    for (size_t bytes : {size_t(4096), hugePage, hugePage + 16}) {
        SCOPED_TRACE(bytes);
        char* table = static_cast<char*>(AllocateInstanceIDTable(bytes));
        ASSERT_NE(table, nullptr);
        if (bytes >= hugePage) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(table) % hugePage, 0u);
        }
        table[0] = 1;
        table[bytes - 1] = 2;
        EXPECT_EQ(table[0] + table[bytes - 1], 3);
        FreeInstanceIDTable(table, bytes);
    }
}

// Enough objects to grow the map through tables of huge pages: each is found, and none after
// it is destroyed.
TEST(ObjectInstanceIDs, MapGrownThroughHugePageTablesFindsEveryObject) {
    const int count = 70000;
    std::vector<Object*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(Object::Produce(kClassComponent, 900000 + 2 * i, kMemBaseObject, kCreateDefault));
    EXPECT_GE(GetInstanceIDMapBucketCount(), 262144u);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(Object::IDToPointer(900000 + 2 * i), objects[size_t(i)]) << i;
    }
    for (Object* object : objects) Object::DestroySingleObject(object);
    for (int i = 0; i < count; i += 97) EXPECT_EQ(Object::IDToPointer(900000 + 2 * i), nullptr);
}

// A load's batch leaves the map as registering its objects one by one does: the same buckets in
// the same order, whether room was reserved, erased entries fill the table without a copy since
// (so the batch still grows it midway), or the batch is larger than the room left. Each way runs
// in a child forked from this process, so both start from the same map.
TEST(ObjectInstanceIDs, BatchRegistrationLeavesTheMapAsSingleInserts) {
    using namespace ORVEX_FILE_ID;
    const BatchCase cases[] = {
        {"reserved", 0.0, 0.0, 0.15, true},
        // Too many live objects to shrink the table: the reserve makes no copy.
        {"erased without a copy", 0.3, 0.1, 0.19, true},
        {"beyond the room left", 0.0, 0.0, 0.6, false},
    };
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const BatchCase& batchCase : cases) {
        SCOPED_TRACE(batchCase.name);
        // Named by the process too: other runs of the tests may share the folder.
        const std::string stem = ::testing::TempDir() + "orvex-map-order-" + std::to_string(getpid()) + "-" +
                                 std::to_string(&batchCase - cases);
        const std::string batchPath = stem + "-batch", singlePath = stem + "-single";
        EXPECT_EXIT(std::_Exit(RegisterBatchAndWriteMapOrder(batchCase, true, batchPath) ? 0 : 1),
                    ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(std::_Exit(RegisterBatchAndWriteMapOrder(batchCase, false, singlePath) ? 0 : 1),
                    ::testing::ExitedWithCode(0), "");
        const std::string batchOrder = ReadWhole(batchPath);
        EXPECT_GT(batchOrder.size(), size_t(batchCase.batch * double(GetInstanceIDMapBucketCount())));
        EXPECT_EQ(batchOrder, ReadWhole(singlePath));
        std::remove(batchPath.c_str());
        std::remove(singlePath.c_str());
    }
    GTEST_FLAG_SET(death_test_style, style);
}

// Run in a child: the map's state is the case's alone, and the process's map stays as it was.
TEST(ObjectInstanceIDs, RoomForALoadAfterAnUnloadPurgesTheTableWhereItIs) {
    using namespace ORVEX_FILE_ID;
    EXPECT_EXIT(std::_Exit(ReserveAfterAnUnloadKeepsTheTable() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(ObjectInstanceIDs, RoomForALoadAfterAnUnloadOrdersTheMapAsItsShrinkAndGrowthWould) {
    using namespace ORVEX_FILE_ID;
    EXPECT_EXIT(std::_Exit(ReserveAfterAnUnloadOrdersTheMapAsShrinkAndGrowth() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(ObjectInstanceIDs, ProduceRefusesUnknownAndAbstractClasses) {
    EXPECT_EQ(Object::Produce(9999, 0, kMemBaseObject, kCreateDefault), nullptr);
    EXPECT_EQ(Object::Produce(kClassObject, 0, kMemBaseObject, kCreateDefault), nullptr);
    EXPECT_EQ(Object::Produce(kClassNamedObject, 0, kMemBaseObject, kCreateDefault), nullptr);
}

TEST(ObjectQueries, DerivedObjectsAreCountedAndSortedAscending) {
    SceneBuilder scene;
    GameObject& a = scene.Make("A");
    GameObject& b = scene.Make("B");
    dynamic_array<int> ids;
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassGameObject, &ids, true), 2);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_LT(ids[0], ids[1]);
    EXPECT_EQ(ids[0], b.GetInstanceID());
    dynamic_array<Object*> pointers;
    EXPECT_EQ(Object::FindAllDerivedObjectPointers(kClassComponent, &pointers, true), 2);
    EXPECT_EQ(pointers[0], b.GetTransformPtr());
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassObject, nullptr, false), 4);
    EXPECT_EQ(&a, Object::IDToPointer(ids[1]));
    // Into a list that holds entries already: the whole list is sorted.
    EXPECT_EQ(Object::FindAllDerivedObjectPointers(kClassGameObject, &pointers, true), 2);
    ASSERT_EQ(pointers.size(), 4u);
    const Object* const expected[] = {&b, b.GetTransformPtr(), &a, a.GetTransformPtr()};
    std::vector<const Object*> ordered(std::begin(expected), std::end(expected));
    std::sort(ordered.begin(), ordered.end(),
              [](const Object* x, const Object* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    EXPECT_TRUE(std::equal(pointers.begin(), pointers.end(), ordered.begin()));
}

// Many objects of dense IDs, one far from them and one of another class: every match once, in
// ascending ID order, as many as the count of matches.
TEST(ObjectQueries, ManyDerivedObjectsComeSortedByID) {
    std::vector<Object*> made;
    for (int i = 0; i < 300; ++i)
        made.push_back(Object::Produce(kClassComponent, 9000000 + 2 * ((i * 7) % 300), kMemBaseObject, kCreateDefault));
    made.push_back(Object::Produce(kClassComponent, 9002000, kMemBaseObject, kCreateDefault));
    Object* other = Object::Produce(kClassGameObject, 0, kMemBaseObject, kCreateDefault);
    dynamic_array<Object*> pointers(kMemTempAlloc);
    const int count = Object::FindAllDerivedObjectPointers(kClassComponent, &pointers, true);
    EXPECT_EQ(count, Object::FindAllDerivedObjects(kClassComponent, nullptr, false));
    ASSERT_EQ(pointers.size(), size_t(count));
    EXPECT_TRUE(std::is_sorted(pointers.begin(), pointers.end(), [](const Object* a, const Object* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    }));
    EXPECT_TRUE(std::adjacent_find(pointers.begin(), pointers.end()) == pointers.end());
    for (Object* object : made) EXPECT_EQ(std::count(pointers.begin(), pointers.end(), object), 1);
    EXPECT_EQ(std::count(pointers.begin(), pointers.end(), other), 0);
    for (Object* object : made) Object::DestroySingleObject(object);
    Object::DestroySingleObject(other);
}

TEST(ObjectFlags, HideFlagsKeepFourBitsAndLeaveTheRest) {
    Object* object = ORVEX_FILE_ID::MakeComponent();
    const MemoryLabel label = object->GetMemoryLabel();
    object->SetHideFlags(0x1F);
    EXPECT_EQ(object->GetHideFlags(), 0xF);
    EXPECT_EQ(object->GetMemoryLabel(), label);
    EXPECT_EQ(object->GetClassIDFromFlags(), kClassComponent);
    EXPECT_FALSE(object->IsPersistent());
    Object::DestroySingleObject(object);
}

TEST(ClassRegistry, DerivationNamesAndBounds) {
    EXPECT_TRUE(Object::IsDerivedFromClassID(kClassGameObject, kClassObject));
    EXPECT_FALSE(Object::IsDerivedFromClassID(kClassObject, kClassGameObject));
    for (int id : {0, 1, 2, 4, 18, 130}) EXPECT_TRUE(Object::IsDerivedFromClassID(id, id)) << id;
    EXPECT_FALSE(Object::IsDerivedFromClassID(4000, 0));
    EXPECT_FALSE(Object::IsDerivedFromClassID(-1, 0));
    EXPECT_FALSE(Object::IsDerivedFromClassID(0, 236));
    EXPECT_EQ(Object::StringToClassID("NoSuchClass"), -1);
    EXPECT_EQ(Object::StringToClassID("Transform"), kClassTransform);
    EXPECT_EQ(Object::ClassIDToString(9999), "");
    EXPECT_EQ(Object::GetSuperClassID(kClassTransform), kClassComponent);
    EXPECT_TRUE(Object::ClassIDToRTTI(kClassNamedObject)->isAbstract);
}

TEST(ClassRegistry, DerivationAgreesWithTheBaseChainForEveryPairOfTableClasses) {
    // Every place of the inline table, across each row's word boundaries: a class derives from
    // its own and each of its bases' IDs, and from nothing else.
    for (int derived = 0; derived < kClassIDTableStride; ++derived) {
        if (Object::ClassIDToRTTI(derived) == nullptr) continue;
        std::vector<bool> bases(kClassIDTableStride, false);
        for (const RTTI* rtti = Object::ClassIDToRTTI(derived); rtti != nullptr; rtti = rtti->base)
            if (rtti->classID < kClassIDTableStride) bases[size_t(rtti->classID)] = true;
        for (int base = 0; base < kClassIDTableStride; ++base)
            EXPECT_EQ(Object::IsDerivedFromClassID(derived, base), bases[size_t(base)]) << derived << " " << base;
    }
}

// Checked in a child process: the registry goes with the object model, and its records and
// derivations are looked up inline from tables that must go with it.
TEST(ClassRegistry, LookupsAnswerNothingOnceTheRegistryIsGoneAndAgainOnceRebuilt) {
    EXPECT_EXIT(
        {
            Object::StaticDestroy();
            const bool gone = Object::ClassIDToRTTI(kClassTransform) == nullptr &&
                              !Object::IsDerivedFromClassID(kClassTransform, kClassComponent);
            Object::StaticInitialize();
            Object::InitializeAllClasses();
            const RTTI* transform = Object::ClassIDToRTTI(kClassTransform);
            const bool back = transform != nullptr && transform->classID == kClassTransform &&
                              Object::IsDerivedFromClassID(kClassTransform, kClassComponent);
            std::_Exit(gone && back ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ClassRegistry, NonAbstractComponentClassesAreListedInIDOrder) {
    dynamic_array<int> classes;
    Object::FindAllDerivedClasses(kClassComponent, classes, true);
    ASSERT_FALSE(classes.empty());
    EXPECT_EQ(classes[0], kClassComponent);
    for (size_t i = 1; i < classes.size(); ++i) {
        EXPECT_LT(classes[i - 1], classes[i]);
        EXPECT_FALSE(Object::ClassIDToRTTI(classes[i])->isAbstract);
    }
    EXPECT_EQ(std::count(classes.begin(), classes.end(), kClassCollider), 0);
}

TEST(ClassRegistry, DuplicateRegistrationKeepsTheFirstRecord) {
    Object::RegisterClass(kClassTransform, kClassComponent, "NotTransform", 8, nullptr, true);
    EXPECT_EQ(Object::ClassIDToString(kClassTransform), "Transform");
}

namespace { namespace ORVEX_FILE_ID {
int s_Calls = 0;
void First() { s_Calls += 1; }
void Second() { s_Calls += 10; }
}}  // namespace ::ORVEX_FILE_ID

TEST(ClassRegistry, DuplicateCallbacksLogOnceAndTheSecondWins) {
    using namespace ORVEX_FILE_ID;
    LogCapture log;
    RegisterClassCallbacks(400, nullptr, &First, nullptr, nullptr);
    RegisterClassCallbacks(400, nullptr, &Second, nullptr, nullptr);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "ClassID: 400 is already registered. ClassID's have to be unique");
    s_Calls = 0;
    Object::CallInitializeClass();
    EXPECT_EQ(s_Calls, 10);
}

TEST(EventLists, ListenersRunNewestFirstAndMatchBothValues) {
    using namespace ORVEX_FILE_ID;
    Object* object = MakeComponent();
    EventLog().clear();
    char a[] = "A", b[] = "B";
    EventManager::AddEvent(*object, &LogEvent, a);
    EventManager::AddEvent(*object, &LogEvent, b);
    EventManager::RemoveEvent(*object, &LogEvent, nullptr);  // other user data: nothing removed
    EXPECT_TRUE(EventManager::HasEvent(*object, &LogEvent, a));
    EventManager::InvokeEvent(*object, 0);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"B:0:registered", "A:0:registered"}));
    EventManager::RemoveEvent(*object, &LogEvent, a);
    EXPECT_FALSE(EventManager::HasEvent(*object, &LogEvent, a));
    Object::DestroySingleObject(object);
}

TEST(EventLists, DestructionCallsEveryListenerOnceWhileStillRegistered) {
    using namespace ORVEX_FILE_ID;
    Object* object = MakeComponent();
    EventLog().clear();
    const int nodesBefore = EventManager::GetLiveNodeCount();
    char a[] = "A", b[] = "B", c[] = "C";
    EventManager::AddEvent(*object, &LogEvent, a);
    EventManager::AddEvent(*object, &RemoveSelf, b);
    EventManager::AddEvent(*object, &LogEvent, c);
    Object::DestroySingleObject(object);
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"C:2:registered", "B:2:registered", "A:2:registered"}));
    EXPECT_EQ(EventManager::GetLiveNodeCount(), nodesBefore);
}

TEST(NamedObjects, NamesStartEmptyAndAreReplacedOnChange) {
    struct Asset : NamedObject {
        explicit Asset(MemoryLabel label) : NamedObject(label) {}
    } asset(kMemBaseObject);
    EXPECT_STREQ(asset.GetName(), "");
    asset.SetName("Stone");
    const char* stored = asset.GetName();
    asset.SetName("Stone");
    EXPECT_EQ(asset.GetName(), stored);
    asset.SetName("Sand");
    EXPECT_STREQ(asset.GetName(), "Sand");
}

TEST(Components, DetachedComponentsAreNamedByClassAndIgnoreNames) {
    Object* object = ORVEX_FILE_ID::MakeComponent();
    Component* component = static_cast<Component*>(object);
    EXPECT_STREQ(component->GetName(), "Component");
    component->SetName("Ignored");
    EXPECT_STREQ(component->GetName(), "Component");
    Object::DestroySingleObject(object);
}
