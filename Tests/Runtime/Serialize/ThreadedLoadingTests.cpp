// Objects read on a loading thread and handed to the main thread: preallocated level IDs, the
// thread-loaded list, time-sliced integration and the load-order hand-over.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Platform/Thread.h"
#include "Runtime/Serialize/LoadProgress.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

const char* const kLevel = "level3";
constexpr int kThreadedAwake = kAwakeFromRead | kAwakeFromReadThreaded;

int WaitForIntegrationEntry(void*) {
    GetPersistentManager().WaitForIntegration();
    return 0;
}

class ThreadedLoadingTest : public testing::Test {
protected:
    void SetUp() override {
        CreatePersistentManager();
        GetPersistentManager().SetPathRedirect(kLevel, m_Folder.Join(kLevel));
    }
    void TearDown() override {
        TestAsset::s_FinishLoadHook = nullptr;
        TestAsset::s_LoadingThreadHook = nullptr;
        for (int id : m_Registered)
            if (Object* object = Object::IDToPointer(id)) Object::DestroySingleObject(object);
        DestroyPersistentManager();
    }

    // Assets at the given path IDs, each referring to the next (the last to the first); the first
    // refers to the asset at `firstTarget` instead when one is given.
    void WriteLevel(const std::vector<int>& pathIDs, size_t firstTarget = 1) {
        std::vector<TestAsset*> assets;
        BuildObjectTable table;
        for (int pathID : pathIDs) {
            TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
            asset->SetName(("asset" + std::to_string(pathID)).c_str());
            ASSERT_TRUE(table.Assign(*asset, kLevel, pathID));
            assets.push_back(asset);
        }
        for (size_t i = 0; i < assets.size(); ++i) assets[i]->m_Strong = PPtr<Object>(assets[(i + 1) % assets.size()]);
        assets[0]->m_Strong = PPtr<Object>(assets[firstTarget % assets.size()]);
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
        for (TestAsset* asset : assets) Object::DestroySingleObject(asset);
    }
    // Hands the thread-loaded objects over to buckets, registers and awakens them: the names of
    // the assets' bucket in its order.
    static std::vector<std::string> HandOverAssets() {
        AwakeFromLoadQueue buckets(kMemDefault);
        GetPersistentManager().MoveToBuckets(buckets);
        std::vector<std::string> names;
        for (const AwakeFromLoadQueue::Item& item : buckets.GetBucket(1)) names.push_back(item.object->GetName());
        buckets.RegisterAll();
        PersistentManager::AwakeBuckets(buckets);
        return names;
    }
    // A level of two assets loaded on the loading thread, not yet integrated: their IDs, or none
    // when the load failed.
    std::vector<int> ThreadLoadTwoAssets() {
        WriteLevel({1, 2});
        PersistentManager& manager = GetPersistentManager();
        m_Registered = {manager.IDForPathAndPathID(kLevel, 1), manager.IDForPathAndPathID(kLevel, 2)};
        LoadProgress progress;
        if (manager.LoadFileOnLoadingThread(kLevel, nullptr, nullptr, -1, false, progress)) return {};
        return m_Registered;
    }
    // The highest persistent ID handed out so far (asking for a new pair takes one more).
    int HighestID() { return GetPersistentManager().IDForPathAndPathID("probe" + std::to_string(m_Probes++), 1); }
    int ThreadLoadedCount(const std::vector<int>& ids) {
        int count = 0;
        for (int id : ids) count += GetPersistentManager().FindThreadLoadedObject(id) != nullptr;
        return count;
    }

    OrvexTest::TemporaryFolder m_Folder;
    OrvexTest::LogCapture m_Log;
    std::vector<int> m_Registered;
    int m_Probes = 0;
};

