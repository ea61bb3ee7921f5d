// What the first level's hand-over runs after its objects woke: the physics manager's load
// completion, then the calls waiting for the load; and what an additive load does with the
// lightmaps its level brings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/AwakeFromLoadQueue.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Player/LevelLoading.h"
#include "Runtime/Core/Player/PlayerState.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Terrain/Terrain.h"
#include "Tests/Runtime/Core/Objects/BehaviourTestClasses.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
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

// Marked objects outlive a load, and a second one, with what they hold: a marked component keeps
// its game object and that one's children. A marked child goes with its unmarked root, and an ID
// whose object is gone leaves the list at the next load.
TEST_F(LevelLoadingTest, MarkedObjectsOutliveLoadsWithWhatTheyHold) {
    GameObject& keptRoot = scene.Make("keptRoot");
    GameObject& keptRootChild = scene.Make("keptRootChild", &keptRoot);
    GameObject& byComponent = scene.Make("byComponent");
    GameObject& byComponentChild = scene.Make("byComponentChild", &byComponent);
    GameObject& plainRoot = scene.Make("plainRoot");
    GameObject& keptChild = scene.Make("keptChild", &plainRoot);
    GameObject& gone = scene.Make("gone");
    const int survivors[] = {keptRoot.GetInstanceID(), keptRootChild.GetInstanceID(), byComponent.GetInstanceID(),
                             byComponentChild.GetInstanceID()};
    const int unloaded[] = {plainRoot.GetInstanceID(), keptChild.GetInstanceID(), behaviour->GetInstanceID()};
    DontDestroyOnLoad(keptRoot);
    DontDestroyOnLoad(keptRoot);
    DontDestroyOnLoad(*byComponent.GetTransformPtr());
    DontDestroyOnLoad(keptChild);
    DontDestroyOnLoad(gone);
    DestroyObjectHighLevel(&gone);
    for (const size_t listed : {4u, 3u}) {
        AwakeFromLoadQueue queues(kMemTempAlloc);
        LoadLevel(3, "level3", queues);
        EXPECT_EQ(GetLoadedLevelIndex(), 3);
        for (const int id : survivors) EXPECT_NE(Object::IDToPointer(id), nullptr) << id;
        for (const int id : unloaded) EXPECT_EQ(Object::IDToPointer(id), nullptr) << id;
        EXPECT_EQ(GetPlayerState().dontDestroyOnLoad.size(), listed);
    }
    ResetLevelState(-1);
}

