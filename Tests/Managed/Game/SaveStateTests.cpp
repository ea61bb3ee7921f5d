/*
 * Checks the saved-game layer from two sides: values go in through its setters and come back
 * through its getters, or are read and written directly in the preferences store, which pins key
 * names and stored encodings as well as results. The tests share the FreshInstallTest fixture, and
 * several depend on a key being absent when they begin. One test restarts halfway to show that
 * writes last without an explicit save.
 */
#include <gtest/gtest.h>

#include "Classes/PreferencesStore.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using Game::PrefsStore;
using Game::SaveStateManager;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

using SaveStateTest = OrvexTest::FreshInstallTest;

TEST_F(SaveStateTest, BooleansAreStoredAsOneAndMinusOneAndOnlyOneReadsTrue) {
    // False is stored as -1, so it can be told from an absent key: the raw read below would give
    // its fallback of 0 if nothing had been written.
    PrefsStore::SetBool(Text("flag"), false);
    EXPECT_EQ(PrefsGetInt("flag", 0), -1);
    EXPECT_FALSE(PrefsStore::GetBool(Text("flag")));
    PrefsStore::SetBool(Text("flag"), true);
    EXPECT_EQ(PrefsGetInt("flag", 0), 1);
    EXPECT_TRUE(PrefsStore::GetBool(Text("flag")));
    // 2 and -1 would both count as true in a plain nonzero test, so the getter has to compare with
    // exactly 1.
    for (int32_t stored : {0, 2, -1}) {
        PrefsSetInt("flag", stored);
        EXPECT_FALSE(PrefsStore::GetBool(Text("flag"))) << stored;
    }
    EXPECT_FALSE(PrefsStore::GetBool(Text("absent")));
}

TEST_F(SaveStateTest, FreshInstallReadsTheDefaultsAndTheSettingsFlagsStoreTrue) {
    // The key has to be absent before the getter runs; the 1 read afterwards can then only be the
    // default that the getter stored.
    EXPECT_FALSE(PrefsHasKey("musicEnabled"));
    EXPECT_TRUE(SaveStateManager::IsMusicEnabled());
    EXPECT_EQ(PrefsGetInt("musicEnabled", 0), 1);
    EXPECT_TRUE(SaveStateManager::IsSoundEnabled());
    SaveStateManager::SetSoundEnabled(false);
    EXPECT_FALSE(SaveStateManager::IsSoundEnabled());
    EXPECT_EQ(SaveStateManager::GetSelectionIndex(), -1);
    EXPECT_EQ(SaveStateManager::GetLevelProgress(), 0);
    EXPECT_FALSE(SaveStateManager::HasProgress());
    EXPECT_EQ(ToUtf8(SaveStateManager::GetMapSelection()), "");
    EXPECT_EQ(ToUtf8(SaveStateManager::GetEncounteredList()), "");
}

TEST_F(SaveStateTest, UpgradeLevelIsCreatedAtZeroOnlyWhenAsked) {
    // With false a missing level reads -1 and no key is made. With true the same missing key is
    // created, and the raw read's fallback of -5 shows that the 0 really was stored.
    EXPECT_EQ(SaveStateManager::GetUpgradeLevel(Text("laser"), false), -1);
    EXPECT_FALSE(PrefsHasKey("laser.level"));
    EXPECT_EQ(SaveStateManager::GetUpgradeLevel(Text("laser"), true), 0);
    EXPECT_EQ(PrefsGetInt("laser.level", -5), 0);
    SaveStateManager::SetUpgradeLevel(Text("laser"), 2);
    EXPECT_EQ(SaveStateManager::GetUpgradeLevel(Text("laser"), false), 2);
}

// A string or float where an integer or flag is kept comes from a damaged save: the store reads it
// as 0, which under a weapon's level key owned the weapon. Each getter reports it and reads its
// absent default; the settings flags then store their default again.
TEST_F(SaveStateTest, AValueOfAnotherKindIsReportedAndReadAsAbsent) {
    struct Case {
        const char* key;
        int32_t (*read)();
        int32_t absent;
        bool storesDefault;
    };
    // The third column is what the getter answers for a missing key, so it differs by getter: -1
    // for a level or slot count, 0 for coins and ownership, 1 for music. The lambdas capture
    // nothing, which lets them convert to the plain function pointer in Case.
    const Case cases[] = {
        {"laser.level", [] { return SaveStateManager::GetUpgradeLevel(Text("laser"), false); }, -1, false},
        {"slotCount", [] { return SaveStateManager::GetSlotCount(); }, -1, false},
        {"coins", [] { return SaveStateManager::GetCoins(); }, 0, false},
        {"gun.owned", [] { return int32_t(SaveStateManager::IsOwned(Text("gun"))); }, 0, false},
        {"musicEnabled", [] { return int32_t(SaveStateManager::IsMusicEnabled()); }, 1, true},
    };
    for (const Case& c : cases) {
        // The string round comes first, then the float round. For musicEnabled the first round
        // ends with the default 1 stored, so the float must damage the entry again before the
        // second read.
        for (const bool asString : {true, false}) {
            if (asString) PrefsSetString(c.key, "x");
            else PrefsSetFloat(c.key, 2.0f);
            OrvexTest::LogCapture log;
            EXPECT_EQ(c.read(), c.absent) << c.key;
            EXPECT_TRUE(OrvexTest::Logged(log, "is not an integer")) << c.key;
            if (c.storesDefault) {
                EXPECT_EQ(PrefsGetInt(c.key, 0), 1) << c.key;
            }
        }
        // The counterpart to the damaged rounds: a stored integer 0 is a proper value for each of
        // these keys, so the same read must log nothing.
        PrefsSetInt(c.key, 0);
        OrvexTest::LogCapture log;
        c.read();
        EXPECT_FALSE(OrvexTest::Logged(log, "is not an integer")) << c.key;
    }
    // Asked to create the level, the damaged entry is replaced by level 0.
    PrefsSetString("laser.level", "x");
    EXPECT_EQ(SaveStateManager::GetUpgradeLevel(Text("laser"), true), 0);
    EXPECT_EQ(PrefsGetInt("laser.level", -5), 0);
}