TEST_F(ThreadedLoadingTest, PreallocatesConsecutiveSceneIDsForALevel) {
    WriteLevel({7, 100});
    PersistentManager& manager = GetPersistentManager();
    const int highest = HighestID();
    const int pathIDs[3] = {7, 100, -5};
    int ids[3] = {};
    float progressValue = 0;
    LoadProgress progress(&progressValue, 0.9f, 3);
    EXPECT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 3, true, progress));
    EXPECT_EQ(ids[0], highest + 16);
    EXPECT_EQ(ids[1], highest + 202);
    EXPECT_EQ(ids[2], 0);
    EXPECT_FLOAT_EQ(progressValue, 0.9f);
    EXPECT_EQ(HighestID(), highest + 204);
    m_Registered.assign(ids, ids + 2);

    auto* first = static_cast<TestAsset*>(manager.FindThreadLoadedObject(ids[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Object::IDToPointer(ids[0]), nullptr);
    EXPECT_FALSE(first->IsPersistent());
    EXPECT_EQ(first->m_Strong.GetInstanceID(), ids[1]);
    // The range is gone with the load: its IDs name no file location any more.
    SerializedObjectIdentifier identifier;
    EXPECT_FALSE(manager.FindIdentifier(ids[0], identifier));
    // Until integrated, the list entries still answer for the level's objects.
    EXPECT_TRUE(manager.IsBeingLoadedOrThreadLoaded(ids[1]));
    EXPECT_TRUE(manager.CanLoadObject(ids[1]));

    manager.IntegrateEverything();
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
    EXPECT_FALSE(manager.IsBeingLoadedOrThreadLoaded(ids[1]));
    EXPECT_EQ(Object::IDToPointer(ids[0]), first);
    EXPECT_EQ(first->m_AwakeModes, std::vector<int>{kThreadedAwake});
}

// The range's IDs of a longer list, taken four at a time: path IDs that name nothing a file can
// hold get none wherever they stand, and the others their place in the range.
TEST_F(ThreadedLoadingTest, PreallocatedIDsOfALongListSkipPathIDsThatNameNothing) {
    WriteLevel({1, 2, 3, 4});
    PersistentManager& manager = GetPersistentManager();
    const int first = HighestID() + 2;
    const int pathIDs[7] = {1, 0, 2, -3, 3, INT_MIN, 4};
    int ids[7] = {};
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 7, true, progress));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ids[i], pathIDs[i] > 0 ? first + 2 * pathIDs[i] : 0) << i;
    m_Registered = {ids[0], ids[2], ids[4], ids[6]};
    manager.IntegrateEverything();
    for (int i : {0, 2, 4, 6}) EXPECT_NE(Object::IDToPointer(ids[i]), nullptr) << i;
}

// A path ID a level's file does not hold reads nothing, and the hand-over passes its entry by:
// the buckets take the others in load order.
TEST_F(ThreadedLoadingTest, ALevelsHandOverPassesByPathIDsItsFileDoesNotHold) {
    WriteLevel({3, 4, 5});
    PersistentManager& manager = GetPersistentManager();
    const int pathIDs[4] = {3, 7, 4, 5};
    int ids[4] = {};
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 4, true, progress));
    m_Registered.assign(ids, ids + 4);
    EXPECT_EQ(manager.FindThreadLoadedObject(ids[1]), nullptr);
    EXPECT_EQ(HandOverAssets(), (std::vector<std::string>{"asset3", "asset4", "asset5"}));
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
    for (int i : {0, 2, 3}) {
        const auto* asset = static_cast<const TestAsset*>(Object::IDToPointer(ids[i]));
        ASSERT_NE(asset, nullptr) << i;
        EXPECT_EQ(asset->m_AwakeModes, std::vector<int>{kThreadedAwake}) << i;
    }
    EXPECT_EQ(Object::IDToPointer(ids[1]), nullptr);
}

// A level's list entries are found by their place in its range: the places between the objects
// of a sparse load answer nothing, though an earlier load's entries filled the same memory.
TEST_F(ThreadedLoadingTest, TheRangePlacesBetweenASparseLoadsObjectsHoldNoEntries) {
    constexpr int kCount = 20;
    std::vector<int> allPathIDs;
    for (int pathID = 1; pathID <= kCount; ++pathID) allPathIDs.push_back(pathID);
    WriteLevel(allPathIDs);
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> allIDs(kCount, 0);
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, allPathIDs.data(), allIDs.data(), kCount, true, progress));
    m_Registered = allIDs;
    manager.IntegrateEverything();

    const int pathIDs[3] = {1, 8, kCount};
    int ids[3] = {};
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 3, true, progress));
    m_Registered.insert(m_Registered.end(), ids, ids + 3);
    const int first = ids[0] - 2;
    for (int pathID = 1; pathID <= kCount; ++pathID) {
        SCOPED_TRACE(pathID);
        const bool loaded = pathID == 1 || pathID == 8 || pathID == kCount;
        EXPECT_EQ(manager.FindThreadLoadedObject(first + 2 * pathID) != nullptr, loaded);
        EXPECT_EQ(manager.IsBeingLoadedOrThreadLoaded(first + 2 * pathID), loaded);
    }
    manager.IntegrateEverything();
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
}

