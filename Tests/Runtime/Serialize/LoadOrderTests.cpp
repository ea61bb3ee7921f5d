// The load-order buckets: which bucket a class goes to and the order objects are finished in.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectServices.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

TEST(LoadOrder, PicksTheBucketOfEachClass) {
    const struct {
        int classID;
        int bucket;
    } cases[] = {
        {kClassAnimator, 5},   {kClassMonoBehaviour, 7}, {kClassTerrainData, 6}, {kClassRigidbody, 2},
        {kClassRigidbody2D, 2}, {kClassGameObject, 4},   {kClassCanvas, 3},      {kClassTransform, 4},
        {kClassLinker, 4},      {kClassTestAsset, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(AwakeFromLoadQueue::BucketForClass(c.classID), c.bucket) << c.classID;
}

TEST(LoadOrder, AwakensInInstanceOrderAndSkipsObjectsThatAreGone) {
    std::vector<TestAsset*> assets;
    for (int i = 0; i < 3; ++i)
        assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault)));
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (TestAsset* asset : assets) queue.Add(*asset);  // runtime IDs count down: added in descending order
    TestAsset* gone = assets[1];
    const int goneID = gone->GetInstanceID();
    assets.erase(assets.begin() + 1);
    Object::DestroySingleObject(gone);
    queue.AwakeInInstanceOrder(3);
    const dynamic_array<AwakeFromLoadQueue::Item>& bucket = queue.GetBucket(1);
    ASSERT_EQ(bucket.size(), 3u);
    EXPECT_LT(bucket[0].instanceID, bucket[1].instanceID);
    EXPECT_LT(bucket[1].instanceID, bucket[2].instanceID);
    EXPECT_EQ(bucket[1].instanceID, goneID);
    for (TestAsset* asset : assets) {
        EXPECT_EQ(asset->m_AwakeModes, std::vector<int>{3});
        Object::DestroySingleObject(asset);
    }
}

// The queue finishes the objects it was given without looking each up, until one is destroyed.
TEST(LoadOrder, AnObjectDestroyedByAnEarlierAwakeIsSkipped) {
    static std::vector<TestAsset*> s_Assets;
    s_Assets.clear();
    for (int i = 0; i < 4; ++i)
        s_Assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault)));
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (TestAsset* asset : s_Assets) queue.Add(*asset);
    // Runtime IDs count down: the last asset made is awakened first and destroys the first made,
    // which would come last.
    TestAsset::s_FinishLoadHook = [](TestAsset& asset) {
        if (&asset != s_Assets.back()) return;
        Object::DestroySingleObject(s_Assets.front());
        s_Assets.erase(s_Assets.begin());
    };
    queue.AwakeInInstanceOrder(3);
    TestAsset::s_FinishLoadHook = nullptr;
    ASSERT_EQ(s_Assets.size(), 3u);
    for (TestAsset* asset : s_Assets) {
        EXPECT_EQ(asset->m_AwakeModes, std::vector<int>{3});
        Object::DestroySingleObject(asset);
    }
}

// While a large queue awakens, references among its objects resolve to them; once one of them is
// destroyed, a reference to it resolves to nothing.
TEST(LoadOrder, AwakeningObjectsResolveEachOtherUntilOneIsDestroyed) {
    static std::vector<TestAsset*> s_Assets;
    static std::vector<Object*> s_Resolved;
    constexpr size_t kCount = 100, kDestroyer = 50, kDestroyed = 10;
    s_Assets.clear();
    s_Resolved.assign(kCount, nullptr);
    for (size_t i = 0; i < kCount; ++i)
        s_Assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault)));
    for (size_t i = 0; i + 1 < kCount; ++i) s_Assets[i]->m_Strong = PPtr<Object>(s_Assets[i + 1]);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (TestAsset* asset : s_Assets) queue.Add(*asset);
    // Runtime IDs count down, so the last asset made awakens first.
    TestAsset::s_FinishLoadHook = [](TestAsset& asset) {
        const size_t index = size_t(std::find(s_Assets.begin(), s_Assets.end(), &asset) - s_Assets.begin());
        s_Resolved[index] = asset.m_Strong.Get();
        if (index == kDestroyer) {
            Object::DestroySingleObject(s_Assets[kDestroyed]);
            s_Assets[kDestroyed] = nullptr;
        }
    };
    queue.AwakeInInstanceOrder(3);
    TestAsset::s_FinishLoadHook = nullptr;
    for (size_t i = 0; i + 1 < kCount; ++i) {
        if (i == kDestroyed) continue;
        Object* expected = i + 1 == kDestroyed ? nullptr : static_cast<Object*>(s_Assets[i + 1]);
        EXPECT_EQ(s_Resolved[i], expected) << i;
    }
    for (TestAsset* asset : s_Assets)
        if (asset != nullptr) Object::DestroySingleObject(asset);
}

