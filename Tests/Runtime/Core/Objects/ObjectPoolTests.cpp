// Objects produced for loads come from their class's pool under their label and go back to it.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectPool.h"

namespace { namespace ORVEX_FILE_ID {

size_t AllocatedUnder(MemoryLabel label) { return GetMemoryManager().GetAllocator(label)->GetAllocatedMemorySize(); }

// A class registered with a size its factory does not allocate.
constexpr int kClassMisSized = 211;
constexpr size_t kMisSizedRegisteredSize = 256;
class MisSized : public Component {
public:
    explicit MisSized(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassMisSized; }
};
static_assert(sizeof(MisSized) != kMisSizedRegisteredSize);

void RegisterMisSized() {
    Object::RegisterClass(kClassMisSized, kClassComponent, "MisSized", int(kMisSizedRegisteredSize),
                          &ProduceObject<MisSized>, false);
}

// A class whose constructor produces a pooled object of another class while its own production
// is under way.
constexpr int kClassNesting = 217;
class Nesting : public Component {
public:
    explicit Nesting(MemoryLabel label)
        : Component(label), inner(Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault)) {}
    int GetClassID() const override { return kClassNesting; }
    Object* const inner;
};

void RegisterNesting() {
    Object::RegisterClass(kClassNesting, kClassComponent, "Nesting", int(sizeof(Nesting)), &ProduceObject<Nesting>,
                          false);
}

TEST(ObjectPool, PooledObjectsShareBubblesUnderTheirLabelAndGiveThemBackWhenAllAreGone) {
    const RTTI* rtti = Object::ClassIDToRTTI(kClassComponent);
    ASSERT_NE(rtti, nullptr);
    ObjectPool& pool = ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemBaseObject);
    EXPECT_EQ(&pool, &ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemBaseObject));
    EXPECT_NE(&pool, &ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemDefault));
    const size_t bubblesBefore = pool.GetBubbleCount();
    const size_t bytesBefore = AllocatedUnder(kMemBaseObject);

    std::vector<Object*> objects;
    for (int i = 0; i < 3000; ++i) objects.push_back(Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault));
    for (Object* object : objects) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(object) % 16, 0u);
        EXPECT_EQ(object->GetMemoryLabel(), kMemBaseObject);
        EXPECT_TRUE(object->IsPooled());
        EXPECT_EQ(Object::IDToPointer(object->GetInstanceID()), object);
    }
    // Several objects to a bubble, and the bubbles are counted under the label.
    EXPECT_GT(pool.GetBubbleCount(), bubblesBefore);
    EXPECT_LT(pool.GetBubbleCount() - bubblesBefore, objects.size() / 8);
    EXPECT_GE(AllocatedUnder(kMemBaseObject) - bytesBefore, objects.size() * size_t(rtti->size));

    // A freed block serves the next object of the class.
    Object* freed = objects.back();
    objects.pop_back();
    Object::DestroySingleObject(freed);
    Object* again = Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault);
    EXPECT_EQ(again, freed);
    objects.push_back(again);

    for (Object* object : objects) Object::DestroySingleObject(object);
    EXPECT_EQ(pool.GetBubbleCount(), bubblesBefore);
    EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore);
}

// A pool's first bubble is small, and each bubble it adds beside those it holds is twice the one
// before up to a largest size: thousands of objects of one class lie in a few long bubbles, with
// no more than the last bubble's room unused.
TEST(ObjectPool, ABubbleAddedBesideOthersIsLargerUpToALargestOne) {
    const RTTI* rtti = Object::ClassIDToRTTI(kClassComponent);
    ASSERT_NE(rtti, nullptr);
    ObjectPool& pool = ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemDefault);
    ASSERT_EQ(pool.GetBubbleCount(), 0u);
    const size_t bytesBefore = AllocatedUnder(kMemDefault);
    constexpr size_t kFirstBubbleAtMost = 256 * 1024;
    constexpr size_t kLargestBubble = 2 * 1024 * 1024;
    // A block is the object and its header, rounded up to 16 bytes.
    const size_t blockAtMost = size_t(rtti->size) + 24;

    std::vector<Object*> objects{Object::ProducePooled(kClassComponent, 0, kMemDefault, kCreateDefault)};
    ASSERT_NE(objects[0], nullptr);
    EXPECT_EQ(pool.GetBubbleCount(), 1u);
    EXPECT_LT(AllocatedUnder(kMemDefault) - bytesBefore, kFirstBubbleAtMost);

    constexpr size_t kObjects = 60000;
    while (objects.size() < kObjects) objects.push_back(Object::ProducePooled(kClassComponent, 0, kMemDefault, kCreateDefault));
    for (Object* object : objects) ASSERT_NE(object, nullptr);
    // Bubbles of the first size would number in the tens.
    EXPECT_LE(pool.GetBubbleCount(), 2 + kObjects * blockAtMost / kLargestBubble + 4);
    EXPECT_LT(AllocatedUnder(kMemDefault) - bytesBefore, kObjects * blockAtMost + kLargestBubble);

    for (Object* object : objects) Object::DestroySingleObject(object);
    EXPECT_EQ(pool.GetBubbleCount(), 0u);
    EXPECT_EQ(AllocatedUnder(kMemDefault), bytesBefore);
}