// A whole level of more objects than a bubble of list entries holds, with path IDs left out:
// each ID's entry answers with its own object until the objects are integrated under their IDs.
TEST_F(ThreadedLoadingTest, AWholeLevelsEntriesAnswerForTheirOwnObjectsPastGapsAndBubbles) {
    std::vector<int> pathIDs;
    for (int pathID = 1; pathID <= 1100; ++pathID)
        if (pathID != 500 && pathID != 1030) pathIDs.push_back(pathID);
    WriteLevel(pathIDs);
    PersistentManager& manager = GetPersistentManager();
    const int first = HighestID() + 2;
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, nullptr, nullptr, -1, true, progress));
    for (int pathID : pathIDs) m_Registered.push_back(first + 2 * pathID);
    for (int pathID : pathIDs) {
        const auto* asset = static_cast<TestAsset*>(manager.FindThreadLoadedObject(first + 2 * pathID));
        ASSERT_NE(asset, nullptr) << pathID;
        ASSERT_STREQ(asset->GetName(), ("asset" + std::to_string(pathID)).c_str());
    }
    for (int pathID : {500, 1030}) EXPECT_FALSE(manager.IsBeingLoadedOrThreadLoaded(first + 2 * pathID)) << pathID;
    manager.IntegrateEverything();
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
    for (int pathID : pathIDs) {
        const auto* asset = static_cast<TestAsset*>(Object::IDToPointer(first + 2 * pathID));
        ASSERT_NE(asset, nullptr) << pathID;
        ASSERT_STREQ(asset->GetName(), ("asset" + std::to_string(pathID)).c_str());
    }
}

// A level loaded in part: references to its loaded objects take their range IDs, a reference
// past the range an ordinary ID that names its place in the file.
TEST_F(ThreadedLoadingTest, APartLoadedLevelRefersPastItsRangeThroughOrdinaryIDs) {
    WriteLevel({1, 2, 3});
    PersistentManager& manager = GetPersistentManager();
    const int pathIDs[2] = {1, 2};
    int ids[2] = {};
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 2, true, progress));
    m_Registered.assign(ids, ids + 2);
    auto* first = static_cast<TestAsset*>(manager.FindThreadLoadedObject(ids[0]));
    auto* second = static_cast<TestAsset*>(manager.FindThreadLoadedObject(ids[1]));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->m_Strong.GetInstanceID(), ids[1]);
    const int past = second->m_Strong.GetInstanceID();
    EXPECT_GT(past, ids[1]);
    SerializedObjectIdentifier identifier;
    ASSERT_TRUE(manager.FindIdentifier(past, identifier));
    EXPECT_EQ(identifier.pathID, 3);
    EXPECT_EQ(manager.IDForPathAndPathID(kLevel, 3), past);
    manager.IntegrateEverything();
}

// An object's loading-thread step asks for an object later in the same file: it is read there,
// once, and the file's load passes it by.
Object* s_AskedFor = nullptr;
TEST_F(ThreadedLoadingTest, AnObjectAskedForAheadOfItsTurnIsReadOnce) {
    WriteLevel({1, 2, 3});
    PersistentManager& manager = GetPersistentManager();
    const int before = Object::FindAllDerivedObjects(kClassTestAsset, nullptr, false);
    s_AskedFor = nullptr;
    TestAsset::s_LoadingThreadHook = [](TestAsset& asset) {
        // asset1 refers to asset2.
        if (std::string(asset.GetName()) == "asset1")
            s_AskedFor = GetPersistentManager().LoadObjectOnLoadingThread(asset.m_Strong.GetInstanceID());
    };
    const int pathIDs[3] = {1, 2, 3};
    int ids[3] = {};
    float progressValue = 0;
    LoadProgress progress(&progressValue, 1.0f, 3);
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 3, true, progress));
    m_Registered.assign(ids, ids + 3);
    ASSERT_NE(s_AskedFor, nullptr);
    EXPECT_STREQ(s_AskedFor->GetName(), "asset2");
    EXPECT_EQ(manager.FindThreadLoadedObject(ids[1]), s_AskedFor);
    EXPECT_EQ(progress.done, 3);
    manager.IntegrateEverything();
    EXPECT_EQ(Object::IDToPointer(ids[1]), s_AskedFor);
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassTestAsset, nullptr, false), before + 3);
    EXPECT_EQ(static_cast<TestAsset*>(s_AskedFor)->m_AwakeModes, std::vector<int>{kThreadedAwake});
}