// The consistency step of a large batch sees the batch's objects, through references and as
// available, until one of them is destroyed; after that the destroyed one is neither.
TEST(LoadOrder, ConsistencyStepsSeeTheBatchUntilOneIsDestroyed) {
    static std::vector<TestAsset*> s_Assets;
    static std::vector<Object*> s_Resolved;
    static std::vector<int> s_Available;
    constexpr size_t kCount = 100, kDestroyer = 50, kDestroyed = 60;
    s_Assets.clear();
    s_Resolved.assign(kCount, nullptr);
    s_Available.assign(kCount, -1);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    for (size_t i = 0; i < kCount; ++i) {
        const int id = 6000002 + 2 * int(i);
        s_Assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, id, kMemBaseObject, kCreateDeferred)));
    }
    for (size_t i = 0; i + 1 < kCount; ++i) s_Assets[i]->m_Strong = PPtr<Object>(s_Assets[i + 1]);
    for (TestAsset* asset : s_Assets) queue.Add(*asset);
    // Checked in insertion order: the destroyer comes before the one it destroys and its referrer.
    TestAsset::s_CheckConsistencyHook = [](TestAsset& asset) {
        const size_t index = size_t(std::find(s_Assets.begin(), s_Assets.end(), &asset) - s_Assets.begin());
        s_Resolved[index] = asset.m_Strong.Get();
        s_Available[index] = Object::IsObjectAvailable(asset.m_Strong.GetInstanceID());
        if (index == kDestroyer) {
            Object::DestroySingleObject(s_Assets[kDestroyed]);
            s_Assets[kDestroyed] = nullptr;
        }
    };
    queue.RegisterAll();
    TestAsset::s_CheckConsistencyHook = nullptr;
    for (size_t i = 0; i + 1 < kCount; ++i) {
        if (i == kDestroyed) continue;
        const bool gone = i + 1 == kDestroyed;
        EXPECT_EQ(s_Resolved[i], gone ? nullptr : static_cast<Object*>(s_Assets[i + 1])) << i;
        EXPECT_EQ(s_Available[i], gone ? 0 : 1) << i;
    }
    for (TestAsset* asset : s_Assets)
        if (asset != nullptr) Object::DestroySingleObject(asset);
}

// A hand-over that names its ID range fills the batch's table as it adds; an object added outside
// the range is found too. The objects are left out of the instance-ID map: only the table knows them.
TEST(LoadOrder, ConsistencyStepsSeeABatchAddedUnderAnExpectedRange) {
    static std::vector<TestAsset*> s_Assets;
    static std::vector<Object*> s_Resolved;
    constexpr size_t kCount = 100;
    constexpr int kFirstID = 7000002;
    for (const size_t covered : {kCount, kCount - 1}) {
        SCOPED_TRACE(covered);
        s_Assets.clear();
        s_Resolved.assign(kCount, nullptr);
        for (size_t i = 0; i < kCount; ++i)
            s_Assets.push_back(static_cast<TestAsset*>(
                Object::Produce(kClassTestAsset, kFirstID + 2 * int(i), kMemBaseObject, kCreateDeferred)));
        for (size_t i = 0; i < kCount; ++i) s_Assets[i]->m_Strong = PPtr<Object>(s_Assets[(i + 1) % kCount]);
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.ExpectIDRange(kFirstID, kFirstID + 2 * int(covered - 1));
        for (TestAsset* asset : s_Assets) queue.Add(*asset);
        TestAsset::s_CheckConsistencyHook = [](TestAsset& asset) {
            const size_t index = size_t(std::find(s_Assets.begin(), s_Assets.end(), &asset) - s_Assets.begin());
            s_Resolved[index] = asset.m_Strong.Get();
        };
        queue.CheckConsistency();
        TestAsset::s_CheckConsistencyHook = nullptr;
        for (size_t i = 0; i < kCount; ++i) EXPECT_EQ(s_Resolved[i], s_Assets[(i + 1) % kCount]) << i;
        for (TestAsset* asset : s_Assets) Object::DestroySingleObject(asset);
    }
}

