// Level loads on the preload thread: activation, priorities, synchronous loads, the preload
// list of a shared asset file, repeatable frame counts and shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Serialize/BuildSettings.h"
#include "Runtime/Serialize/LevelLoadingServices.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Runtime/Serialize/PreloadLevelOperation.h"
#include "Runtime/Serialize/PreloadManager.h"
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"
#include "Tests/Support/RunOrExit.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SerializeTest;

// Both names serve twice: the tests give them to the build table and to LoadLevelAsync, and SetUp
// redirects them into the temporary folder, so the files a test writes there are the ones its
// loads open. A further level name, such as level2, needs its own redirect.
const char* const kLevel = "level1";
const char* const kShared = "sharedassets1.assets";
// Bounds the waiting, so a load that never completes ends the loop and shows up as a failed
// expectation. Tests that expect completion therefore check for a count below this value.
constexpr int kMaxFrames = 2000;

// The player loop's part of a level load, as a stand-in: records the hand-over and brings
// the objects to life.
struct LevelHandOver {
    // calls and objectCount add up over hand-overs until a test assigns a fresh LevelHandOver,
    // while levelIndex holds just the latest one. Additive hand-overs are recorded with index -1.
    int calls = 0;
    int levelIndex = -1;
    size_t objectCount = 0;
};
LevelHandOver s_HandOver;
// Takes the place of the loadLevel service. Counting comes before RegisterAll and AwakeBuckets, so
// objectCount is what the load delivered, whatever those two calls do with the buckets.
void RecordLoadLevel(int levelIndex, const std::string&, AwakeFromLoadQueue& buckets) {
    ++s_HandOver.calls;
    s_HandOver.levelIndex = levelIndex;
    for (int bucket = 0; bucket < AwakeFromLoadQueue::kBucketCount; ++bucket)
        s_HandOver.objectCount += buckets.GetBucket(bucket).size();
    buckets.RegisterAll();
    PersistentManager::AwakeBuckets(buckets);
}

// The caller has to destroy the asset, or leave it to TearDown, which sweeps up the remaining
// objects of this class. Until then it is found by the same class search as loaded assets.
TestAsset* NewAsset(const char* name) {
    TestAsset* asset = static_cast<TestAsset*>(Object::Produce(kClassTestAsset, 0, kMemBaseObject, kCreateDefault));
    asset->SetName(name);
    return asset;
}

// Records the order in which operations run on the preload thread.
std::vector<int> s_RunOrder;
// The smallest possible operation: it has no main thread part and is finished as soon as its run
// on the loading thread ends. A test that creates one with new holds a reference of its own and
// must call Release, even after the manager is through with it.
class RecordingOperation : public PreloadManagerOperation {
public:
    RecordingOperation(int tag, int priority) : m_Tag(tag), m_Priority(priority) {}
    bool IsDone() override { return m_Done; }
    float GetProgress() override { return m_Done ? 1.0f : 0.0f; }
    int GetPriority() override { return m_Priority; }
    void RunOnLoadingThread() override {
        // The tag goes in before m_Done is set. The atomic store publishes the push, so a main
        // thread that has seen IsDone return true may read s_RunOrder without a lock. Swapping the
        // two lines would break that.
        s_RunOrder.push_back(m_Tag);
        m_Done = true;
    }
    void ActivateOnMainThread() override {}
    bool NeedsMainThreadActivation() const override { return false; }
    bool LoadsSynchronously() const override { return false; }

private:
    int m_Tag;
    int m_Priority;
    std::atomic<bool> m_Done{false};
};