// The file's load reads its objects through one set-up of the file's reader; a read nested in it
// (asset1's step asks for asset3) takes a transfer of its own, and the objects the load reads
// after it still get their own names and references.
TEST_F(ThreadedLoadingTest, ObjectsReadAfterANestedReadOfTheSameFileKeepTheirFields) {
    WriteLevel({1, 2, 3, 4, 5}, 2);
    TestAsset::s_LoadingThreadHook = [](TestAsset& asset) {
        if (std::string(asset.GetName()) == "asset1")
            GetPersistentManager().LoadObjectOnLoadingThread(asset.m_Strong.GetInstanceID());
    };
    PersistentManager& manager = GetPersistentManager();
    const int pathIDs[5] = {1, 2, 3, 4, 5};
    int ids[5] = {};
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, ids, 5, true, progress));
    m_Registered.assign(ids, ids + 5);
    manager.IntegrateEverything();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TestAsset* asset = static_cast<const TestAsset*>(Object::IDToPointer(ids[i]));
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(std::string(asset->GetName()), "asset" + std::to_string(i + 1));
        EXPECT_EQ(asset->m_Strong.GetInstanceID(), ids[i == 0 ? 2 : (i + 1) % 5]);
    }
    EXPECT_TRUE(m_Log.Get().empty());
}

// A load appends its entries a run at a time; an object asked for from an earlier run is read
// there, and its own run passes it by too, whichever way the load was asked for.
int s_Reads = 0;
TEST_F(ThreadedLoadingTest, AnObjectAskedForBeyondTheCurrentRunIsReadOnce) {
    constexpr int kCount = 150;
    std::vector<int> pathIDs;
    for (int pathID = 1; pathID <= kCount; ++pathID) pathIDs.push_back(pathID);
    WriteLevel(pathIDs, kCount - 1);
    TestAsset::s_LoadingThreadHook = [](TestAsset& asset) {
        ++s_Reads;
        if (std::string(asset.GetName()) == "asset1")
            s_AskedFor = GetPersistentManager().LoadObjectOnLoadingThread(asset.m_Strong.GetInstanceID());
    };
    PersistentManager& manager = GetPersistentManager();
    for (const bool wholeLevel : {true, false}) {
        SCOPED_TRACE(wholeLevel ? "a preallocated level load" : "a list load");
        const int before = Object::FindAllDerivedObjects(kClassTestAsset, nullptr, false);
        s_AskedFor = nullptr;
        s_Reads = 0;
        std::vector<int> ids(pathIDs.size(), 0);
        LoadProgress progress;
        progress.total = kCount;
        if (wholeLevel) {
            ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs.data(), ids.data(), kCount, true, progress));
        } else {
            for (size_t i = 0; i < pathIDs.size(); ++i) ids[i] = manager.IDForPathAndPathID(kLevel, pathIDs[i]);
            manager.LoadObjectListOnLoadingThread(ids.data(), kCount, progress);
        }
        m_Registered.insert(m_Registered.end(), ids.begin(), ids.end());
        ASSERT_NE(s_AskedFor, nullptr);
        EXPECT_STREQ(s_AskedFor->GetName(), ("asset" + std::to_string(kCount)).c_str());
        EXPECT_EQ(progress.done, kCount);
        EXPECT_EQ(s_Reads, kCount);
        manager.IntegrateEverything();
        EXPECT_EQ(Object::IDToPointer(ids.back()), s_AskedFor);
        EXPECT_EQ(Object::FindAllDerivedObjects(kClassTestAsset, nullptr, false), before + kCount);
        EXPECT_EQ(static_cast<TestAsset*>(s_AskedFor)->m_AwakeModes, std::vector<int>{kThreadedAwake});
    }
}

