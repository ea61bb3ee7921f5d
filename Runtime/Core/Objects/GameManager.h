// Game managers: persistent objects that exist once per process (global managers, loaded from
// "mainData") or once per level (level managers, replaced by the next level), and the manager
// context, the fixed table of slots through which all code reaches them.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Objects/Object.h"

class GameManager : public Object {
public:
    explicit GameManager(MemoryLabel label) : Object(label) {}
    // Clears every context slot that points to this manager.
    ~GameManager() override;

    int GetClassID() const override { return kClassGameManager; }

    // Called on the network managers when the application quits and once per frame.
    virtual void ManagerQuitHook() {}
    virtual void ManagerFrameHook() {}

    static void RegisterClass();
    static const char* GetClassStringStatic() { return "GameManager"; }
};

class GlobalGameManager : public GameManager {
public:
    explicit GlobalGameManager(MemoryLabel label) : GameManager(label) {}

    // A manager is named by its registered class name ("TimeManager", "QualitySettings", ...).
    const char* GetName() const override;
    int GetClassID() const override { return kClassGlobalGameManager; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(GlobalGameManager)
};

class LevelGameManager : public GameManager {
public:
    explicit LevelGameManager(MemoryLabel label) : GameManager(label) {}

    const char* GetName() const override;
    int GetClassID() const override { return kClassLevelGameManager; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(LevelGameManager)
};

// Slots of the manager context: 0-16 global managers, 17-21 level managers.
enum ManagerContextIndex : int {
    kPlayerSettingsIndex = 0,
    kInputManagerIndex = 1,
    kTagManagerIndex = 2,
    kAudioManagerIndex = 3,
    kScriptMapperIndex = 4,
    kMonoManagerIndex = 5,
    kGraphicsSettingsIndex = 6,
    kTimeManagerIndex = 7,
    kDelayedCallManagerIndex = 8,
    kPhysicsManagerIndex = 9,
    kBuildSettingsIndex = 10,
    kQualitySettingsIndex = 11,
    kResourceManagerIndex = 12,
    kNetworkManagerIndex = 13,
    kMasterServerInterfaceIndex = 14,
    kNavMeshLayersIndex = 15,
    kPhysics2DSettingsIndex = 16,
    kGlobalManagerCount = 17,
    kSceneSettingsIndex = 17,
    kRenderSettingsIndex = 18,
    kHaloManagerIndex = 19,
    kLightmapSettingsIndex = 20,
    kNavMeshSettingsIndex = 21,
    kManagerCount = 22,
};

struct ManagerTable {
    Object* managers[kManagerCount];
    // -1 for a class that this build does not register.
    int32_t classIDs[kManagerCount];
};

// Looks the class of every slot up in the class registry.
void InitializeManagerTable();
ManagerTable& GetManagerTable();
// The class name of a slot ("TimeManager", ...).
const char* GetManagerClassName(int index);

// The manager of a slot, null when empty. Typed getters (GetTimeManager, ...) sit on these and
// live beside their manager classes.
Object* GetManagerFromContext(int index);
Object* GetManagerPtrFromContext(int index);
void SetManagerPtrInContext(int index, Object* manager);

// Start-up: the early preload of slots 0, 1, 10, 6 and 11, then the full load of the global
// managers. Each answers an empty error text on success.
void PreloadGlobalManagers(const std::string& path, std::string& error);
void PlayerLoadGlobalManagers(const std::string& path, std::string& error);
void ValidateGlobalManagers(std::string& error);

// Level loading: bind the managers of a freshly loaded level; list and destroy them before the
// next level loads.
class AwakeFromLoadQueue;
void CollectLevelGameManagers(AwakeFromLoadQueue& queue);
void CollectLevelManagerIDs(dynamic_array<int>& outIDs);
void DestroyLevelManagers();
