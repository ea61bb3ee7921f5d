/*
 * Checks the player's progress (weapon slots, lives, owned and equipped weapons, purchases) both
 * in the running manager and in the save behind it. Most tests call Start(), act on the manager it
 * returns, then compare its getters with SaveStateManager and with the coins in LevelManager. To
 * begin another sitting a test calls ClearManagers(), then Restart(), then makes the configuration
 * and managers anew; a manager handle from before still points at the old object. The tests of
 * interrupted purchases arm KilledAtSpend just before buying and come back through its Relaunch()
 * in place of Restart().
 */
#include <gtest/gtest.h>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace GameTests {

// Records the lives the progress manager announces.
class LivesProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LivesProbe);
public:
    // Static, as the delegate is bound to a static method and has no instance to write to. The
    // count outlives a test, so a test sets it to 0 before it subscribes.
    static inline int raised = 0;
    // Starts at -1, which is no count of lives, so an announced 0 can be told from no
    // announcement.
    static inline int32_t last = -1;
    static void OnLivesChanged(int32_t lives) {
        ++raised;
        last = lives;
    }
};

}  // namespace GameTests

// Makes the handler known to the script runtime by name: the lives test binds its delegate with
// the string "OnLivesChanged", which has to match the method registered here.
ORVEX_REGISTER(GameTests::LivesProbe, Game::kGameImage, "GameTests", "LivesProbe") {
    c.method(ORVEX_STATIC_METHOD(Public, OnLivesChanged), {"lives"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::GameDataRegistry;
using Game::LevelManager;
using Game::ProgressManager;
using Game::SaveStateManager;
using Game::WeaponDataVO;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

class ProgressManagerTest : public OrvexTest::GameWorldTest {
protected:
    // The game started on the test configuration.
    ScriptRef<ProgressManager> Start() {
        // The order matters: the configuration has to exist before the app manager is first asked
        // for, and the progress manager comes last, reading both the configuration and the save.
        // Tests that alter the configuration repeat these steps by hand with the change in
        // between.
        MakeConfig();
        Game::AppManager::Instance();
        return ProgressManager::Instance();
    }
    // Asks the registry afresh at each call, so that after a restart a test gets the record of the
    // current sitting and not one kept from the last.
    static ScriptRef<WeaponDataVO> Weapon(const char* id) {
        return GameDataRegistry::Instance()->get_Items()->get_Item(Text(id));
    }
};

TEST_F(ProgressManagerTest, TheSlotCountIsClampedToZeroAndTheLargestCountAndStored) {
    ScriptRef<ProgressManager> progress = Start();
    // Each pair is the count asked for and the count expected: 5 is cut to 3, -2 is raised to 0,
    // and 2 is kept.
    for (const auto& c : {std::pair{5, 3}, std::pair{-2, 0}, std::pair{2, 2}}) {
        progress->SetSlotCount(c.first);
        EXPECT_EQ(progress->get_SlotCount(), c.second) << c.first;
        EXPECT_EQ(SaveStateManager::GetSlotCount(), c.second) << c.first;
    }
}

TEST_F(ProgressManagerTest, ASavedSlotCountOutOfRangeIsReportedAndTheDefaultTaken) {
    ScriptRef<ProgressManager> progress = Start();
    // Too large, negative and zero. SetSlotCount() accepts 0 during play, but a 0 found in the
    // save at start-up is refused like the other two.
    for (const int32_t saved : {2000000000, -7, 0}) {
        SaveStateManager::SetSlotCount(saved);
        // The value was written to the save directly, past the running manager, so the managers
        // are dropped and the game restarted to have the start-up check read it.
        ClearManagers();
        ASSERT_TRUE(Restart());
        // Opened before Start(), because the report is made while the manager loads the save.
        OrvexTest::LogCapture log;
        progress = Start();
        EXPECT_TRUE(OrvexTest::Logged(log, "is out of range")) << saved;
        EXPECT_EQ(progress->get_SlotCount(), 1) << saved;
        // The default is written back to the save as well, so the next sitting does not meet the
        // same bad value.
        EXPECT_EQ(SaveStateManager::GetSlotCount(), 1) << saved;
    }
}

// A configuration that opens no slot still gives the default weapon one to be shown in.
TEST_F(ProgressManagerTest, ADefaultOfNoSlotsOpensOne) {
    // Start() cannot be used here: it makes the configuration and the managers in one go, and the
    // count has to be 0 before the managers read it.
    MakeConfig()->data->progress->defaultSlotCount = 0;
    Game::AppManager::Instance();
    ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    EXPECT_EQ(progress->get_SlotCount(), 1);
    EXPECT_EQ(SaveStateManager::GetSlotCount(), 1);
}

// A damaged save's lives below 0 never ran out in a battle, above the most a battle's result paid
// for them all, and at 0 (or none saved) every level failed as it began, in every later sitting too:
// they are reported and a full set taken, at start-up and at a level's start.
TEST_F(ProgressManagerTest, SavedLivesOutOfRangeAreReportedAndAFullSetTaken) {
    ScriptRef<ProgressManager> progress = Start();
    const ScriptRef<ScriptString> livesKey = Text("lives");
    // A full set is 3, so 4 is the nearest value above the range and 0 the nearest below. The -1
    // marks the case of nothing saved: it is written first and its key then deleted.
    for (const int32_t saved : {-5, 0, 4, 2147483647, -1}) {
        SaveStateManager::SetLives(saved);
        if (saved == -1) Game::PrefsStore::DeleteKey(livesKey);   // none saved
        ClearManagers();
        ASSERT_TRUE(Restart());
        OrvexTest::LogCapture log;
        progress = Start();
        EXPECT_TRUE(OrvexTest::Logged(log, "is out of range")) << saved;
        EXPECT_EQ(SaveStateManager::GetLives(), 3) << saved;
        // Start-up has just put the save right, so the bad value is written again to show that
        // LoadLives(), called on a running manager as at a level's start, makes the same
        // correction by itself.
        SaveStateManager::SetLives(saved);
        if (saved == -1) Game::PrefsStore::DeleteKey(livesKey);
        progress->LoadLives();
        EXPECT_EQ(progress->get_Lives(), 3) << saved;
    }
    // The counterpart: 1 and 2 are proper counts below a full set. They must load unchanged and
    // unreported, or a restart would hand back lives the player had lost.
    for (const int32_t saved : {1, 2}) {
        SaveStateManager::SetLives(saved);
        OrvexTest::LogCapture log;
        progress->LoadLives();
        EXPECT_EQ(progress->get_Lives(), saved);
        EXPECT_FALSE(OrvexTest::Logged(log, "is out of range")) << saved;
    }
}

// The test configuration's starting point, on which the numbers in the other tests rest: one slot,
// the gun as the one owned weapon, and three lives, written to the save at once.
TEST_F(ProgressManagerTest, ANewProgressOwnsTheStartingWeaponsWithOneSlotAndThreeLives) {
    ScriptRef<ProgressManager> progress = Start();
    EXPECT_TRUE(progress->HasSavedProgress());
    EXPECT_EQ(progress->get_SlotCount(), 1);
    ASSERT_EQ(progress->get_OwnedWeapons()->get_Count(), 1);
    EXPECT_EQ(ToUtf8(progress->get_OwnedWeapons()->get_Item(0)->id), "gun");
    EXPECT_EQ(progress->get_Lives(), 3);
    EXPECT_EQ(SaveStateManager::GetLives(), 3);
    EXPECT_TRUE(progress->IsAtFullLives());
}

TEST_F(ProgressManagerTest, OnlyOwnedAndSelectedRecordsAreEquippedAndNeverMoreThanTheSlots) {
    ScriptRef<ProgressManager> progress = Start();
    // AddOwned() fills only the manager's list. EnsureEquipped() goes by the owned and selected
    // flags in the save, so at this point neither the gun nor the laser qualifies.
    progress->AddOwned(Weapon("laser"));
    progress->EnsureEquipped();
    EXPECT_EQ(progress->get_EquippedWeapons()->get_Count(), 0);   // owned, never selected
    for (const char* id : {"gun", "laser"}) {
        // Both weapons now qualify while one slot is open, so the next call has to stop at the
        // slot count.
        SaveStateManager::SetOwned(Text(id), true);
        SaveStateManager::SetSelected(Text(id), true);
    }
    progress->EnsureEquipped();
    ASSERT_EQ(progress->get_EquippedWeapons()->get_Count(), 1);   // one slot
    // Now the slots outnumber the weapons: three are open, two weapons qualify, and two are
    // equipped.
    progress->SetSlotCount(3);
    progress->EnsureEquipped();
    EXPECT_EQ(progress->get_EquippedWeapons()->get_Count(), 2);
    // EnsureEquipped() also takes weapons out. Once the gun is deselected in the save, the next
    // call leaves the laser alone in the list, moved up to index 0.
    SaveStateManager::SetSelected(Text("gun"), false);
    progress->EnsureEquipped();
    ASSERT_EQ(progress->get_EquippedWeapons()->get_Count(), 1);
    EXPECT_EQ(ToUtf8(progress->get_EquippedWeapons()->get_Item(0)->id), "laser");
}

TEST_F(ProgressManagerTest, LosingALifeAtNoneRaisesNothingAndAnswersZero) {
    ScriptRef<ProgressManager> progress = Start();
    GameTests::LivesProbe::raised = 0;
    ProgressManager::add_LivesChanged(BindStaticDelegate<System::Action<int32_t>, GameTests::LivesProbe>("OnLivesChanged"));
    EXPECT_EQ(progress->LoseLife(), 2);
    EXPECT_EQ(GameTests::LivesProbe::last, 2);
    // From 2 these two losses lead to 1 and 0, which makes three announcements in all. The fourth
    // loss finds no life to take, so it answers 0 and the count of announcements stays at 3.
    progress->LoseLife();
    progress->LoseLife();
    EXPECT_EQ(GameTests::LivesProbe::raised, 3);
    EXPECT_EQ(progress->LoseLife(), 0);
    EXPECT_EQ(GameTests::LivesProbe::raised, 3);
    EXPECT_TRUE(progress->GainLife());
    EXPECT_TRUE(progress->GainLife());
    EXPECT_TRUE(progress->GainLife());
    // Three gains have filled the set from 0 to 3; a fourth is refused and does not push the lives
    // past the full set.
    EXPECT_FALSE(progress->GainLife());
    EXPECT_EQ(progress->get_Lives(), 3);
}

TEST_F(ProgressManagerTest, EquippedWeaponComponentsTakeOneBasedSlotsAndNeverReadPastTheList) {
    // The prefabs are in place before the game starts, since the components asked for below sit on
    // the objects that the registry gives for these two weapons.
    AddWeaponPrefab("weapons/gun0", "gun prefab");
    AddWeaponPrefab("weapons/laser0", "laser prefab");
    ScriptRef<ProgressManager> progress = Start();
    progress->SetSlotCount(3);
    progress->AddEquipped(Weapon("gun"));
    progress->AddEquipped(Weapon("laser"));
    // Slots count from 1 and the equipped list from 0, so slot 1 reads index 0, the gun.
    ScriptRef<Game::WeaponBehaviour> first = ProgressManager::GetEquippedWeaponComponent(1);
    ScriptRef<Game::WeaponBehaviour> second = ProgressManager::GetEquippedWeaponComponent(2);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->get_gameObject(), GameDataRegistry::Instance()->GetInstance(Text("gun")));
    EXPECT_EQ(second->get_gameObject(), GameDataRegistry::Instance()->GetInstance(Text("laser")));
    // Each of these is refused for its own reason: 0 and -1 lie below the first slot, 3 is open
    // but holds no weapon as only two are equipped, and 4 lies beyond the open slots. All must
    // give an empty reference and not an index error.
    for (int32_t slot : {0, 3, 4, -1}) EXPECT_FALSE(ProgressManager::GetEquippedWeaponComponent(slot)) << slot;
}

TEST_F(ProgressManagerTest, AllSlotsOpenCannotBeBoughtWhateverTheCoins) {
    ScriptRef<ProgressManager> progress = Start();
    LevelManager::set_Coins(100000);
    // Three is the largest count, so with 100000 coins at hand the refusal can come only from
    // there being no slot left to sell.
    progress->SetSlotCount(3);
    EXPECT_FALSE(progress->CanBuySlot());
    EXPECT_FALSE(progress->BuySlot());
    EXPECT_EQ(LevelManager::get_Coins(), 100000);
}

// A slot without a price (-1) is free: offered, bought, and nothing is spent.
TEST_F(ProgressManagerTest, ASlotWithoutAPriceIsFreeToBuy) {
    ScriptRef<ProgressManager> progress = Start();
    progress->SetSlotCount(0);
    LevelManager::set_Coins(0);
    // The -1 is a marker and no amount. Subtracted like a price it would raise the balance from 0
    // to 1, which the check on the coins below would catch.
    EXPECT_EQ(progress->NextSlotPrice(), -1);
    EXPECT_TRUE(progress->CanBuySlot());
    EXPECT_TRUE(progress->BuySlot());
    EXPECT_EQ(progress->get_SlotCount(), 1);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_FALSE(progress->BuySlot());   // slot 2 costs 200
    // Enough for the second slot with some left over: 250 - 200 leaves 50, so exactly the price is
    // taken.
    LevelManager::set_Coins(250);
    EXPECT_TRUE(progress->BuySlot());
    EXPECT_EQ(LevelManager::get_Coins(), 50);
    EXPECT_EQ(SaveStateManager::GetSlotCount(), 2);
}

TEST_F(ProgressManagerTest, AWeaponIsBoughtOnlyWithTheCoinsForItsNextLevel) {
    ScriptRef<ProgressManager> progress = Start();
    ScriptRef<WeaponDataVO> laser = Weapon("laser");
    // One coin short of the laser's 300. A refused purchase must leave both the level and the
    // balance as they were.
    LevelManager::set_Coins(299);
    EXPECT_FALSE(progress->BuyWeapon(laser));
    // A weapon not yet bought stands at level -1; its first purchase brings it to 0.
    EXPECT_EQ(laser->GetLevel(), -1);
    EXPECT_EQ(LevelManager::get_Coins(), 299);
    LevelManager::set_Coins(300);
    EXPECT_TRUE(progress->BuyWeapon(laser));
    EXPECT_EQ(laser->GetLevel(), 0);
    EXPECT_EQ(LevelManager::get_Coins(), 0);
    EXPECT_TRUE(progress->get_OwnedWeapons()->Contains(laser));
}

// At its last tier a weapon's next price is only the largest integer: a balance at the largest
// integer paid it, all of it, for a tier that does not exist.
TEST_F(ProgressManagerTest, AWeaponAtItsLastTierIsNotSoldWhateverTheCoins) {
    ScriptRef<ProgressManager> progress = Start();
    ScriptRef<WeaponDataVO> laser = Weapon("laser");
    // Tiers count from 0, so the last one is the count less one.
    const int32_t last = laser->levels->get_Count() - 1;
    laser->SetLevel(last);
    // The first balance equals the price given at the last tier, so a mere comparison of coins
    // with price would let the purchase through. The refusal has to come from the tier itself.
    for (const int32_t coins : {2147483647, 1000000, 0}) {
        LevelManager::set_Coins(coins);
        EXPECT_FALSE(progress->BuyWeapon(laser)) << coins;
        EXPECT_EQ(LevelManager::get_Coins(), coins);
        EXPECT_EQ(laser->GetLevel(), last);
        EXPECT_EQ(SaveStateManager::GetUpgradeLevel(laser->levelId, laser->isDefault), last);
    }
}

TEST_F(ProgressManagerTest, ABoughtSlotAndWeaponAndTheCoinsSurviveARestart) {
    ScriptRef<ProgressManager> progress = Start();
    // 700 less 300 for the laser and 200 for the second slot leaves the 200 expected after the
    // restart.
    LevelManager::set_Coins(700);
    ASSERT_TRUE(progress->BuyWeapon(Weapon("laser")));
    progress->SetSlotCount(1);
    ASSERT_TRUE(progress->BuySlot());   // slot 2 for 200
    ClearManagers();
    ASSERT_TRUE(Restart());
    MakeConfig();
    Game::AppManager::Instance();
    ScriptRef<ProgressManager> restarted = ProgressManager::Instance();
    // The old handle keeps the first manager object alive, so the difference proves that the
    // values below come from a new manager which read the save.
    EXPECT_NE(restarted, progress);
    EXPECT_EQ(restarted->get_SlotCount(), 2);
    EXPECT_EQ(LevelManager::get_Coins(), 200);
    EXPECT_EQ(Weapon("laser")->GetLevel(), 0);
    EXPECT_EQ(restarted->get_OwnedWeapons()->get_Count(), 2);
}

// The default weapon, equipped because nothing was, stays in its slot in the next sitting beside a
// weapon the briefing put in a bought second slot.
TEST_F(ProgressManagerTest, TheDefaultWeaponKeepsItsSlotBesideAnAddedOneAfterARestart) {
    ScriptRef<ProgressManager> progress = Start();
    ASSERT_EQ(progress->get_EquippedWeapons()->get_Count(), 0);
    // New progress owns the gun but has equipped nothing. This call has to save the gun's slot as
    // well as equip it, or the next sitting would know only the laser's.
    progress->EquipDefault();
    LevelManager::set_Coins(700);
    ASSERT_TRUE(progress->BuyWeapon(Weapon("laser")));
    progress->SetSlotCount(2);
    // What the briefing's loadout does when the laser goes into the second slot.
    Weapon("laser")->SetEquippedAndSave(true);
    progress->AddEquipped(Weapon("laser"));
    // The saved slot counts from 0, so 1 is the second slot, and the laser is expected at index 1
    // after the restart.
    OrvexEngine::PlayerPrefs::SetInt(ProgressManager::SlotKey(Text("laser")), 1);
    OrvexEngine::PlayerPrefs::Save();
    ClearManagers();
    ASSERT_TRUE(Restart());
    MakeConfig();
    Game::AppManager::Instance();
    ScriptRef<ProgressManager::Records> equipped = ProgressManager::Instance()->get_EquippedWeapons();
    ASSERT_EQ(equipped->get_Count(), 2);
    EXPECT_EQ(ToUtf8(equipped->get_Item(0)->id), "gun");
    EXPECT_EQ(ToUtf8(equipped->get_Item(1)->id), "laser");
}

// The game killed as a purchase has taken its price: after the relaunch the coins are still there
// and nothing is bought, where the price was gone and nothing bought.
TEST_F(ProgressManagerTest, APurchaseKilledAsItsPriceIsTakenKeepsTheCoins) {
    // Each purchase is a function taking the manager of its own round, and it looks its weapon up
    // only when run, so no record is carried over from an earlier round.
    const struct {
        const char* what;
        bool (*buy)(ProgressManager&);
    } purchases[] = {
        {"a new weapon", [](ProgressManager& p) { return p.BuyWeapon(Weapon("laser")); }},
        {"a weapon's next tier", [](ProgressManager& p) { return p.BuyWeapon(Weapon("gun")); }},
        {"a slot", [](ProgressManager& p) { return p.BuySlot(); }},
    };
    for (const auto& purchase : purchases) {
        ScriptRef<ProgressManager> progress = Start();
        // With one slot open the next is the second, which has a price. The first would be free,
        // and there would be no spending to interrupt.
        progress->SetSlotCount(1);
        LevelManager::set_Coins(5000);
        const int32_t laser = Weapon("laser")->GetLevel(), gun = Weapon("gun")->GetLevel();
        // Armed after the 5000 coins are set and right before the purchase, so that the
        // interruption falls on the purchase's own spending.
        OrvexTest::KilledAtSpend::Arm();
        // The purchase still answers true, as the test's process goes on running; the kill shows
        // only in the save that Relaunch() brings back.
        ASSERT_TRUE(purchase.buy(*progress)) << purchase.what;
        ClearManagers();
        ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch()) << purchase.what;
        progress = Start();
        // Price and goods must be missing together: the coins are whole again, and the slot count
        // and both weapon levels stand where they were before the purchase.
        EXPECT_EQ(LevelManager::get_Coins(), 5000) << purchase.what;
        EXPECT_EQ(progress->get_SlotCount(), 1) << purchase.what;
        EXPECT_EQ(Weapon("laser")->GetLevel(), laser) << purchase.what;
        EXPECT_EQ(Weapon("gun")->GetLevel(), gun) << purchase.what;
        ClearManagers();
    }
}

// A bought weapon is announced to the achievements, whose service saves its own store: the game
// killed as that store is written must find the purchase already saved beside it.
TEST_F(ProgressManagerTest, AWeaponBoughtIsSavedBeforeItIsAnnounced) {
    ScriptRef<ProgressManager> progress = Start();
    LevelManager::set_Coins(5000);
    const int32_t gun = Weapon("gun")->GetLevel();
    // Read before buying, because afterwards the same call gives the cost of the tier that
    // follows.
    const int32_t price = Weapon("gun")->NextLevelCost();
    // Kept in a variable so that the very same delegate can be removed again.
    auto announced = BindStaticDelegate<System::Action<>, OrvexTest::KilledAtSpend>("OnAnnounced");
    ProgressManager::add_WeaponBought(announced);
    OrvexTest::KilledAtSpend::ArmForListener();
    const bool bought = progress->BuyWeapon(Weapon("gun"));
    // Taken off before the assertion, which would leave the test on failure with the listener
    // still attached for the tests that follow.
    ProgressManager::remove_WeaponBought(announced);
    ASSERT_TRUE(bought);
    ClearManagers();
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    Start();
    // The reverse of the test before: here the kill comes with the announcement, when the purchase
    // must already be saved whole, with the price gone and the gun one tier higher.
    EXPECT_EQ(LevelManager::get_Coins(), 5000 - price);
    EXPECT_EQ(Weapon("gun")->GetLevel(), gun + 1);
}

}}  // namespace ::ORVEX_FILE_ID
