/*
 * Tests the table that ties manager slots to class IDs and live manager objects, together with
 * global loading, preloading, level binding and the default cursor. The fixture empties the
 * process-wide table before each of its tests, so a test can fill in just the slots it needs. The
 * loading tests pass a file name that yields no data, which leaves the loaders to create managers
 * from code or to report failure. Errors come back in a string, while notices are read from
 * captured console output or the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/CursorState.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassTestLevelManager = 226;

// Adds nothing to its base but a class ID, which is enough to bind a slot to a level manager
// class.
class TestLevelManager : public LevelGameManager {
public:
    explicit TestLevelManager(MemoryLabel label) : LevelGameManager(label) {}
    int GetClassID() const override { return kClassTestLevelManager; }
};

void RegisterTestLevelManager() {
    // The base is registered first if it is missing, because the new class names it as parent.
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassTestLevelManager, kClassLevelGameManager, "TestLevelManager", sizeof(TestLevelManager),
                          &ProduceObject<TestLevelManager>, false);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(TestLevelManager, ORVEX_FILE_ID::kClassTestLevelManager,
                               &ORVEX_FILE_ID::RegisterTestLevelManager, nullptr, nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

// Gives each test a context in which only the slots it names have a class, and puts the
// previous context back afterwards, destroying the managers the test left in it.
class GameManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // A copy of the whole table by value, taken before the loop below empties the live one.
        saved = GetManagerTable();
        ManagerTable& table = GetManagerTable();
        for (int i = 0; i < kManagerCount; ++i) {
            // With -1 a slot has no class, and the loaders pass over it: they neither create a
            // manager for it nor report one as missing.
            table.classIDs[i] = -1;
            table.managers[i] = nullptr;
        }
    }
    void TearDown() override {
        ManagerTable& table = GetManagerTable();
        // Each slot is read when the loop gets to it. Destroying a manager also clears the other
        // slots that hold it, so one bound to two slots is not destroyed twice.
        for (Object* manager : table.managers) Object::DestroySingleObject(manager);
        // Restoring has to follow the loop: done first, the loop would destroy the managers of the
        // previous context.
        table = saved;
    }
    static Object* Make(int classID) { return Object::Produce(classID, 0, kMemManager, kCreateDefault); }

    ManagerTable saved;
};

TEST_F(GameManagerTest, TableHoldsTheRegisteredClassOfEachSlot) {
    InitializeManagerTable();
    const ManagerTable& table = GetManagerTable();
    EXPECT_EQ(table.classIDs[kTimeManagerIndex], kClassTimeManager);
    EXPECT_EQ(table.classIDs[kDelayedCallManagerIndex], kClassDelayedCallManager);
    EXPECT_EQ(table.classIDs[kHaloManagerIndex], kClassHaloManager);
    EXPECT_STREQ(GetManagerClassName(kNavMeshSettingsIndex), "NavMeshSettings");
    for (int& classID : GetManagerTable().classIDs) classID = -1;
}

TEST_F(GameManagerTest, DestroyingAManagerClearsItsSlots) {
    Object* manager = Make(kClassTimeManager);
    SetManagerPtrInContext(kTimeManagerIndex, manager);
    // The same manager sits in a second slot, so the checks below show that destruction clears the
    // slots that hold it and not just the one of its own class.
    SetManagerPtrInContext(kSceneSettingsIndex, manager);
    EXPECT_EQ(GetTimeManagerPtr(), manager);
    EXPECT_STREQ(manager->GetName(), "TimeManager");
    Object::DestroySingleObject(manager);
    EXPECT_EQ(GetTimeManagerPtr(), nullptr);
    EXPECT_EQ(GetManagerFromContext(kSceneSettingsIndex), nullptr);
    // Indices just outside 0 to kManagerCount - 1 are expected to give null.
    EXPECT_EQ(GetManagerPtrFromContext(-1), nullptr);
    EXPECT_EQ(GetManagerPtrFromContext(kManagerCount), nullptr);
}

TEST_F(GameManagerTest, MissingGlobalManagersAreCreatedFromCode) {
    GetManagerTable().classIDs[kTimeManagerIndex] = kClassTimeManager;
    GetManagerTable().classIDs[kDelayedCallManagerIndex] = kClassDelayedCallManager;
    OrvexTest::ConsoleCapture console;
    // The old text must be gone afterwards: creating managers from code counts as success, so the
    // error ends up empty.
    std::string error = "stale";
    PlayerLoadGlobalManagers("no such mainData", error);
    EXPECT_EQ(error, "");
    const std::string printed = console.Text();
    EXPECT_NE(printed.find("Loading manager failed, creating from code 5\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Loading manager failed, creating from code 98\n"), std::string::npos) << printed;
    ASSERT_NE(GetTimeManagerPtr(), nullptr);
    // A manager made from code starts with its default values, here a fixed step of 0.02.
    EXPECT_EQ(GetTimeManagerPtr()->GetFixedDeltaTime(), 0.02f);
    EXPECT_NE(GetManagerPtrFromContext(kDelayedCallManagerIndex), nullptr);
    // Slots whose class this build does not have stay empty.
    EXPECT_EQ(GetManagerPtrFromContext(kPlayerSettingsIndex), nullptr);
}

TEST_F(GameManagerTest, DuplicateGlobalManagersFailTheLoad) {
    GetManagerTable().classIDs[kTimeManagerIndex] = kClassTimeManager;
    GetManagerTable().classIDs[kSceneSettingsIndex] = kClassTestLevelManager;
    // This instance is alive but sits in no slot. The load creates another, so there are two
    // TimeManagers and no single one to bind, which is why the slot is expected to be null
    // afterwards.
    Object* extra = Make(kClassTimeManager);
    OrvexTest::ConsoleCapture console;
    std::string error;
    PlayerLoadGlobalManagers("no such mainData", error);
    // A missing level manager is no failure.
    EXPECT_EQ(error, "PlayerLoadGlobalManagers:  Too many instances of TimeManager\n");
    EXPECT_EQ(GetTimeManagerPtr(), nullptr);
    Object::DestroySingleObject(extra);

    // The survivor is found again, and a missing one is named.
    GetManagerTable().classIDs[kDelayedCallManagerIndex] = kClassDelayedCallManager;
    // The error is replaced and not appended to, so the text about too many instances is gone.
    ValidateGlobalManagers(error);
    EXPECT_EQ(error, " Missing DelayedCallManager");
    EXPECT_NE(GetTimeManagerPtr(), nullptr);
}

TEST_F(GameManagerTest, PreloadStopsAtTheFirstMissingManager) {
    std::string error = "stale";
    PreloadGlobalManagers("no such mainData", error);
    EXPECT_EQ(error, "");
    // With no class in the table, the first call had nothing to preload and succeeded. Now one
    // slot asks for a manager that the file cannot supply.
    GetManagerTable().classIDs[kGraphicsSettingsIndex] = kClassTimeManager;
    PreloadGlobalManagers("no such mainData", error);
    EXPECT_EQ(error, "Could..... not preload global game manager #6   i=3");
}

TEST_F(GameManagerTest, LevelManagersAreBoundAndAGlobalCopyNeverTakesTheGlobalSlot) {
    ManagerTable& table = GetManagerTable();
    table.classIDs[kTimeManagerIndex] = kClassTimeManager;
    table.classIDs[kRenderSettingsIndex] = kClassTestLevelManager;
    Object* global = Make(kClassTimeManager);
    SetManagerPtrInContext(kTimeManagerIndex, global);

    // The level brings its own copy of the global manager, and its level manager.
    Object* copy = Make(kClassTimeManager);
    Object* level = Make(kClassTestLevelManager);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Add(*copy);
    queue.Add(*level);
    OrvexTest::LogCapture log;
    // Goes through the queued objects. The slot of the copy is already taken by the global
    // manager, so the copy is logged and left unbound, while the level manager fills its empty
    // slot.
    CollectLevelGameManagers(queue);
    EXPECT_EQ(GetManagerPtrFromContext(kTimeManagerIndex), global);
    EXPECT_EQ(GetManagerPtrFromContext(kRenderSettingsIndex), level);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "Multiple managers are loaded of type: TimeManager");

    dynamic_array<int> ids(kMemTempAlloc);
    // Just the level manager is collected; the global one, though bound in the same table, is not
    // among the IDs.
    CollectLevelManagerIDs(ids);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], level->GetInstanceID());
    DestroyLevelManagers();
    EXPECT_EQ(GetManagerPtrFromContext(kRenderSettingsIndex), nullptr);
    // The ID was stored before the destruction, so this lookup shows that the object is gone
    // without using the dangling pointer in level.
    EXPECT_EQ(Object::IDToPointer(ids[0]), nullptr);
    // The copy was never bound to a slot, so TearDown would not reach it.
    Object::DestroySingleObject(copy);
}

TEST_F(GameManagerTest, ALevelWithoutItsLevelManagerGetsOneSilently) {
    GetManagerTable().classIDs[kRenderSettingsIndex] = kClassTestLevelManager;
    AwakeFromLoadQueue queue(kMemTempAlloc);
    OrvexTest::LogCapture log;
    OrvexTest::ConsoleCapture console;
    // Nothing is queued, so the manager has to be created from code. Unlike the creation of a
    // global manager, this prints no notice.
    CollectLevelGameManagers(queue);
    Object* created = GetManagerPtrFromContext(kRenderSettingsIndex);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetClassID(), kClassTestLevelManager);
    EXPECT_STREQ(created->GetName(), "TestLevelManager");
    EXPECT_TRUE(log.Get().empty());
    EXPECT_TRUE(console.Lines().empty());
}

TEST(CursorState, DefaultCursorSetsBothCursorsUnlessTheTextureIsNull) {
    // A null texture makes the whole call a no-op for the changed flag, even though a hot spot
    // comes with it.
    SetDefaultCursor(nullptr, 1.0f, 2.0f);
    EXPECT_FALSE(GetCursorState().changed);
    // Any object stands in for the texture: only its instance ID is kept.
    Object* texture = Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault);
    SetDefaultCursor(texture, 3.0f, 4.0f);
    const CursorState& state = GetCursorState();
    EXPECT_TRUE(state.changed);
    EXPECT_EQ(state.currentCursor.textureInstanceID, texture->GetInstanceID());
    EXPECT_EQ(state.defaultCursor.hotspotX, 3.0f);
    EXPECT_EQ(state.currentCursor.hotspotY, 4.0f);
    EXPECT_EQ(state.currentCursor.mode, 0);
    Object::DestroySingleObject(texture);
    CleanupCursorState();
}

}}  // namespace ::ORVEX_FILE_ID