class PreloadManagerTest : public testing::Test {
protected:
    // The persistent manager has to exist before paths can be redirected. Waiting for loading
    // steps is switched on for every test, which makes the number of frames per load repeatable;
    // tests about real overlap or synchronous loads switch it off again.
    void SetUp() override {
        CreatePersistentManager();
        for (const char* name : {kLevel, kShared}) GetPersistentManager().SetPathRedirect(name, m_Folder.Join(name));
        s_HandOver = LevelHandOver();
        GetLevelLoadingServices().loadLevel = &RecordLoadLevel;
        m_Manager.SetWaitsForLoadingSteps(true);
    }
    // The order matters: Shutdown ends the work of the loading thread before the objects and the
    // persistent manager it uses go away. Some tests have already shut the manager down, so this
    // may be a second call.
    void TearDown() override {
        m_Manager.Shutdown();
        // Drops every function a test installed, including loadLevelAdditive and
        // proceduralLoadStarted, so none reaches the next test.
        GetLevelLoadingServices() = LevelLoadingServices();
        for (int classID : {int(kClassTestAsset), int(kClassPreloadData)}) {
            // The pointers are gathered first and destroyed afterwards, so the search is not
            // running while objects disappear.
            dynamic_array<Object*> objects(kMemTempAlloc);
            Object::FindAllDerivedObjectPointers(classID, &objects, true);
            for (Object* object : objects) Object::DestroySingleObject(object);
        }
        DestroyPersistentManager();
    }

    // level1: A (1), C (2), both referring to B; sharedassets1.assets: the preload data (1)
    // naming B (2) `preloadEntries` times, or B at 1 when `withPreloadData` is false.
    void WriteFiles(bool withPreloadData, size_t preloadEntries = 1) {
        TestAsset* a = NewAsset("A");
        TestAsset* b = NewAsset("B");
        TestAsset* c = NewAsset("C");
        a->m_Strong = PPtr<Object>(b);
        c->m_Strong = PPtr<Object>(b);
        // One table covers both files, and all objects are assigned before the first file is
        // written. The references from A and C in the level to B in the shared file need B's place
        // to be known by then.
        BuildObjectTable table;
        ASSERT_TRUE(table.Assign(*a, kLevel, 1));
        ASSERT_TRUE(table.Assign(*c, kLevel, 2));
        PreloadData* preload = nullptr;
        if (withPreloadData) {
            preload = static_cast<PreloadData*>(Object::Produce(kClassPreloadData, 0, kMemBaseObject, kCreateDefault));
            // Every entry names the same B, so a large count makes the list long without adding
            // objects to load.
            preload->m_Assets.assign(preloadEntries, PPtr<Object>(b));
            ASSERT_TRUE(table.Assign(*preload, kShared, 1));
        }
        // The preload data takes path ID 1 when there is any, which moves B to 2. Tests that look
        // up B by path ID must use the number that matches their withPreloadData argument.
        ASSERT_TRUE(table.Assign(*b, kShared, withPreloadData ? 2 : 1));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kLevel, m_Folder.Path()));
        ASSERT_TRUE(WriteSerializedFileToFolder(table, kShared, m_Folder.Path()));
        // The source objects go only after both files are written. Left alive, they would be found
        // by SceneObjects along with the loaded ones, and a level of two objects would appear to
        // have more.
        for (Object* object : {static_cast<Object*>(a), static_cast<Object*>(b), static_cast<Object*>(c),
                               static_cast<Object*>(preload)})
            Object::DestroySingleObject(object);
    }
    // The loaded test assets that are scene objects rather than persistent assets.
    static std::vector<TestAsset*> SceneObjects() {
        dynamic_array<Object*> assets(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassTestAsset, &assets, true);
        std::vector<TestAsset*> scene;
        for (Object* asset : assets)
            if (!asset->IsPersistent()) scene.push_back(static_cast<TestAsset*>(asset));
        return scene;
    }
    // Frames until the operation is done (kMaxFrames when it never is).
    int FramesUntilDone(AsyncOperation& operation, int limit = kMaxFrames) {
        int frames = 0;
        while (!operation.IsDone() && frames < limit) {
            m_Manager.FrameUpdate();
            ++frames;
        }
        return frames;
    }

    OrvexTest::TemporaryFolder m_Folder;
    PreloadManager m_Manager;
};