// Objects of two pools destroyed in turn inside a free scope, several batches of them: their
// blocks are all back when the scope ends, each pool's in the order freed, so the block freed
// last serves the next object as it does without a scope.
TEST(ObjectPool, BlocksFreedInsideAFreeScopeAreAllBackInOrderWhenItEnds) {
    const RTTI* rtti = Object::ClassIDToRTTI(kClassComponent);
    ASSERT_NE(rtti, nullptr);
    const MemoryLabel labels[2] = {kMemBaseObject, kMemDefault};
    const auto produce = [](MemoryLabel label) { return Object::ProducePooled(kClassComponent, 0, label, kCreateDefault); };
    // One object of each pool outlives the scope, so its bubble stays.
    Object* kept[2] = {produce(labels[0]), produce(labels[1])};
    std::vector<size_t> bubblesWithKept, bytesWithKept;
    for (MemoryLabel label : labels) {
        bubblesWithKept.push_back(ObjectPool::ForClass(kClassComponent, size_t(rtti->size), label).GetBubbleCount());
        bytesWithKept.push_back(AllocatedUnder(label));
    }
    // Enough to fill further bubbles, which go back to their labels.
    std::vector<Object*> objects;
    for (int i = 0; i < 6000; ++i) objects.push_back(produce(labels[i % 2]));
    for (Object* object : objects) ASSERT_NE(object, nullptr);
    {
        const ObjectPool::FreeScope frees;
        for (Object* object : objects) Object::DestroySingleObject(object);
    }
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_EQ(ObjectPool::ForClass(kClassComponent, size_t(rtti->size), labels[p]).GetBubbleCount(), bubblesWithKept[p]);
        EXPECT_EQ(AllocatedUnder(labels[p]), bytesWithKept[p]);
    }
    // Fewer than the kept bubble holds: the next object takes the block freed last.
    objects.clear();
    for (int i = 0; i < 301; ++i) objects.push_back(produce(labels[i % 2]));
    Object* const lastFreed[2] = {objects[300], objects[299]};
    {
        const ObjectPool::FreeScope frees;
        for (Object* object : objects) Object::DestroySingleObject(object);
    }
    for (size_t p = 0; p < 2; ++p) {
        Object* next = produce(labels[p]);
        EXPECT_EQ(next, lastFreed[p]) << p;
        Object::DestroySingleObject(next);
        Object::DestroySingleObject(kept[p]);
    }
}

