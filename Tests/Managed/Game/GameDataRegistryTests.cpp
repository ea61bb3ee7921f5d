/*
 * Exercises the weapon registry's lookups of prices, paths, tier texts, spawned objects and store
 * counts against a small test configuration. The fixture takes the shared registry, loads it and
 * hands out weapon records, which the tests edit in place to set up a case. Later registry calls
 * read those edited records, so no reload is needed between changing a weapon and checking the
 * answer.
 */
#include <gtest/gtest.h>

#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using Game::GameDataRegistry;
using Game::WeaponDataVO;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

class GameDataRegistryTest : public OrvexTest::GameWorldTest {
protected:
    ScriptRef<GameDataRegistry> Loaded() {
        ScriptRef<GameDataRegistry> registry = GameDataRegistry::Instance();
        registry->Load(MakeConfig(false)->data);
        return registry;
    }
    // Returns the registry's own record, so writing to its fields changes what later registry
    // calls answer.
    static ScriptRef<WeaponDataVO> Weapon(const ScriptRef<GameDataRegistry>& registry, const char* id) {
        return registry->get_Items()->get_Item(Text(id));
    }
};

// The value -1 covers both an unloaded registry and a slot out of range: 4 is just past the last
// priced slot, and -1 lies before the first.
TEST_F(GameDataRegistryTest, ASlotPriceBeforeLoadingIsMinusOne) {
    ScriptRef<GameDataRegistry> registry = GameDataRegistry::Instance();
    EXPECT_EQ(registry->PriceAt(0), -1);
    registry->Load(MakeConfig(false)->data);
    EXPECT_EQ(registry->PriceAt(2), 200);
    EXPECT_EQ(registry->PriceAt(3), 400);
    EXPECT_EQ(registry->PriceAt(4), -1);
    EXPECT_EQ(registry->PriceAt(-1), -1);
}

// The level picks the weapon's entry inside its own list of levels.
TEST_F(GameDataRegistryTest, TheLevelSelectsTheEntryClampedToTheWeaponsOwnLevels) {
    ScriptRef<GameDataRegistry> registry = Loaded();
    ScriptRef<WeaponDataVO> gun = Weapon(registry, "gun");
    ScriptRef<WeaponDataVO> laser = Weapon(registry, "laser");
    // Gun has three entries, so level 5 clamps to index 2 and -1 to index 0. Laser has a single
    // entry, so level 2 falls back to its index 0 and not to any gun entry.
    const struct { ScriptRef<WeaponDataVO> weapon; int32_t level; const char* path; const char* text; } cases[] = {
        {gun, 5, "weapons/gun2", "gun level 2"},   {gun, -1, "weapons/gun0", "gun level 0"},
        {gun, 1, "weapons/gun1", "gun level 1"},   {laser, 2, "weapons/laser0", "laser level 0"},
        {laser, -1, "weapons/laser0", "laser level 0"},
    };
    for (const auto& c : cases) {
        c.weapon->level = c.level;
        EXPECT_EQ(ToUtf8(registry->GetResourcePath(c.weapon->id)), c.path) << c.level;
        EXPECT_EQ(ToUtf8(registry->GetTierText(c.weapon->id)), c.text) << c.level;
    }
    EXPECT_EQ(ToUtf8(registry->GetResourcePath(Text("unknown"))), "");
}

TEST_F(GameDataRegistryTest, AWeaponWithoutLevelsHasNoPathAndIsLogged) {
    ScriptRef<GameDataRegistry> registry = Loaded();
    ScriptRef<WeaponDataVO> gun = Weapon(registry, "gun");
    // The list is empty, not null, so clamping has no entry to land on.
    gun->levels = New<System::List<ScriptRef<Game::WeaponLevelVO>>>();
    OrvexTest::LogCapture log;
    EXPECT_EQ(ToUtf8(registry->GetResourcePath(gun->id)), "");
    EXPECT_EQ(ToUtf8(registry->GetTierText(gun->id)), "");
    EXPECT_FALSE(registry->GetInstance(gun->id));
    // Must stop the test on failure, because front() on an empty log is undefined.
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get().front().message.find("has no levels"), std::string::npos);
}

TEST_F(GameDataRegistryTest, EachIdHasOneLiveWeaponObjectAndADestroyedOneIsReplaced) {
    // The prefab sits at the gun's level 0 path, the one GetInstance resolves for the loaded
    // record.
    AddWeaponPrefab("weapons/gun0", "gun prefab");
    ScriptRef<GameDataRegistry> registry = Loaded();
    ScriptRef<OrvexEngine::GameObject> first = registry->GetInstance(Text("gun"));
    ASSERT_TRUE(Game::IsLive(first));
    EXPECT_EQ(registry->GetInstance(Text("gun")), first);
    // The reference in first outlives the destroyed object, so the registry has to test liveness
    // and not just whether its stored reference is set.
    OrvexEngine::Object::DestroyImmediate(first);
    ScriptRef<OrvexEngine::GameObject> second = registry->GetInstance(Text("gun"));
    ASSERT_TRUE(Game::IsLive(second));
    EXPECT_NE(second, first);
    // The replacement takes over the id's entry; a count of 2 would mean the dead object was kept.
    EXPECT_EQ(registry->Instances->get_Count(), 1);
}

TEST_F(GameDataRegistryTest, ComponentsLeaveOutWeaponsThatCannotBeSpawned) {
    AddWeaponPrefab("weapons/gun0", "gun prefab");
    ScriptRef<GameDataRegistry> registry = Loaded();
    ScriptRef<GameDataRegistry::Records> records = New<GameDataRegistry::Records>();
    EXPECT_EQ(registry->GetComponents(records)->get_Count(), 0);
    records->Add(Weapon(registry, "laser"));   // no prefab at its path
    records->Add(Weapon(registry, "gun"));
    OrvexTest::LogCapture log;
    ScriptRef<GameDataRegistry::Components> components = registry->GetComponents(records);
    // The laser is skipped without leaving a gap, so the gun, added second, is at index 0.
    ASSERT_EQ(components->get_Count(), 1);
    // The component belongs to the same object GetInstance hands out, so listing components spawns
    // no duplicate.
    EXPECT_EQ(components->get_Item(0)->get_gameObject(), registry->GetInstance(Text("gun")));
}

TEST_F(GameDataRegistryTest, StartingRecordsAndAffordableUpgradesCountWeaponsNotOwned) {
    ScriptRef<GameDataRegistry> registry = Loaded();
    ScriptRef<GameDataRegistry::Records> starting = registry->StartingRecords();
    ASSERT_EQ(starting->get_Count(), 1);
    EXPECT_EQ(ToUtf8(starting->get_Item(0)->id), "gun");
    for (const char* id : {"gun", "laser"}) Weapon(registry, id)->listedInStore = true;
    Game::LevelManager::set_Coins(99);   // gun at level 0 upgrades for 100, the laser costs 300
    EXPECT_EQ(GameDataRegistry::CountAffordableUpgrades(), 0);
    Game::LevelManager::set_Coins(300);
    // Each price is compared with the full balance, not with what earlier purchases would leave:
    // 100 and 300 both fit 300 coins, though together they cost 400.
    EXPECT_EQ(GameDataRegistry::CountAffordableUpgrades(), 2);
    // A weapon the store does not sell is no upgrade the badge can promise.
    Weapon(registry, "laser")->listedInStore = false;
    EXPECT_EQ(GameDataRegistry::CountAffordableUpgrades(), 1);
}

}}  // namespace ::ORVEX_FILE_ID