TEST_F(PreloadManagerTest, LoadsALevelWithItsPreloadedAssetsInRepeatableFrames) {
    WriteFiles(true);
    std::vector<int> frameCounts;
    // Asked for before anything is loaded. The ID belongs to the file location, not to the object
    // in memory, so the same value must fit in both runs.
    const int idB = GetPersistentManager().IDForPathAndPathID(kShared, 2);
    for (int run = 0; run < 2; ++run) {
        PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
        frameCounts.push_back(FramesUntilDone(*operation));
        EXPECT_TRUE(operation->IsDone());
        EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
        operation->Release();
        EXPECT_EQ(s_HandOver.levelIndex, 1);
        // A and C. B arrives through the preload list and is not part of the hand-over.
        EXPECT_EQ(s_HandOver.objectCount, 2u);
        // The preloaded asset is in memory; the level's objects are scene objects referring to it.
        auto* b = static_cast<TestAsset*>(Object::IDToPointer(idB));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->IsPersistent());
        const std::vector<TestAsset*> sceneObjects = SceneObjects();
        for (TestAsset* asset : sceneObjects) {
            EXPECT_EQ(asset->m_Strong.GetInstanceID(), idB);
            // Comparing with a one-element list checks two things: each object was awakened
            // exactly once, and that one call carried both flags.
            EXPECT_EQ(asset->m_AwakeModes, std::vector<int>{kAwakeFromRead | kAwakeFromReadThreaded});
        }
        // The loop above would pass on an empty list, so the count is checked as well.
        EXPECT_EQ(sceneObjects.size(), 2u);
        dynamic_array<Object*> assets(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassTestAsset, &assets, true);
        // The same start again: nothing loaded, no file open, the same instance IDs (unloaded
        // assets keep their file location).
        dynamic_array<Object*> preloads(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassPreloadData, &preloads, true);
        for (dynamic_array<Object*>* objects : {&assets, &preloads}) {
            for (Object* object : *objects) {
                object->SetIsPersistent(false);
                Object::DestroySingleObject(object);
            }
        }
        GetPersistentManager().UnloadNonMemoryFiles();
        // Without the reset, the second run would add its two objects to the first two and fail
        // with 4.
        s_HandOver = LevelHandOver();
    }
    EXPECT_EQ(frameCounts[0], frameCounts[1]);
    // Needed beside the equality: two loads that never finish would both give 2000 and compare
    // equal.
    EXPECT_LT(frameCounts[0], kMaxFrames);
}

TEST_F(PreloadManagerTest, HoldsALevelUntilActivationIsAllowed) {
    WriteFiles(true);
    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
    // Set before the first FrameUpdate, so no step can activate the level before the hold takes
    // effect.
    operation->SetAllowActivation(false);
    EXPECT_EQ(FramesUntilDone(*operation, 50), 50);
    // A held load stands at 0.9, and 1.0 is reported once it is done. The missing hand-over below
    // confirms that the level has not been activated.
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
    EXPECT_EQ(s_HandOver.calls, 0);
    operation->SetAllowActivation(true);
    // A single frame is enough, because all that was left to do was the activation.
    m_Manager.FrameUpdate();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(s_HandOver.calls, 1);
    operation->Release();
}

// A collection while a level waits for activation: the level's objects, not yet in memory,
// cannot keep their preloaded asset, which the awakened level then reads again under its ID.
TEST_F(PreloadManagerTest, AnAssetCollectedWhileALevelIsHeldIsReadAgainByTheAwakenedLevel) {
    WriteFiles(true);
    const int idB = GetPersistentManager().IDForPathAndPathID(kShared, 2);
    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
    operation->SetAllowActivation(false);
    EXPECT_EQ(FramesUntilDone(*operation, 50), 50);
    // At this point B is in memory through the preload list alone. A and C, which refer to it, are
    // not yet registered and do not count as users.
    UnloadUnusedAssets();
    operation->SetAllowActivation(true);
    EXPECT_LT(FramesUntilDone(*operation), kMaxFrames);
    EXPECT_EQ(s_HandOver.objectCount, 2u);
    operation->Release();
    const std::vector<TestAsset*> sceneObjects = SceneObjects();
    for (TestAsset* asset : sceneObjects) {
        EXPECT_EQ(asset->m_Strong.GetInstanceID(), idB);
        // Comparing instance IDs above does not need the object. Turning the reference into a
        // pointer does, so this is where B has to be available again.
        Object* b = asset->m_Strong;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(static_cast<TestAsset*>(b)->GetName(), std::string("B"));
    }
    EXPECT_EQ(sceneObjects.size(), 2u);
}