// A level of a streamed bundle is named by the stream its load was queued with: a second bundle
// level looked up in the same frame, before the first was loaded, does not lend it its name.
TEST_F(LevelLoadingTest, ABundleLevelIsNamedByTheStreamItWasQueuedWith) {
    for (const char* name : {"Forest", "Cave"}) {
        AwakeFromLoadQueue queues(kMemTempAlloc);
        LoadLevel(-1, std::string("BuildPlayer-") + name, queues);
        EXPECT_EQ(GetLoadedLevelIndex(), -1);
        EXPECT_TRUE(GetPlayerState().loadedFromBundle);
        EXPECT_EQ(GetLoadedLevelName(), name);
    }
    ResetLevelState(-1);
    EXPECT_EQ(GetLoadedLevelName(), "");
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Made as a load makes them: entered in the instance-ID map when the load registers them.
template <class T> T* MadeByLoad(int classID) {
    return static_cast<T*>(Object::Produce(classID, 0, kMemBaseObject, kCreateDeferred));
}

// A scene of dual lightmaps, `sceneLightmaps` of them, takes an additive level of `levelLightmaps`
// single lightmaps, whose renderers and terrains use lightmap 1 and none.
struct AdditiveLightmapLoad {
    explicit AdditiveLightmapLoad(int sceneLightmaps, int levelLightmaps) {
        current = static_cast<LightmapSettings*>(Object::Produce(kClassLightmapSettings, 0, kMemManager, kCreateDefault));
        current->SetLightmaps(std::vector<LightmapData>(size_t(sceneLightmaps)));
        saved = GetManagerPtrFromContext(kLightmapSettingsIndex);
        SetManagerPtrInContext(kLightmapSettingsIndex, current);
        LightmapSettings* loaded = MadeByLoad<LightmapSettings>(kClassLightmapSettings);
        loaded->SetLightmaps(std::vector<LightmapData>(size_t(levelLightmaps)));
        loaded->SetLightmapsMode(kSingleLightmapsMode);
        loadedID = loaded->GetInstanceID();
        lit = MadeByLoad<Renderer>(kClassMeshRenderer);
        lit->SetLightmapIndex(1);
        unlit = MadeByLoad<Renderer>(kClassMeshRenderer);
        litTerrain = MadeByLoad<Terrain>(kClassTerrain);
        litTerrain->GetSceneTerrain().lightmapIndex = 1;
        unlitTerrain = MadeByLoad<Terrain>(kClassTerrain);
        AwakeFromLoadQueue queues(kMemTempAlloc);
        for (Object* object : {static_cast<Object*>(loaded), static_cast<Object*>(lit), static_cast<Object*>(unlit),
                               static_cast<Object*>(litTerrain), static_cast<Object*>(unlitTerrain)})
            queues.Add(*object);
        LoadLevelAdditive("level2", queues);
    }
    ~AdditiveLightmapLoad() {
        SetManagerPtrInContext(kLightmapSettingsIndex, saved);
        for (Object* object : {static_cast<Object*>(lit), static_cast<Object*>(unlit), static_cast<Object*>(litTerrain),
                               static_cast<Object*>(unlitTerrain), static_cast<Object*>(current)})
            DestroyObjectHighLevel(object);
        if (Object* loaded = Object::IDToPointer(loadedID)) DestroyObjectHighLevel(loaded);
    }

    Object* saved = nullptr;
    LightmapSettings* current = nullptr;
    int loadedID = 0;
    Renderer* lit = nullptr;
    Renderer* unlit = nullptr;
    Terrain* litTerrain = nullptr;
    Terrain* unlitTerrain = nullptr;
};

// The loaded lightmaps follow the scene's, so the loaded renderers and terrains that use one index
// past the scene's own; the loaded settings do not stay beside the scene's.
TEST(AdditiveLevelLoad, TheLevelsLightmapsFollowTheScenesAndItsRenderersIndexPastThem) {
    struct Case {
        int sceneLightmaps, levelLightmaps;
        size_t lightmapsAfter;
        int litIndexAfter;
    } cases[] = {{2, 3, 5, 3}, {0, 3, 3, 1}, {2, 0, 2, 1}};
    for (const Case& c : cases) {
        const LogCapture log;
        const AdditiveLightmapLoad load(c.sceneLightmaps, c.levelLightmaps);
        const std::string warning = "The loaded level has a different lightmaps mode than the current one. Current: Dual "
                                    "Lightmaps. Loaded: Single Lightmaps. Will use: Dual Lightmaps.";
        EXPECT_EQ(log.Get().size(), c.levelLightmaps > 0 ? 1u : 0u);
        if (!log.Get().empty()) {
            EXPECT_EQ(log.Get()[0].message, warning);
        }
        EXPECT_EQ(load.current->GetLightmaps().size(), c.lightmapsAfter) << c.sceneLightmaps << "+" << c.levelLightmaps;
        EXPECT_EQ(load.lit->GetLightmapIndex(), c.litIndexAfter) << c.sceneLightmaps << "+" << c.levelLightmaps;
        EXPECT_EQ(load.unlit->GetLightmapIndex(), kNoLightmapIndex);
        EXPECT_EQ(load.litTerrain->GetSceneTerrain().lightmapIndex, c.litIndexAfter) << c.sceneLightmaps << "+" << c.levelLightmaps;
        EXPECT_EQ(load.unlitTerrain->GetSceneTerrain().lightmapIndex, -1);
        EXPECT_EQ(Object::IDToPointer(load.loadedID), nullptr);
    }
}

}}  // namespace ::ORVEX_FILE_ID