// A level's objects reach their buckets in load order: by path ID, where none was read ahead of
// its run; an object asked for from the first run comes after that run's, where it was read.
// An object integrated on its own before the hand-over is not among them.
TEST_F(ThreadedLoadingTest, ALevelsBucketsTakeItsObjectsInLoadOrder) {
    constexpr int kCount = 150;
    std::vector<int> pathIDs;
    for (int pathID = 1; pathID <= kCount; ++pathID) pathIDs.push_back(pathID);
    WriteLevel(pathIDs, kCount - 1);
    PersistentManager& manager = GetPersistentManager();
    for (const bool askAhead : {false, true}) {
        SCOPED_TRACE(askAhead ? "the last object asked for by the first" : "no object asked for");
        TestAsset::s_LoadingThreadHook = nullptr;
        if (askAhead)
            TestAsset::s_LoadingThreadHook = [](TestAsset& asset) {
                if (std::string(asset.GetName()) == "asset1")
                    GetPersistentManager().LoadObjectOnLoadingThread(asset.m_Strong.GetInstanceID());
            };
        std::vector<int> ids(pathIDs.size(), 0);
        LoadProgress progress;
        ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs.data(), ids.data(), kCount, true, progress));
        m_Registered.insert(m_Registered.end(), ids.begin(), ids.end());
        ASSERT_NE(manager.GetThreadLoadedObjectAndIntegrate(ids[9]), nullptr);
        // The first run of a load is 64 objects long.
        std::vector<std::string> expected;
        for (int pathID = 1; pathID <= kCount; ++pathID) {
            if (pathID != 10 && !(askAhead && pathID == kCount)) expected.push_back("asset" + std::to_string(pathID));
            if (askAhead && pathID == 64) expected.push_back("asset" + std::to_string(kCount));
        }
        EXPECT_EQ(HandOverAssets(), expected);
    }
}

// An object from past a level's range read amid the level's load (asset2's step asks for one by
// its ordinary ID) comes after the objects whose entries were made before it (the first run's 64)
// and before the ones made after it, both when the objects are integrated one a frame and when
// the buckets take them at once.
int s_PastRangeID = 0;
std::vector<std::string> s_Finished;
TEST_F(ThreadedLoadingTest, AnObjectReadAmidALevelFromPastItsRangeKeepsItsPlaceInLoadOrder) {
    constexpr int kCount = 70;
    std::vector<int> pathIDs;
    for (int pathID = 1; pathID <= kCount + 2; ++pathID) pathIDs.push_back(pathID);
    WriteLevel(pathIDs);
    pathIDs.resize(kCount);
    PersistentManager& manager = GetPersistentManager();
    TestAsset::s_LoadingThreadHook = [](TestAsset& asset) {
        if (std::string(asset.GetName()) == "asset2") GetPersistentManager().LoadObjectOnLoadingThread(s_PastRangeID);
    };
    TestAsset::s_FinishLoadHook = [](TestAsset& asset) { s_Finished.push_back(asset.GetName()); };
    for (const bool perFrame : {true, false}) {
        SCOPED_TRACE(perFrame ? "integrated one a frame" : "handed over to buckets");
        const int pastPathID = perFrame ? kCount + 1 : kCount + 2;
        s_PastRangeID = manager.IDForPathAndPathID(kLevel, pastPathID);
        std::vector<std::string> expected;
        for (int pathID = 1; pathID <= kCount; ++pathID) {
            expected.push_back("asset" + std::to_string(pathID));
            if (pathID == 64) expected.push_back("asset" + std::to_string(pastPathID));
        }
        s_Finished.clear();
        std::vector<int> ids(pathIDs.size(), 0);
        LoadProgress progress;
        ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs.data(), ids.data(), kCount, true, progress));
        m_Registered.insert(m_Registered.end(), ids.begin(), ids.end());
        m_Registered.push_back(s_PastRangeID);
        if (perFrame) {
            Thread waiter;
            waiter.Run(&WaitForIntegrationEntry, nullptr);
            while (!manager.IsIntegrationAllowed()) Thread::Sleep(0.001);
            while (manager.HasThreadLoadedObjects()) manager.IntegrateWithinBudget(0.0);
            waiter.WaitForExit(false);
            EXPECT_EQ(s_Finished, expected);
        } else {
            EXPECT_EQ(HandOverAssets(), expected);
        }
        EXPECT_FALSE(manager.HasThreadLoadedObjects());
        for (int id : ids) EXPECT_NE(Object::IDToPointer(id), nullptr);
        EXPECT_NE(Object::IDToPointer(s_PastRangeID), nullptr);
    }
    EXPECT_TRUE(m_Log.Get().empty());
}