// The loading thread copies the preload list of a shared file's preload data already in memory
// while a collection of unused assets frees it: the list, long enough to take a while, was read
// from freed memory.
TEST_F(PreloadManagerTest, ACollectionWhileTheLoadingThreadCopiesAPreloadListInMemoryWaitsForTheCopy) {
    // 1 << 18 is 262144 entries, all naming B.
    constexpr size_t kEntries = 1 << 18;
    WriteFiles(true, kEntries);
    // With waiting on, FrameUpdate would return only after the loading thread's step, and the
    // collection below could never overlap with the copy.
    m_Manager.SetWaitsForLoadingSteps(false);
    PersistentManager& persistent = GetPersistentManager();
    PPtr<Object> preload;
    preload.SetInstanceID(persistent.IDForPathAndPathID(kShared, 1));
    // The conversion to a pointer brings the preload data into memory, so the load finds it there
    // and copies its list from the live object.
    ASSERT_NE(static_cast<Object*>(preload), nullptr);
    // Static, so that a lambda without captures can set it. The separate assignment resets it if
    // the test is run more than once in a process.
    static std::atomic<bool> s_Started;
    s_Started = false;
    GetLevelLoadingServices().proceduralLoadStarted = [] { s_Started = true; };
    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
    m_Manager.FrameUpdate();
    // The look-up follows at once; the copy of the long list takes far longer than the pause.
    while (!s_Started) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    // Has to wait until the loading thread has finished its copy before it frees the preload data.
    // The checks that follow expect the object to be gone and the load to complete from the copied
    // list.
    UnloadUnusedAssets();
    EXPECT_EQ(Object::IDToPointer(preload.GetInstanceID()), nullptr) << "nothing keeps the preload data";
    EXPECT_LT(FramesUntilDone(*operation), kMaxFrames);
    operation->Release();
    EXPECT_EQ(s_HandOver.objectCount, 2u);
    for (TestAsset* asset : SceneObjects()) {
        Object* b = asset->m_Strong;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(static_cast<TestAsset*>(b)->GetName(), std::string("B"));
    }
}

TEST_F(PreloadManagerTest, SynchronousLoadsFinishWithinTheFrameUnlessActivationIsHeld) {
    WriteFiles(true);
    // Switched off so that finishing within one frame is due to the synchronous load itself and
    // not to the frame waiting for the loading thread.
    m_Manager.SetWaitsForLoadingSteps(false);
    // The last argument asks for a synchronous load, the one before it for an additive one.
    PreloadLevelOperation* held = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, true);
    held->SetAllowActivation(false);
    // Ends although the operation cannot complete.
    m_Manager.FrameUpdate();
    EXPECT_FALSE(held->IsDone());
    EXPECT_FLOAT_EQ(held->GetProgress(), 0.9f);
    held->SetAllowActivation(true);
    m_Manager.FrameUpdate();
    EXPECT_TRUE(held->IsDone());
    held->Release();

    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 2, false, true);
    m_Manager.FrameUpdate();
    EXPECT_TRUE(operation->IsDone());
    // Being done is not enough: the manager must also have nothing left in its queue or in
    // progress after that one frame.
    EXPECT_FALSE(m_Manager.IsBusy());
    operation->Release();
}