// Asked in turn for more pools than a thread keeps at hand, and from another thread, each
// class, size and label always gets its one pool, and no two of them share one.
TEST(ObjectPool, EachClassSizeAndLabelKeepsItsOnePoolWhateverTheOrderOfAsking) {
    struct Key {
        int classID;
        size_t size;
        MemoryLabel label;
    };
    const Key keys[] = {{kClassComponent, 64, kMemBaseObject}, {kClassComponent, 64, kMemDefault},
                        {kClassComponent, 80, kMemBaseObject}, {kClassGameObject, 64, kMemBaseObject},
                        {kClassTransform, 64, kMemBaseObject}, {kClassBehaviour, 64, kMemBaseObject}};
    constexpr size_t kKeyCount = sizeof(keys) / sizeof(keys[0]);
    std::vector<ObjectPool*> first;
    for (const Key& key : keys) first.push_back(&ObjectPool::ForClass(key.classID, key.size, key.label));
    for (size_t i = 0; i < kKeyCount; ++i) {
        for (size_t j = i + 1; j < kKeyCount; ++j) EXPECT_NE(first[i], first[j]) << i << " " << j;
        EXPECT_EQ(first[i]->GetObjectSize(), keys[i].size);
        EXPECT_EQ(first[i]->GetLabel(), keys[i].label);
    }
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < kKeyCount; ++i) {
            const size_t k = (i * 5 + size_t(round)) % kKeyCount;
            EXPECT_EQ(&ObjectPool::ForClass(keys[k].classID, keys[k].size, keys[k].label), first[k]) << k;
        }
    std::vector<ObjectPool*> fromThread(kKeyCount, nullptr);
    std::thread asker([&] {
        for (size_t i = kKeyCount; i-- > 0;) fromThread[i] = &ObjectPool::ForClass(keys[i].classID, keys[i].size, keys[i].label);
    });
    asker.join();
    EXPECT_EQ(fromThread, first);
}

TEST(ObjectPool, PooledAndHeapObjectsAreFreedTheWayTheyCame) {
    Object* pooled = Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault);
    Object* heap = Object::Produce(kClassComponent, 0, kMemBaseObject, kCreateDefault);
    ASSERT_NE(pooled, nullptr);
    ASSERT_NE(heap, nullptr);
    EXPECT_TRUE(pooled->IsPooled());
    EXPECT_FALSE(heap->IsPooled());
    const int pooledID = pooled->GetInstanceID();
    Object::DestroySingleObject(pooled);
    Object::DestroySingleObject(heap);
    EXPECT_EQ(Object::IDToPointer(pooledID), nullptr);
    // Classes that produce nothing stay so.
    EXPECT_EQ(Object::ProducePooled(-12345, 0, kMemBaseObject, kCreateDefault), nullptr);
}

// Inside a run scope a thread takes fresh blocks from a run it reserved; what the run has left
// goes back when the scope ends, whether or not another thread took blocks after it meanwhile,
// and once every object is gone the label holds what it held before.
TEST(ObjectPool, RunsReservedInsideAScopeGoBackWhenItEnds) {
    const RTTI* rtti = Object::ClassIDToRTTI(kClassComponent);
    ASSERT_NE(rtti, nullptr);
    ObjectPool& pool = ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemBaseObject);
    const size_t bubblesBefore = pool.GetBubbleCount();
    const size_t bytesBefore = AllocatedUnder(kMemBaseObject);
    const auto produce = [] { return Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault); };
    for (bool otherThread : {false, true}) {
        std::vector<Object*> objects;
        {
            ObjectPool::RunScope scope;
            for (int i = 0; i < 3; ++i) objects.push_back(produce());
            if (otherThread) std::thread([&] { objects.push_back(produce()); }).join();
        }
        // Outside the scope the next object takes the run's first unused block.
        objects.push_back(produce());
        for (Object* object : objects) {
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(object->IsPooled());
        }
        const size_t stride = size_t(reinterpret_cast<char*>(objects[1]) - reinterpret_cast<char*>(objects[0]));
        // Each block's header lies between the object before and its own.
        EXPECT_GE(stride, size_t(rtti->size) + ObjectPool::kHeaderSize);
        EXPECT_EQ(reinterpret_cast<char*>(objects[2]) + stride, reinterpret_cast<char*>(objects.back())) << otherThread;
        for (Object* object : objects) Object::DestroySingleObject(object);
        EXPECT_EQ(pool.GetBubbleCount(), bubblesBefore) << otherThread;
        EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore) << otherThread;
    }
    // Runs of two pools taken in turn each serve on, and every block goes back.
    ObjectPool& other = ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemDefault);
    const size_t otherBefore = other.GetBubbleCount();
    std::vector<Object*> mixed;
    {
        ObjectPool::RunScope scope;
        for (int i = 0; i < 100; ++i)
            mixed.push_back(Object::ProducePooled(kClassComponent, 0, i % 2 != 0 ? kMemDefault : kMemBaseObject,
                                                  kCreateDefault));
    }
    for (Object* object : mixed) Object::DestroySingleObject(object);
    EXPECT_EQ(pool.GetBubbleCount(), bubblesBefore);
    EXPECT_EQ(other.GetBubbleCount(), otherBefore);
    EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore);
    // A freed block serves first inside a scope as well.
    Object* kept = produce();
    Object* freed = produce();
    Object::DestroySingleObject(freed);
    {
        ObjectPool::RunScope scope;
        Object* again = produce();
        EXPECT_EQ(again, freed);
        Object::DestroySingleObject(again);
    }
    Object::DestroySingleObject(kept);
    EXPECT_EQ(pool.GetBubbleCount(), bubblesBefore);
}