// Two loads of a level wait for integration together: each copy's objects are found by their own
// IDs, whether taken one by one on demand (the first copy) or all at once (the second).
TEST_F(ThreadedLoadingTest, TwoLevelLoadsWaitingTogetherKeepEachCopysObjects) {
    WriteLevel({1, 2, 3});
    PersistentManager& manager = GetPersistentManager();
    const int pathIDs[3] = {1, 2, 3};
    int first[3] = {}, second[3] = {};
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, first, 3, true, progress));
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, pathIDs, second, 3, true, progress));
    m_Registered.assign(first, first + 3);
    m_Registered.insert(m_Registered.end(), second, second + 3);
    std::vector<Object*> firstObjects, secondObjects;
    for (int i = 0; i < 3; ++i) {
        firstObjects.push_back(manager.FindThreadLoadedObject(first[i]));
        secondObjects.push_back(manager.FindThreadLoadedObject(second[i]));
        ASSERT_NE(firstObjects.back(), nullptr);
        ASSERT_NE(secondObjects.back(), nullptr);
        EXPECT_NE(firstObjects.back(), secondObjects.back());
    }
    for (int i = 2; i >= 0; --i) {
        EXPECT_EQ(manager.GetThreadLoadedObjectAndIntegrate(first[i]), firstObjects[size_t(i)]);
        EXPECT_EQ(manager.FindThreadLoadedObject(first[i]), nullptr);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(manager.FindThreadLoadedObject(second[i]), secondObjects[size_t(i)]);
    manager.IntegrateEverything();
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Object::IDToPointer(first[i]), firstObjects[size_t(i)]);
        EXPECT_EQ(Object::IDToPointer(second[i]), secondObjects[size_t(i)]);
        EXPECT_EQ(static_cast<TestAsset*>(secondObjects[size_t(i)])->m_Strong.GetInstanceID(), second[(i + 1) % 3]);
    }
}

TEST_F(ThreadedLoadingTest, AThreadLoadedObjectIsReadOnceAndIntegratedOnDemand) {
    WriteLevel({1, 2});
    PersistentManager& manager = GetPersistentManager();
    const int id = manager.IDForPathAndPathID(kLevel, 1);
    m_Registered = {id, manager.IDForPathAndPathID(kLevel, 2)};
    Object* loaded = manager.LoadObjectOnLoadingThread(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsPersistent());
    EXPECT_EQ(manager.LoadObjectOnLoadingThread(id), loaded);
    EXPECT_TRUE(manager.IsBeingLoadedOrThreadLoaded(id));
    EXPECT_TRUE(manager.CanLoadObject(id));
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    // Resolving the ID on the main thread integrates the same object.
    EXPECT_EQ(LoadPersistentObject(id), loaded);
    EXPECT_EQ(Object::IDToPointer(id), loaded);
    EXPECT_FALSE(manager.IsBeingLoadedOrThreadLoaded(id));
    EXPECT_EQ(static_cast<TestAsset*>(loaded)->m_AwakeModes, std::vector<int>{kThreadedAwake});
}