TEST_F(PreloadManagerTest, AdditiveLoadsLeaveOutTheLevelsManagers) {
    // level2: an asset (1), a global manager (2) and a level manager (3).
    TestAsset* asset = NewAsset("Asset");
    Object* global = Object::Produce(kClassBuildSettings, 0, kMemBaseObject, kCreateDefault);
    Object* level = Object::Produce(kClassTestLevelManager, 0, kMemBaseObject, kCreateDefault);
    BuildObjectTable table;
    ASSERT_TRUE(table.Assign(*asset, "level2", 1));
    ASSERT_TRUE(table.Assign(*global, "level2", 2));
    ASSERT_TRUE(table.Assign(*level, "level2", 3));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, "level2", m_Folder.Path()));
    for (Object* object : {static_cast<Object*>(asset), global, level}) Object::DestroySingleObject(object);
    GetPersistentManager().SetPathRedirect("level2", m_Folder.Join("level2"));
    // An additive hand-over comes without a level index, so -1 is recorded.
    GetLevelLoadingServices().loadLevelAdditive = [](const std::string&, AwakeFromLoadQueue& buckets) {
        RecordLoadLevel(-1, "", buckets);
    };
    // Taken after the source objects are destroyed, so it holds only the managers that existed
    // anyway.
    const int managersBefore = Object::FindAllDerivedObjects(kClassGameManager, nullptr, false);
    for (bool additive : {true, false}) {
        s_HandOver = LevelHandOver();
        PreloadLevelOperation* operation = m_Manager.LoadLevelAsync("level2", "", 2, additive, false);
        FramesUntilDone(*operation);
        operation->Release();
        EXPECT_EQ(s_HandOver.calls, 1);
        // Additive: the asset alone, 1. Otherwise the asset and the level manager, 2. The global
        // manager is left out both times.
        EXPECT_EQ(s_HandOver.objectCount, additive ? 1u : 2u) << additive;
    }
    dynamic_array<Object*> managers(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassTestLevelManager, &managers, false);
    // The one level manager comes from the load that was not additive.
    EXPECT_EQ(managers.size(), 1u);
    for (Object* manager : managers) Object::DestroySingleObject(manager);
    // With that level manager destroyed, the count must be back at its start. A global manager
    // created by either load would make it one higher.
    EXPECT_EQ(Object::FindAllDerivedObjects(kClassGameManager, nullptr, false), managersBefore);
}

// The same level twice, a level whose file does not exist, and a load queued by the hand-over
// of the first, as an object awakened there would queue one.
PreloadManager* s_QueueingManager = nullptr;
// Null means that nothing has been queued yet, so only the first hand-over queues a load. The test
// must reset it, since it outlives the test.
PreloadLevelOperation* s_QueuedFromHandOver = nullptr;
void QueueFromHandOver(int levelIndex, const std::string& path, AwakeFromLoadQueue& buckets) {
    // Queued before the level is recorded and awakened, that is, while the manager is still in the
    // middle of activating the first load. It is additive, so it is handed over through
    // loadLevelAdditive and does not come back here.
    if (s_QueuedFromHandOver == nullptr) s_QueuedFromHandOver = s_QueueingManager->LoadLevelAsync(kLevel, kShared, 1, true, false);
    RecordLoadLevel(levelIndex, path, buckets);
}

TEST_F(PreloadManagerTest, RepeatedMissingAndNestedLevelLoadsAllComplete) {
    WriteFiles(true);
    // The service is a plain function and carries no state, so it reaches the fixture's manager
    // through this static.
    s_QueueingManager = &m_Manager;
    s_QueuedFromHandOver = nullptr;
    GetLevelLoadingServices().loadLevel = &QueueFromHandOver;
    GetLevelLoadingServices().loadLevelAdditive = [](const std::string& path, AwakeFromLoadQueue& buckets) {
        RecordLoadLevel(-1, path, buckets);
    };
    // The redirect leads to a file that is never written, so this load finds no level.
    GetPersistentManager().SetPathRedirect("level7", m_Folder.Join("level7"));
    std::vector<PreloadLevelOperation*> operations = {m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false),
                                                      m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false),
                                                      m_Manager.LoadLevelAsync("level7", "", 8, false, false)};
    for (PreloadLevelOperation* operation : operations) EXPECT_LT(FramesUntilDone(*operation), kMaxFrames);
    // Set by now, because the first operation has completed and its hand-over does the queueing.
    ASSERT_NE(s_QueuedFromHandOver, nullptr);
    operations.push_back(s_QueuedFromHandOver);
    EXPECT_LT(FramesUntilDone(*s_QueuedFromHandOver), kMaxFrames);
    for (PreloadLevelOperation* operation : operations) {
        EXPECT_FLOAT_EQ(operation->GetProgress(), 1.0f);
        operation->Release();
    }
    // Two loads of level1, the missing level and the nested additive load. A missing level is
    // still handed over.
    EXPECT_EQ(s_HandOver.calls, 4);
    // 2 + 2 + 0 + 2: the missing level contributes no objects.
    EXPECT_EQ(s_HandOver.objectCount, 6u);
    // Each load of the level made its own scene objects.
    dynamic_array<Object*> assets(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(kClassTestAsset, &assets, true);
    int sceneObjects = 0;
    for (Object* asset : assets) sceneObjects += asset->IsPersistent() ? 0 : 1;
    EXPECT_EQ(sceneObjects, 6);
}

