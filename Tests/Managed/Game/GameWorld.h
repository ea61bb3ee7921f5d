// The game's managers on a fresh install: a behaviour scene, a resource folder holding the game
// configuration and the weapon prefabs, six quality levels and a seventh, and the managers' class
// state cleared before and after each test.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class QualitySettings;
class ResourceManager;

namespace Game { class GameConfig; }
template <class T> class ScriptRef;

namespace OrvexTest {

// Fills every section: the weapons "gun" (owned from the start; levels at "weapons/gun0" to
// "weapons/gun2", costing 0, 100 and 250) and "laser" (bought for 300, one level at
// "weapons/laser0"), slot prices -1, -1, 200 and 400 for slots 0 to 3, one slot open and three at
// most, the tuning value 2.5, the application name "Test Orbit" and two hints.
void FillConfig(const ScriptRef<Game::GameConfig>& config);

class GameWorldTest : public FreshInstallTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test configuration, stored under its resource name unless `store` is false.
    ScriptRef<Game::GameConfig> MakeConfig(bool store = true);
    // A prefab carrying a weapon behaviour, stored under `path`.
    GameObject& AddWeaponPrefab(const char* path, const char* name);
    void StoreResources();
    // The managers as a restarted player finds them: no objects and no class state.
    static void ClearManagers();

    BehaviourScene scene;
    std::vector<std::pair<std::string, PPtr<Object>>> resourceEntries;

private:
    ResourceManager* m_Resources = nullptr;
    QualitySettings* m_Quality = nullptr;
    Object* m_PreviousQuality = nullptr;
};

}  // namespace OrvexTest