// A set kept beyond its scopes serves one run across them: objects produced a scope at a time lie
// block after block, a scope of its own inside one takes a run of its own, blocks taken between
// the scopes lie past the run, and what the run has left goes back only when the set ends.
TEST(ObjectPool, HeldRunsServeScopeAfterScopeAndGoBackWhenTheSetEnds) {
    const RTTI* rtti = Object::ClassIDToRTTI(kClassComponent);
    ASSERT_NE(rtti, nullptr);
    ObjectPool& pool = ObjectPool::ForClass(kClassComponent, size_t(rtti->size), kMemBaseObject);
    const size_t bubblesBefore = pool.GetBubbleCount();
    const size_t bytesBefore = AllocatedUnder(kMemBaseObject);
    const auto produce = [] { return Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault); };
    {
        ObjectPool::RunSet held;
        std::vector<Object*> fromRun;
        for (int i = 0; i < 3; ++i) {
            const ObjectPool::HeldRunScope scope(held);
            fromRun.push_back(produce());
        }
        Object* between = produce();
        Object* inner = nullptr;
        {
            const ObjectPool::HeldRunScope scope(held);
            {
                const ObjectPool::RunScope own;
                inner = produce();
            }
            fromRun.push_back(produce());
        }
        ASSERT_NE(between, nullptr);
        ASSERT_NE(inner, nullptr);
        const auto at = [&](size_t i) { return reinterpret_cast<char*>(fromRun[i]); };
        const ptrdiff_t stride = at(1) - at(0);
        EXPECT_GE(size_t(stride), size_t(rtti->size) + ObjectPool::kHeaderSize);
        for (size_t i = 1; i < fromRun.size(); ++i) EXPECT_EQ(at(i), at(i - 1) + stride) << i;
        EXPECT_NE(reinterpret_cast<char*>(between), at(3));
        EXPECT_NE(reinterpret_cast<char*>(inner), at(3));
        for (Object* object : fromRun) Object::DestroySingleObject(object);
        Object::DestroySingleObject(between);
        Object::DestroySingleObject(inner);
    }
    EXPECT_EQ(pool.GetBubbleCount(), bubblesBefore);
    EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore);
}

// Inside one scope, classes of several sizes taken in turn, more of them than a scope keeps runs
// for, each get objects of their own class built in blocks of their own pool (the heap's for a
// class whose factory allocates otherwise), and every block goes back once they are gone.
TEST(ObjectPool, ClassesTakenInTurnInsideAScopeEachGetObjectsOfTheirOwnClassAndPool) {
    const int classes[] = {kClassEditorExtension, kClassComponent, kClassTransform, kClassGameObject, kClassMisSized};
    const auto poolOf = [](int classID) -> ObjectPool& {
        return ObjectPool::ForClass(classID, size_t(Object::ClassIDToRTTI(classID)->size), kMemBaseObject);
    };
    std::vector<size_t> bubblesBefore;
    for (int classID : classes) bubblesBefore.push_back(poolOf(classID).GetBubbleCount());
    const size_t bytesBefore = AllocatedUnder(kMemBaseObject);
    std::vector<Object*> objects;
    {
        ObjectPool::RunScope scope;
        for (int round = 0; round < 3; ++round)
            for (int classID : classes)
                objects.push_back(Object::ProducePooled(classID, 0, kMemBaseObject, kCreateDefault));
    }
    constexpr size_t kClassCount = sizeof(classes) / sizeof(classes[0]);
    for (size_t i = 0; i < objects.size(); ++i) {
        const int classID = classes[i % kClassCount];
        Object* object = objects[i];
        ASSERT_NE(object, nullptr) << classID;
        EXPECT_EQ(object->GetClassID(), classID);
        EXPECT_EQ(object->GetClassIDFromFlags(), classID);
        EXPECT_EQ(object->IsPooled(), classID != kClassMisSized) << classID;
        EXPECT_EQ(object->GetMemoryLabel(), kMemBaseObject) << classID;
        EXPECT_EQ(Object::IDToPointer(object->GetInstanceID()), object) << classID;
        // Later objects of a class follow the earlier ones in its run.
        if (i >= kClassCount && object->IsPooled()) {
            EXPECT_GT(object, objects[i - kClassCount]) << classID;
        }
    }
    for (Object* object : objects) Object::DestroySingleObject(object);
    for (size_t c = 0; c < kClassCount; ++c)
        EXPECT_EQ(poolOf(classes[c]).GetBubbleCount(), bubblesBefore[c]) << classes[c];
    EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore);
}

