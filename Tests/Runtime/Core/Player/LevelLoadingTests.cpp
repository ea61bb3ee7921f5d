// What the first level's hand-over runs after its objects woke: the physics manager's load
// completion, then the calls waiting for the load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Player/LevelLoading.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Objects/SceneBuilder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using Calls = std::vector<std::string>;

constexpr int kClassLoadRecordingManager = 209;

// Stands in the physics manager's slot and records the load completions it is given.
class LoadRecordingManager : public GlobalGameManager {
public:
    explicit LoadRecordingManager(MemoryLabel label) : GlobalGameManager(label) {}
    int GetClassID() const override { return kClassLoadRecordingManager; }
    void FinishLoad(int awakeMode) override { BehaviourCalls().push_back("physics:FinishLoad " + std::to_string(awakeMode)); }
};

void RegisterLoadRecordingManager() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassLoadRecordingManager, kClassGlobalGameManager, "LoadRecordingManager",
                          sizeof(LoadRecordingManager), &ProduceObject<LoadRecordingManager>, false);
}

void RecordCall(Object*, void* label) { BehaviourCalls().push_back(static_cast<const char*>(label)); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(LoadRecordingManager, ORVEX_FILE_ID::kClassLoadRecordingManager,
                               &ORVEX_FILE_ID::RegisterLoadRecordingManager, nullptr, nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

class LevelLoadingTest : public testing::Test {
protected:
    void SetUp() override {
        physics = Object::Produce(kClassLoadRecordingManager, 0, kMemManager, kCreateDefault);
        ASSERT_NE(physics, nullptr);
        // The level's managers are bound again by their slots' classes: the slot keeps its global one.
        int& physicsClass = GetManagerTable().classIDs[kPhysicsManagerIndex];
        savedPhysicsClass = physicsClass;
        physicsClass = kClassLoadRecordingManager;
        SetManagerPtrInContext(kPhysicsManagerIndex, physics);
        behaviour = &scene.Add<TestBehaviour>(scene.Make("b"), kClassTestBehaviour);
        managers.delayed.CallDelayed(&RecordCall, behaviour, 0.0f, const_cast<char*>("afterLoad"), 0.0f, nullptr,
                                     DelayedCallManager::kAfterLoadingCompleted);
        BehaviourCalls().clear();
    }
    void TearDown() override {
        SetManagerPtrInContext(kPhysicsManagerIndex, nullptr);
        GetManagerTable().classIDs[kPhysicsManagerIndex] = savedPhysicsClass;
        Object::DestroySingleObject(physics);
    }

    FrameManagers managers;
    SceneBuilder scene;
    Object* physics = nullptr;
    int savedPhysicsClass = -1;
    TestBehaviour* behaviour = nullptr;
};

TEST_F(LevelLoadingTest, TheFirstLevelTellsThePhysicsManagerItLoadedBeforeTheCallsWaitingForTheLoad) {
    AwakeFromLoadQueue queues(kMemTempAlloc);
    LoadFirstLevel(queues);
    EXPECT_EQ(BehaviourCalls(), (Calls{"physics:FinishLoad 0", "afterLoad"}));
}

}}  // namespace ::ORVEX_FILE_ID