// Objects of the expected range that were never added (passed by in the middle, or after the
// last one added) resolve to nothing through the batch's table, whether the others were added one
// by one or in runs that pass the gaps by.
TEST(LoadOrder, ConsistencyStepsSeeNothingForIDsLeftOutOfAnExpectedRange) {
    static std::vector<TestAsset*> s_Added;
    static std::vector<Object*> s_Resolved;
    constexpr size_t kCount = 100;
    constexpr int kFirstID = 7100002;
    const auto leftOut = [](size_t i) { return i % 7 == 3 || (i >= 40 && i < 50) || i + 5 >= kCount; };
    for (size_t runLength : {size_t(1), size_t(8)}) {
        SCOPED_TRACE(runLength);
        std::vector<TestAsset*> assets;
        for (size_t i = 0; i < kCount; ++i)
            assets.push_back(static_cast<TestAsset*>(
                Object::Produce(kClassTestAsset, kFirstID + 2 * int(i), kMemBaseObject, kCreateDeferred)));
        for (size_t i = 0; i < kCount; ++i) assets[i]->m_Strong = PPtr<Object>(assets[(i + 1) % kCount]);
        s_Added.clear();
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.ExpectIDRange(kFirstID, kFirstID + 2 * int(kCount - 1));
        std::vector<AwakeFromLoadQueue::Item> run;
        for (size_t i = 0; i < kCount; ++i) {
            if (!leftOut(i)) {
                run.push_back(AwakeFromLoadQueue::Item{assets[i], assets[i]->GetInstanceID(), kClassTestAsset});
                s_Added.push_back(assets[i]);
            }
            if (run.size() == runLength || i + 1 == kCount) {
                queue.Add(run.data(), run.size());
                run.clear();
            }
        }
        s_Resolved.assign(s_Added.size(), nullptr);
        TestAsset::s_CheckConsistencyHook = [](TestAsset& asset) {
            const size_t index = size_t(std::find(s_Added.begin(), s_Added.end(), &asset) - s_Added.begin());
            s_Resolved[index] = asset.m_Strong.Get();
        };
        queue.CheckConsistency();
        TestAsset::s_CheckConsistencyHook = nullptr;
        for (size_t added = 0, i = 0; i < kCount; ++i) {
            if (leftOut(i)) continue;
            const size_t next = (i + 1) % kCount;
            EXPECT_EQ(s_Resolved[added++], leftOut(next) ? nullptr : static_cast<Object*>(assets[next])) << i;
        }
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
}

// A run of items of several classes files each in its class's bucket, in the run's order, as
// adds one by one do; buckets grow past what was reserved. Classes of one bucket take turns over
// stretches longer than four, broken at each place of four by another bucket's class, one not
// asked about before, or a class past the engine's.
TEST(LoadOrder, ARunOfItemsFilesEachInItsBucketInOrder) {
    const int classes[] = {kClassTestAsset,  kClassTestAsset,  kClassMonoBehaviour, kClassGameObject,
                           kClassTestAsset,  kClassMonoBehaviour, kClassMonoBehaviour, kClassTestAsset,
                           kClassGameObject, kClassTransform,  kClassGameObject,    kClassTransform,
                           kClassGameObject, kClassTestAsset,  kClassGameObject,    kClassTransform,
                           kClassGameObject, kClassTransform,  kClassMeshFilter,    kClassGameObject,
                           kClassTransform,  kClassGameObject, 300,                 kClassTransform,
                           kClassGameObject, kClassTransform,  kClassGameObject,    kClassTransform};
    std::vector<AwakeFromLoadQueue::Item> items;
    Object* const object = Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault);
    for (int round = 0; round < 3; ++round)
        for (int classID : classes) items.push_back(AwakeFromLoadQueue::Item{object, 7300002 + 2 * int(items.size()), classID});
    AwakeFromLoadQueue single(kMemTempAlloc), runs(kMemTempAlloc);
    single.Reserve(2);
    runs.Reserve(2);
    for (const AwakeFromLoadQueue::Item& item : items) single.Add(*item.object, item.instanceID, item.classID);
    runs.Add(items.data(), 5);
    runs.Add(items.data() + 5, items.size() - 5);
    for (int bucket = 0; bucket < AwakeFromLoadQueue::kBucketCount; ++bucket) {
        std::vector<int> expected, filed;
        for (const AwakeFromLoadQueue::Item& item : single.GetBucket(bucket)) expected.push_back(item.instanceID);
        for (const AwakeFromLoadQueue::Item& item : runs.GetBucket(bucket)) filed.push_back(item.instanceID);
        EXPECT_EQ(filed, expected) << bucket;
    }
    EXPECT_EQ(runs.GetBucket(1).size(), 18u);
    EXPECT_EQ(runs.GetBucket(4).size(), 57u);
    Object::DestroySingleObject(object);
}

