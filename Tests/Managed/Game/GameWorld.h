// The game's managers on a fresh install: a behaviour scene, the game configuration as the data
// builder writes it, a resource folder holding it and the weapon prefabs, six quality levels and a
// seventh, and the managers' class state cleared before and after each test.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/StandInQuality.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

class ResourceManager;

namespace Game { class GameConfig; }
template <class T> class ScriptRef;

namespace OrvexTest {

// Fills every section: the weapons "gun" (owned from the start; levels at "weapons/gun0" to
// "weapons/gun2", costing 0, 100 and 250) and "laser" (bought for 300, one level at
// "weapons/laser0"), slot prices -1, -1, 200 and 400 for slots 0 to 3, one slot open and three at
// most, the tuning value 2.5, the application name "Test Orbit", the sector "inner" ("Inner")
// with the planets "alpha" ("Planet alpha", star thresholds 100, 300 and 600, leading to "beta",
// with the objective "coins" of kind "CoinPickup": 10 coins, reward 50, skip price 30)
// and "beta" ("Planet beta"), the store item "shield" (kind 2, group 1, 50 coins) and two hints.
void FillConfig(const ScriptRef<Game::GameConfig>& config);

// The data folder the data builder wrote once for the program, holding the configuration that
// FillConfig fills: its script and asset at these path IDs of this file, and the asset filed among
// the resources of "mainData".
const std::string& GameDataFolder();
inline constexpr char kGameConfigFile[] = "sharedassets0.assets";
extern const int kGameConfigScriptPathID;

// The objective manager as a restarted player finds it: no active objectives, no object and no
// class state.
void ClearObjectiveManager();

class GameWorldTest : public FreshInstallTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The test configuration loaded from the built folder, and filed under its resource name as
    // the built resources file it unless `store` is false.
    ScriptRef<Game::GameConfig> MakeConfig(bool store = true);
    // A prefab carrying a weapon behaviour, stored under `path`.
    GameObject& AddWeaponPrefab(const char* path, const char* name);
    void StoreResources();
    // The managers as a restarted player finds them: no objects and no class state, and the
    // configuration unloaded (the next load reads it from the built folder again).
    static void ClearManagers();

    BehaviourScene scene;
    std::vector<std::pair<std::string, PPtr<Object>>> resourceEntries;

private:
    static void UnloadConfig();

    bool m_ReadsGameData = false;
    ResourceManager* m_Resources = nullptr;
    OrvexTest::StandInQuality m_Quality;
};

}  // namespace OrvexTest