// The block taken for a factory that allocates otherwise goes back to its pool, inside a run
// scope or not: the object is the heap's, and once it is gone the label holds what it held.
TEST(ObjectPool, AFactoryThatAllocatesOtherwiseLeavesThePoolAsItWas) {
    ObjectPool& pool = ObjectPool::ForClass(kClassMisSized, kMisSizedRegisteredSize, kMemBaseObject);
    const size_t bytesBefore = AllocatedUnder(kMemBaseObject);
    for (bool inScope : {false, true}) {
        Object* object = nullptr;
        {
            std::optional<ObjectPool::RunScope> scope;
            if (inScope) scope.emplace();
            object = Object::ProducePooled(kClassMisSized, 0, kMemBaseObject, kCreateDefault);
        }
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->IsPooled()) << inScope;
        EXPECT_EQ(pool.GetBubbleCount(), 0u) << inScope;
        Object::DestroySingleObject(object);
        EXPECT_EQ(AllocatedUnder(kMemBaseObject), bytesBefore) << inScope;
    }
}

// An object produced by a constructor gets its own block, flags and ID, and the object being
// built keeps the ID, class and entry it was asked for, inside a run scope or not.
TEST(ObjectPool, AnObjectProducedWhileAnotherIsBuiltLeavesTheOuterRequestAsItWas) {
    constexpr int kOuterID = 2000000002;
    for (bool inScope : {false, true}) {
        std::optional<ObjectPool::RunScope> scope;
        if (inScope) scope.emplace();
        Object* object = Object::ProducePooled(kClassNesting, kOuterID, kMemBaseObject, kCreateDefault);
        ASSERT_NE(object, nullptr);
        Object* inner = static_cast<Nesting*>(object)->inner;
        ASSERT_NE(inner, nullptr);
        EXPECT_TRUE(object->IsPooled()) << inScope;
        EXPECT_TRUE(inner->IsPooled()) << inScope;
        EXPECT_EQ(object->GetInstanceID(), kOuterID) << inScope;
        EXPECT_EQ(object->GetClassIDFromFlags(), kClassNesting) << inScope;
        EXPECT_EQ(object->GetMemoryLabel(), kMemBaseObject) << inScope;
        EXPECT_EQ(Object::IDToPointer(kOuterID), object) << inScope;
        EXPECT_NE(inner->GetInstanceID(), 0) << inScope;
        EXPECT_EQ(inner->GetClassIDFromFlags(), kClassComponent) << inScope;
        EXPECT_EQ(Object::IDToPointer(inner->GetInstanceID()), inner) << inScope;
        Object::DestroySingleObject(inner);
        Object::DestroySingleObject(object);
    }
}

TEST(ObjectPool, DestroyedObjectCountMovesWithEveryDestruction) {
    Object* object = Object::ProducePooled(kClassComponent, 0, kMemBaseObject, kCreateDefault);
    const uint64_t before = Object::GetDestroyedObjectCount();
    Object::DestroySingleObject(object);
    EXPECT_EQ(Object::GetDestroyedObjectCount(), before + 1);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(MisSized, ORVEX_FILE_ID::kClassMisSized, &ORVEX_FILE_ID::RegisterMisSized, nullptr,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(Nesting, ORVEX_FILE_ID::kClassNesting, &ORVEX_FILE_ID::RegisterNesting, nullptr,
                               nullptr, nullptr)
