/*
 * Checks how a weapon's level and ownership pass between the object and the preferences store.
 * MakeGun builds a three-level weapon, LoadProgress fills it from the store, and Upgrade or
 * SetOwnedAndSave changes it and writes back. Tests of persistence call Restart and then load a
 * second weapon, so what they read can come only from the store. The last test plants values in
 * the store directly to see how LoadProgress treats bad ones.
 */
#include <gtest/gtest.h>

#include "Classes/PreferencesStore.h"
#include "Managed/Game/WeaponDataVO.h"
#include "Managed/Game/WeaponLevelVO.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using Game::WeaponDataVO;
using Game::WeaponLevelVO;
using WeaponDataTest = OrvexTest::FreshInstallTest;

// A weapon "gun" stored under level id "gunLevel", with levels costing 0, 100 and 250.
ScriptRef<WeaponDataVO> MakeGun(bool isDefault) {
    ScriptRef<WeaponDataVO> gun = New<WeaponDataVO>();
    gun->id = ScriptString::FromUtf8("gun");
    // Differs from the id because the two key separate entries: the level is kept under
    // "gunLevel.level", ownership under "gun.owned".
    gun->levelId = ScriptString::FromUtf8("gunLevel");
    gun->isDefault = isDefault;
    gun->levels = New<System::List<ScriptRef<WeaponLevelVO>>>();
    // The order matters: a cost's position is its level number, so level 1 costs 100.
    for (int32_t cost : {0, 100, 250}) {
        ScriptRef<WeaponLevelVO> level = New<WeaponLevelVO>();
        level->cost = cost;
        gun->levels->Add(level);
    }
    return gun;
}

TEST_F(WeaponDataTest, AFreshInstallLoadsNoLevelUnlessTheWeaponIsADefaultOne) {
    ScriptRef<WeaponDataVO> bought = MakeGun(false);
    bought->LoadProgress();
    EXPECT_EQ(bought->GetLevel(), -1);
    EXPECT_FALSE(bought->GetOwned());
    EXPECT_FALSE(PrefsHasKey("gunLevel.level"));
    ScriptRef<WeaponDataVO> given = MakeGun(true);
    given->LoadProgress();
    EXPECT_EQ(given->GetLevel(), 0);
    // The fallback of -5 tells a stored 0 from a missing key, so this shows that loading a default
    // weapon also writes its level.
    EXPECT_EQ(PrefsGetInt("gunLevel.level", -5), 0);
}

TEST_F(WeaponDataTest, UpgradesWalkTheLevelsAndTheLastLevelCostsTheLargestInt) {
    ScriptRef<WeaponDataVO> gun = MakeGun(false);
    gun->LoadProgress();
    // At level -1 the next level is index 0, whose cost is 0; after one upgrade it is index 1, at
    // 100.
    EXPECT_EQ(gun->NextLevelCost(), 0);
    gun->Upgrade();
    EXPECT_TRUE(gun->newlyAcquired);
    EXPECT_EQ(gun->GetLevel(), 0);
    EXPECT_EQ(PrefsGetInt("gunLevel.level", -5), 0);
    EXPECT_EQ(gun->NextLevelCost(), 100);
    gun->Upgrade();
    gun->Upgrade();
    EXPECT_TRUE(gun->IsMaxLevel());
    EXPECT_EQ(gun->NextLevelCost(), 2147483647);
    gun->Upgrade();   // beyond the list: nothing changes and nothing is stored
    EXPECT_EQ(gun->GetLevel(), 2);
    EXPECT_EQ(PrefsGetInt("gunLevel.level", -5), 2);
}

TEST_F(WeaponDataTest, OwnershipAndLevelSurviveARestart) {
    ScriptRef<WeaponDataVO> gun = MakeGun(false);
    gun->LoadProgress();
    gun->SetOwnedAndSave(true);
    gun->Upgrade();
    ASSERT_TRUE(Restart());
    ScriptRef<WeaponDataVO> reloaded = MakeGun(false);
    reloaded->LoadProgress();
    EXPECT_TRUE(reloaded->GetOwned());
    EXPECT_EQ(reloaded->GetLevel(), 0);
}

TEST_F(WeaponDataTest, TheFirstUpgradeMakesTheWeaponOwnedAcrossARestart) {
    ScriptRef<WeaponDataVO> gun = MakeGun(false);
    gun->LoadProgress();
    // Stops here if the weapon is already owned, since the check after Upgrade would then prove
    // nothing.
    ASSERT_FALSE(gun->GetOwned());
    gun->Upgrade();
    EXPECT_TRUE(gun->GetOwned());
    ASSERT_TRUE(Restart());
    ScriptRef<WeaponDataVO> reloaded = MakeGun(false);
    reloaded->LoadProgress();
    EXPECT_TRUE(reloaded->GetOwned());
    EXPECT_EQ(reloaded->GetLevel(), 0);
}

// A damaged save's level outside the weapon's three is reported and read as no level saved; the
// store then shows the weapon's first tier rather than indexing its levels with it. A weapon the
// save owns reads at its first level, so the store does not sell it again at its purchase price.
TEST_F(WeaponDataTest, ASavedLevelOutsideTheLevelsIsReportedAndReadAsNoneSaved) {
    struct Case {
        int32_t saved;
        bool isDefault;
        bool owned;
        int32_t read;
    } const cases[] = {{-7, false, false, -1}, {3, false, false, -1}, {2000000000, true, false, 0},
                       {-2, true, false, 0},   {3, false, true, 0},   {-7, false, true, 0},
                       {-1, false, true, 0},   {-1, true, true, 0}};
    for (const Case& c : cases) {
        // Both keys are rewritten on each pass, so no case inherits the one before it.
        PrefsSetInt("gunLevel.level", c.saved);
        PrefsSetInt("gun.owned", c.owned ? 1 : 0);
        ScriptRef<WeaponDataVO> gun = MakeGun(c.isDefault);
        OrvexTest::LogCapture log;
        gun->LoadProgress();
        EXPECT_TRUE(OrvexTest::Logged(log, "is out of range")) << c.saved;
        EXPECT_EQ(gun->GetLevel(), c.read) << c.saved << " owned " << c.owned;
        // Level 0 is followed by the 100 level, while level -1 is followed by the free first one.
        EXPECT_EQ(gun->NextLevelCost(), c.read == 0 ? 100 : 0) << c.saved << " owned " << c.owned;
        EXPECT_EQ(gun->GetOwned(), c.owned) << c.saved;
    }
    // Clears the ownership left by the last case; a saved -1 is reported when the weapon is owned.
    PrefsSetInt("gun.owned", 0);
    // The accepted values: -1 for no level, and both ends of the range 0 to 2.
    for (const int32_t saved : {-1, 0, 2}) {
        PrefsSetInt("gunLevel.level", saved);
        ScriptRef<WeaponDataVO> gun = MakeGun(false);
        OrvexTest::LogCapture log;
        gun->LoadProgress();
        EXPECT_FALSE(OrvexTest::Logged(log, "is out of range")) << saved;
        EXPECT_EQ(gun->GetLevel(), saved);
    }
}

}}  // namespace ::ORVEX_FILE_ID