// The items of an expected range come in ID order; one added below them (before or after the
// consistency step ends the filling), or a reorder of the scripts, still awakens in ID order.
TEST(LoadOrder, AwakensInInstanceOrderAfterItemsLeaveTheOrderOfAnExpectedRange) {
    static std::vector<int> s_Awakened;
    constexpr size_t kCount = 10;
    constexpr int kFirstID = 7200002;
    const struct {
        const char* name;
        bool checkBeforeLastAdd;
        bool addLowestLast;
        bool awakeScriptsFirst;
    } cases[] = {
        {"lowest added while filling", false, true, false},
        {"lowest added after the check", true, true, false},
        {"scripts awakened by execution order first", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TestAsset*> assets;
        std::vector<int> ascending;
        for (size_t i = 0; i < kCount; ++i) {
            const int id = kFirstID + 2 * int(i);
            assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, id, kMemBaseObject, kCreateDeferred)));
            ascending.push_back(id);
        }
        // Filed with the scripts: with no scripting, their execution order puts higher IDs first.
        const auto add = [](AwakeFromLoadQueue& queue, TestAsset& asset) {
            queue.Add(asset, asset.GetInstanceID(), kClassMonoBehaviour);
        };
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.ExpectIDRange(kFirstID, kFirstID + 2 * int(kCount - 1));
        for (size_t i = c.addLowestLast ? 1 : 0; i < kCount; ++i) add(queue, *assets[i]);
        if (c.checkBeforeLastAdd) queue.CheckConsistency();
        if (c.addLowestLast) add(queue, *assets[0]);
        if (c.awakeScriptsFirst) queue.AwakeFromLoad(3);
        s_Awakened.clear();
        TestAsset::s_FinishLoadHook = [](TestAsset& asset) { s_Awakened.push_back(asset.GetInstanceID()); };
        queue.AwakeInInstanceOrder(3);
        TestAsset::s_FinishLoadHook = nullptr;
        EXPECT_EQ(s_Awakened, ascending);
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
}