// The loading thread holds the main lock for a whole file while the main thread reads objects of
// the same file on demand: each side waits for the other, and both end with every object read
// once and right.
constexpr int kRacedCount = 300;
int s_RacedPathIDs[kRacedCount];
int s_RacedLevelIDs[kRacedCount];
std::atomic<bool> s_LevelLoadStarted{false};
int LoadRacedLevel(void*) {
    LoadProgress progress;
    return GetPersistentManager().LoadFileOnLoadingThread(kLevel, s_RacedPathIDs, s_RacedLevelIDs, kRacedCount, true,
                                                          progress)
               ? 1
               : 0;
}
TEST_F(ThreadedLoadingTest, MainThreadReadsAndALoadingThreadsFileTakeTurns) {
    std::vector<int> pathIDs;
    for (int pathID = 1; pathID <= kRacedCount; ++pathID) pathIDs.push_back(pathID);
    WriteLevel(pathIDs);
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> ids;
    for (int pathID : pathIDs) ids.push_back(manager.IDForPathAndPathID(kLevel, pathID));
    m_Registered = ids;
    for (int i = 0; i < kRacedCount; ++i) s_RacedPathIDs[i] = pathIDs[size_t(i)];
    s_LevelLoadStarted = false;
    TestAsset::s_LoadingThreadHook = [](TestAsset&) { s_LevelLoadStarted = true; };
    Thread loader;
    loader.Run(&LoadRacedLevel, nullptr);
    // The first reads come while the loading thread is inside the file.
    while (!s_LevelLoadStarted) Thread::Sleep(0.0001);
    for (int i = 0; i < kRacedCount; ++i) {
        auto* asset = static_cast<TestAsset*>(LoadPersistentObject(ids[size_t(i)]));
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(std::string(asset->GetName()), "asset" + std::to_string(i + 1));
        EXPECT_TRUE(asset->IsPersistent());
        EXPECT_EQ(asset->m_Strong.GetInstanceID(), ids[size_t((i + 1) % kRacedCount)]);
        EXPECT_EQ(Object::IDToPointer(ids[size_t(i)]), asset);
    }
    loader.WaitForExit(false);
    m_Registered.insert(m_Registered.end(), s_RacedLevelIDs, s_RacedLevelIDs + kRacedCount);
    for (int i = 0; i < kRacedCount; ++i) {
        auto* copy = static_cast<TestAsset*>(manager.FindThreadLoadedObject(s_RacedLevelIDs[i]));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::string(copy->GetName()), "asset" + std::to_string(i + 1));
        EXPECT_FALSE(copy->IsPersistent());
        EXPECT_NE(copy, Object::IDToPointer(ids[size_t(i)]));
    }
    manager.IntegrateEverything();
    for (int i = 0; i < kRacedCount; ++i) EXPECT_NE(Object::IDToPointer(s_RacedLevelIDs[i]), nullptr);
}

TEST_F(ThreadedLoadingTest, ListLoadsSkipWhatIsLoadedOrMissingAndStillReachTheirTotal) {
    WriteLevel({1, 2, 3});
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> ids = {manager.IDForPathAndPathID(kLevel, 1), manager.IDForPathAndPathID(kLevel, 2),
                            manager.IDForPathAndPathID(kLevel, 3)};
    m_Registered = ids;
    Object* already = LoadPersistentObject(ids[0]);
    ASSERT_NE(already, nullptr);
    const int request[5] = {ids[0], ids[1], ids[1], manager.IDForPathAndPathID("missing", 1), 12345};
    float progressValue = 0;
    LoadProgress progress(&progressValue, 1.0f, 5);
    manager.LoadObjectListOnLoadingThread(request, 5, progress);
    EXPECT_FLOAT_EQ(progressValue, 1.0f);
    EXPECT_EQ(ThreadLoadedCount(ids), 1);
    EXPECT_NE(manager.FindThreadLoadedObject(ids[1]), nullptr);
    EXPECT_TRUE(manager.LoadFileOnLoadingThread("missing", nullptr, nullptr, -1, false, progress));
    // A whole-file load without preallocation leaves what is loaded already alone.
    LoadProgress fileProgress;
    EXPECT_FALSE(manager.LoadFileOnLoadingThread(kLevel, nullptr, nullptr, -1, false, fileProgress));
    EXPECT_EQ(fileProgress.total, 3);
    EXPECT_EQ(fileProgress.done, 3);
    EXPECT_EQ(ThreadLoadedCount(ids), 2);
    AwakeFromLoadQueue buckets(kMemDefault);
    manager.MoveToBuckets(buckets);
    EXPECT_FALSE(manager.HasThreadLoadedObjects());
    EXPECT_EQ(buckets.GetBucket(1).size(), 2u);
    buckets.RegisterAll();
    PersistentManager::AwakeBuckets(buckets);
    EXPECT_EQ(static_cast<TestAsset*>(Object::IDToPointer(ids[2]))->m_AwakeModes, std::vector<int>{kThreadedAwake});
}