TEST_F(SaveStateTest, WeaponAndItemOwnedFlagsOfOneIdAreDifferentEntries) {
    SaveStateManager::SetOwned(Text("gun"), true);
    EXPECT_TRUE(SaveStateManager::IsOwned(Text("gun")));
    EXPECT_TRUE(SaveStateManager::HasOwnedFlag(Text("gun")));
    EXPECT_FALSE(SaveStateManager::IsOwnedPrefixed(Text("gun")));
    // The same id goes to a different setter, and only now does the prefixed flag read true;
    // SetOwned above left it false.
    SaveStateManager::SetCatalogueOwned(Text("gun"), true);
    EXPECT_TRUE(SaveStateManager::IsOwnedPrefixed(Text("gun")));
    EXPECT_TRUE(SaveStateManager::IsCatalogueOwned(Text("gun")));
}

TEST_F(SaveStateTest, PlanetResultsReadBackUnderTheirOwnPairOnly) {
    SaveStateManager::SavePlanetResults(Text("alpha"), Text("beta"), 1200, 3);
    EXPECT_EQ(SaveStateManager::GetPlanetResult(Text("alpha"), Text("beta")), 1200);
    EXPECT_EQ(SaveStateManager::GetPlanetSecondResult(Text("alpha"), Text("beta")), 3);
    EXPECT_TRUE(SaveStateManager::HasPlanetResult(Text("alpha"), Text("beta")));
    // The order of the pair matters: a result saved for alpha and beta is absent for beta and
    // alpha, where the score reads 0.
    EXPECT_FALSE(SaveStateManager::HasPlanetResult(Text("beta"), Text("alpha")));
    EXPECT_EQ(SaveStateManager::GetPlanetResult(Text("beta"), Text("alpha")), 0);
    SaveStateManager::DeletePlanetResult(Text("alpha"), Text("beta"));
    EXPECT_FALSE(SaveStateManager::HasPlanetResult(Text("alpha"), Text("beta")));
    EXPECT_EQ(ToUtf8(SaveStateManager::JoinIds(Text("alpha"), Text("beta"))), "alpha_beta");
}

TEST_F(SaveStateTest, PlanetUnlocksAreKeptPerPlanet) {
    SaveStateManager::SetPlanetUnlocked(Text("s"), Text("p1"), true);
    EXPECT_TRUE(SaveStateManager::IsPlanetUnlocked(Text("s"), Text("p1")));
    // Only the second id differs from the line above, so that id must be part of what the flag is
    // stored under.
    EXPECT_FALSE(SaveStateManager::IsPlanetUnlocked(Text("s"), Text("p2")));
    SaveStateManager::SetPlanetUnlocked(Text("s"), Text("p1"), false);
    EXPECT_FALSE(SaveStateManager::IsPlanetUnlocked(Text("s"), Text("p1")));
}

TEST_F(SaveStateTest, EveryWriteSurvivesARestartWithoutAnExplicitSave) {
    // The values are chosen away from the fresh defaults, such as 7 against 0 for progress and
    // false against true for music, so a lost write can't pass for a kept one.
    SaveStateManager::SetLevelProgress(7);
    SaveStateManager::SetMusicEnabled(false);
    SaveStateManager::SetMapSelection(Text("north"));
    SaveStateManager::SavePlanetResults(Text("s"), Text("p"), 900, 2);
    SaveStateManager::SetCounter(Text("spawns"), 4);
    // Stops the test on failure, since the reads below prove nothing unless the restart took
    // place.
    ASSERT_TRUE(Restart());
    EXPECT_EQ(SaveStateManager::GetLevelProgress(), 7);
    EXPECT_FALSE(SaveStateManager::IsMusicEnabled());
    EXPECT_EQ(ToUtf8(SaveStateManager::GetMapSelection()), "north");
    EXPECT_EQ(SaveStateManager::GetPlanetResult(Text("s"), Text("p")), 900);
    EXPECT_EQ(SaveStateManager::GetPlanetSecondResult(Text("s"), Text("p")), 2);
    EXPECT_EQ(SaveStateManager::GetCounter(Text("spawns")), 4);
}

}}  // namespace ::ORVEX_FILE_ID