// Under an expected range, the consistency and awake passes visit each item once, bucket by
// bucket, in ID order within each, whether the items all fall in one bucket or not; one that an
// earlier check destroyed is skipped by both.
TEST(LoadOrder, PassesUnderAnExpectedRangeVisitEachItemOnceBucketByBucket) {
    static std::vector<int> s_Checked, s_Awakened;
    static TestAsset* s_ToDestroy;
    constexpr size_t kCount = 60;
    constexpr int kFirstID = 7400002;
    const struct {
        const char* name;
        bool scriptsEveryThird;
        bool destroyInFirstCheck;
    } cases[] = {
        {"one bucket", false, false},
        {"one bucket, one destroyed by a check", false, true},
        {"two buckets", true, false},
        {"two buckets, one destroyed by a check", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every tenth ID is left out: its place in the range holds no item.
        std::vector<TestAsset*> assets;
        std::vector<int> assetIDs, scriptIDs;
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.ExpectIDRange(kFirstID, kFirstID + 2 * int(kCount - 1));
        for (size_t i = 0; i < kCount; ++i) {
            if (i % 10 == 4) continue;
            const int id = kFirstID + 2 * int(i);
            assets.push_back(static_cast<TestAsset*>(Object::Produce(kClassTestAsset, id, kMemBaseObject, kCreateDeferred)));
            const bool script = c.scriptsEveryThird && i % 3 == 0;
            queue.Add(*assets.back(), id, script ? kClassMonoBehaviour : kClassTestAsset);
            (script ? scriptIDs : assetIDs).push_back(id);
        }
        std::vector<int> expected = assetIDs;
        expected.insert(expected.end(), scriptIDs.begin(), scriptIDs.end());
        s_ToDestroy = nullptr;
        if (c.destroyInFirstCheck) {
            s_ToDestroy = assets[assets.size() / 2];
            expected.erase(std::find(expected.begin(), expected.end(), s_ToDestroy->GetInstanceID()));
            assets.erase(assets.begin() + std::ptrdiff_t(assets.size() / 2));
        }
        s_Checked.clear();
        s_Awakened.clear();
        TestAsset::s_CheckConsistencyHook = [](TestAsset& asset) {
            s_Checked.push_back(asset.GetInstanceID());
            if (s_ToDestroy != nullptr) Object::DestroySingleObject(std::exchange(s_ToDestroy, nullptr));
        };
        TestAsset::s_FinishLoadHook = [](TestAsset& asset) { s_Awakened.push_back(asset.GetInstanceID()); };
        queue.RegisterAll();
        queue.AwakeInInstanceOrder(3);
        TestAsset::s_CheckConsistencyHook = nullptr;
        TestAsset::s_FinishLoadHook = nullptr;
        EXPECT_EQ(s_Checked, expected);
        EXPECT_EQ(s_Awakened, expected);
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
}

TEST(LoadOrder, RegistersDeferredObjects) {
    Object* deferred = Object::Produce(kClassTestAsset, 5000002, kMemBaseObject, kCreateDeferred);
    ASSERT_EQ(Object::IDToPointer(5000002), nullptr);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Reserve(4);
    queue.Add(*deferred);
    queue.RegisterAll();
    EXPECT_EQ(Object::IDToPointer(5000002), deferred);
    Object::DestroySingleObject(deferred);
}

// The items of an expected range are found by their IDs once registered, over one bucket or two,
// whether they took its places with none passed by from its first or a later one, passed one by,
// stopped short of its end, or left its order; IDs without an item are not found.
TEST(LoadOrder, RegistersTheItemsOfAnExpectedRange) {
    constexpr size_t kCount = 40;
    constexpr int kFirstID = 7500002;
    const struct {
        const char* name;
        bool scriptsEveryThird;
        bool (*leftOut)(size_t i);
        bool lastAddedFirst;
    } cases[] = {
        {"every place, one bucket", false, [](size_t) { return false; }, false},
        {"every place, two buckets", true, [](size_t) { return false; }, false},
        {"from a later place", true, [](size_t i) { return i < 2; }, false},
        {"one place passed by", true, [](size_t i) { return i == 17; }, false},
        {"short of the end", true, [](size_t i) { return i + 3 >= kCount; }, false},
        {"out of order", false, [](size_t) { return false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<size_t> order;
        for (size_t i = 0; i < kCount; ++i)
            if (!c.leftOut(i)) order.push_back(i);
        if (c.lastAddedFirst) std::rotate(order.begin(), order.end() - 1, order.end());
        std::vector<Object*> objects(kCount, nullptr);
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.ExpectIDRange(kFirstID, kFirstID + 2 * int(kCount - 1));
        for (size_t i : order) {
            const int id = kFirstID + 2 * int(i);
            objects[i] = Object::Produce(kClassTestAsset, id, kMemBaseObject, kCreateDeferred);
            queue.Add(*objects[i], id, c.scriptsEveryThird && i % 3 == 0 ? kClassMonoBehaviour : kClassTestAsset);
        }
        queue.RegisterAll();
        EXPECT_EQ(Object::IDToPointer(kFirstID - 2), nullptr);
        EXPECT_EQ(Object::IDToPointer(kFirstID + 2 * int(kCount)), nullptr);
        for (size_t i = 0; i < kCount; ++i) EXPECT_EQ(Object::IDToPointer(kFirstID + 2 * int(i)), objects[i]) << i;
        for (Object* object : objects) Object::DestroySingleObject(object);
    }
}

}}  // namespace ::ORVEX_FILE_ID