TEST_F(ThreadedLoadingTest, PerFrameIntegrationWaitsForPermissionAndTakesAtLeastOneObject) {
    WriteLevel({1, 2, 3});
    PersistentManager& manager = GetPersistentManager();
    std::vector<int> ids = {manager.IDForPathAndPathID(kLevel, 1), manager.IDForPathAndPathID(kLevel, 2),
                            manager.IDForPathAndPathID(kLevel, 3)};
    m_Registered = ids;
    LoadProgress progress;
    ASSERT_FALSE(manager.LoadFileOnLoadingThread(kLevel, nullptr, nullptr, -1, false, progress));
    manager.IntegrateWithinBudget(1.0);
    EXPECT_EQ(ThreadLoadedCount(ids), 3);

    Thread waiter;
    waiter.Run(&WaitForIntegrationEntry, nullptr);
    while (!manager.IsIntegrationAllowed()) Thread::Sleep(0.001);
    manager.IntegrateWithinBudget(0.0);
    EXPECT_EQ(ThreadLoadedCount(ids), 2);
    EXPECT_NE(Object::IDToPointer(ids[0]), nullptr);
    while (manager.HasThreadLoadedObjects()) manager.IntegrateWithinBudget(0.0);
    waiter.WaitForExit(false);
    EXPECT_FALSE(manager.IsIntegrationAllowed());
    for (int id : ids) EXPECT_NE(Object::IDToPointer(id), nullptr);
}

// Holds the integration lock on another thread from inside an object's FinishLoad.
std::atomic<int> s_HolderState{0};
int HoldIntegrationLock(void*) {
    Mutex& mutex = GetPersistentManager().GetIntegrationMutex();
    mutex.Lock();
    s_HolderState = 1;
    while (s_HolderState != 2) Thread::Sleep(0.001);
    mutex.Unlock();
    return 0;
}
Thread s_Holder;

TEST_F(ThreadedLoadingTest, PerFrameIntegrationStopsWhenItCannotRetakeTheLock) {
    PersistentManager& manager = GetPersistentManager();
    const std::vector<int> ids = ThreadLoadTwoAssets();
    ASSERT_EQ(ids.size(), 2u);
    Thread waiter;
    waiter.Run(&WaitForIntegrationEntry, nullptr);
    while (!manager.IsIntegrationAllowed()) Thread::Sleep(0.001);
    s_HolderState = 0;
    TestAsset::s_FinishLoadHook = [](TestAsset&) {
        TestAsset::s_FinishLoadHook = nullptr;
        s_Holder.Run(&HoldIntegrationLock, nullptr);
        while (s_HolderState != 1) Thread::Sleep(0.001);
    };
    manager.IntegrateWithinBudget(10.0);
    // Returned at once, leaving the other thread's hold untouched.
    EXPECT_TRUE(manager.GetIntegrationMutex().IsLocked());
    s_HolderState = 2;
    s_Holder.WaitForExit(false);
    EXPECT_EQ(ThreadLoadedCount(ids), 1);
    while (manager.HasThreadLoadedObjects()) manager.IntegrateWithinBudget(10.0);
    waiter.WaitForExit(false);
}

// A thread-loaded object whose own awakening as it is taken destroys it is answered as none.
TEST_F(ThreadedLoadingTest, ATakenObjectDestroyedAsItAwakensIsAnsweredAsNone) {
    PersistentManager& manager = GetPersistentManager();
    const std::vector<int> ids = ThreadLoadTwoAssets();
    ASSERT_EQ(ids.size(), 2u);
    TestAsset::s_FinishLoadHook = [](TestAsset& awakened) { Object::DestroySingleObject(&awakened); };
    EXPECT_EQ(manager.GetThreadLoadedObjectAndIntegrate(ids[0]), nullptr);
    EXPECT_EQ(Object::IDToPointer(ids[0]), nullptr);
    TestAsset::s_FinishLoadHook = nullptr;
    EXPECT_NE(manager.GetThreadLoadedObjectAndIntegrate(ids[1]), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