TEST_F(PreloadManagerTest, RunsHigherPrioritiesFirstAndEqualOnesInQueueOrder) {
    s_RunOrder.clear();
    std::vector<RecordingOperation*> operations = {new RecordingOperation(0, 0), new RecordingOperation(1, 4),
                                                   new RecordingOperation(2, 0), new RecordingOperation(3, 4)};
    // All four are queued before the first frame is stepped, so the choice is made among all of
    // them.
    for (RecordingOperation* operation : operations) m_Manager.Enqueue(*operation);
    for (RecordingOperation* operation : operations) FramesUntilDone(*operation);
    // Tags 1 and 3 have priority 4 and run first, in the order they were queued; then 0 and 2 with
    // priority 0. Waiting for them in creation order has no influence on this.
    EXPECT_EQ(s_RunOrder, (std::vector<int>{1, 3, 0, 2}));
    for (RecordingOperation* operation : operations) operation->Release();
}

TEST_F(PreloadManagerTest, ASharedFileWithoutPreloadDataGivesAnEmptyPreloadList) {
    WriteFiles(false);
    // No level path and no level index: only the shared file is loaded. Its path ID 1 holds B
    // here, so there is no list to take.
    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync("", kShared, -1, false, false);
    FramesUntilDone(*operation);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->GetPreloadList().empty());
    // Without a level the shared file's first object is integrated on the way.
    EXPECT_NE(Object::IDToPointer(GetPersistentManager().IDForPathAndPathID(kShared, 1)), nullptr);
    operation->Release();
}

int s_CallbackRuns = 0;
int s_CleanupRuns = 0;
void CountCallback(Object*, void*) { ++s_CallbackRuns; }
void CountCleanup(void*) { ++s_CleanupRuns; }

TEST_F(PreloadManagerTest, CompletionCallbacksRunOnceAndShutdownCleansUpTheQueue) {
    WriteFiles(true);
    s_CallbackRuns = s_CleanupRuns = 0;
    TestAsset* behaviour = NewAsset("Behaviour");
    PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
    operation->SetCoroutineCallback(&CountCallback, behaviour, nullptr, &CountCleanup);
    FramesUntilDone(*operation);
    // One more frame after completion, so that a callback repeated in a later frame would be
    // counted.
    m_Manager.FrameUpdate();
    EXPECT_EQ(s_CallbackRuns, 1);
    EXPECT_EQ(s_CleanupRuns, 1);
    operation->Release();

    // Never stepped: the operation is still queued when the manager stops.
    PreloadManager stopped;
    // Created directly, so the test holds the first reference and Enqueue adds the manager's own.
    PreloadLevelOperation* queued = new PreloadLevelOperation(kLevel, kShared, 1, PreloadLevelOperation::kLoadLevel, false);
    queued->SetCoroutineCallback(&CountCallback, behaviour, nullptr, &CountCleanup);
    stopped.Enqueue(*queued);
    EXPECT_TRUE(stopped.IsBusy());
    stopped.Shutdown();
    // Still 1 from the load above: an operation that never ran is dropped without its callback,
    // while its cleanup does run and takes the other counter from 1 to 2.
    EXPECT_EQ(s_CallbackRuns, 1);
    EXPECT_EQ(s_CleanupRuns, 2);
    // Shutdown has given back the manager's reference and the test's is the one left, so the
    // Release below is the last.
    EXPECT_EQ(queued->GetRefCount(), 1);
    queued->Release();
}

TEST_F(PreloadManagerTest, ARepeatableStopStillPerformsTheLoadQueuedJustBeforeIt) {
    WriteFiles(true);
    // Repeated because the timing between the waiting thread and the stop can differ from run to
    // run. Each pass also shows that the manager can start its thread again after a Shutdown.
    for (int run = 0; run < 5; ++run) {
        // The thread runs and waits for work when the load is queued and the manager stops.
        RecordingOperation* warmUp = new RecordingOperation(run, 0);
        m_Manager.Enqueue(*warmUp);
        FramesUntilDone(*warmUp);
        warmUp->Release();
        ASSERT_TRUE(m_Manager.IsLoadingThreadRunning());
        s_HandOver = LevelHandOver();
        PreloadLevelOperation* operation = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
        // No frame is stepped after the load is queued, so Shutdown itself has to see it through,
        // including the activation on this thread that calls RecordLoadLevel.
        m_Manager.Shutdown();
        EXPECT_EQ(s_HandOver.calls, 1) << run;
        EXPECT_TRUE(operation->IsDone()) << run;
        operation->Release();
        dynamic_array<Object*> assets(kMemTempAlloc);
        Object::FindAllDerivedObjectPointers(kClassTestAsset, &assets, true);
        // Removes A and C of this run. B is persistent and stays in memory for the next one.
        for (Object* asset : assets)
            if (!asset->IsPersistent()) Object::DestroySingleObject(asset);
    }
}

TEST_F(PreloadManagerTest, BackgroundPriorityChangesOnlyWhileTheThreadRuns) {
    EXPECT_EQ(m_Manager.GetBackgroundLoadingPriority(), 2);
    // No operation has been queued, so no loading thread runs yet and the request is ignored: the
    // value stays at 2.
    m_Manager.SetBackgroundLoadingPriority(4);
    EXPECT_EQ(m_Manager.GetBackgroundLoadingPriority(), 2);
    RecordingOperation* operation = new RecordingOperation(0, 0);
    m_Manager.Enqueue(*operation);
    // Stepping the operation starts the thread, which keeps running after the operation is done.
    // From then on the priority can be changed.
    FramesUntilDone(*operation);
    ASSERT_TRUE(m_Manager.IsLoadingThreadRunning());
    m_Manager.SetBackgroundLoadingPriority(4);
    EXPECT_EQ(m_Manager.GetBackgroundLoadingPriority(), 4);
    m_Manager.FrameUpdate();
    operation->Release();
}

// In repeatable loading each step waits for the loading thread. A load queued while the thread
// held a level for activation marked the thread busy although it could go on only after this
// thread's activation: the frame, and a shutdown, waited for it for good.
TEST_F(PreloadManagerTest, ALoadQueuedBehindALevelHeldForActivationLetsFramesAndTheShutdownEnd) {
    WriteFiles(true);
    for (const bool shutDown : {false, true}) {
        SCOPED_TRACE(shutDown ? "shut down" : "activated");
        PreloadLevelOperation* held = m_Manager.LoadLevelAsync(kLevel, kShared, 1, false, false);
        held->SetAllowActivation(false);
        // Uses up all 50 frames so that the thread has reached the point where it waits for
        // activation before the second load is queued.
        EXPECT_EQ(FramesUntilDone(*held, 50), 50);
        PreloadLevelOperation* next = m_Manager.LoadLevelAsync(kLevel, kShared, 2, true, false);
        auto run = [&] {
            // The frame that must return although the queued load cannot start until the held
            // level is activated.
            m_Manager.FrameUpdate();
            if (shutDown) {
                m_Manager.Shutdown();
                return;
            }
            held->SetAllowActivation(true);
            // Waiting for the second load covers the first too, since the thread gets to it only
            // after the held level has been activated.
            FramesUntilDone(*next);
        };
        // A wait that never ends cannot fail an expectation, so the body is run through this
        // helper instead of being called directly.
        OrvexTest::RunOrExit("a frame with a load queued behind a held level", 60, run);
        // Holds in the shutdown case as well, although activation was never allowed there:
        // Shutdown completes the level the thread is holding.
        EXPECT_TRUE(held->IsDone());
        // The load behind it finishes when the level is activated normally, but is dropped
        // unfinished by a shutdown.
        EXPECT_EQ(next->IsDone(), !shutDown);
        held->Release();
        next->Release();
    }
}

}}  // namespace ::ORVEX_FILE_ID
