/*
 * Checks how PlanetTable turns map data into lookup tables and how unlocks and best scores come
 * back from the saved preferences. The helpers put a map together in memory and a new PlanetTable
 * builds from it. The tests then read the outcome through static lookups and through the save,
 * objective and level managers. As that state is static and would pass from one test to the next,
 * the fixture clears it before each build. The restart test depends on the same clearing, so that
 * what it reads afterwards comes from the save.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Classes/PreferencesStore.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Neighbours are given as paths of sector id, underscore and planet id, such as "inner_beta". They
// stay plain text here and become planet references during Build, so a planet may name one that is
// added later.
ScriptRef<PlanetDataVO> MakePlanet(const char* id, std::initializer_list<const char*> neighbours = {}) {
    ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
    planet->id = Text(id);
    planet->name = Text(std::string("Planet ") + id);
    for (const char* neighbour : neighbours) planet->neighbourIds->Add(Text(neighbour));
    return planet;
}

// The order of the planets counts: a fresh build unlocks and selects the first planet of the first
// sector.
ScriptRef<SectorDataVO> MakeSector(const char* id, std::initializer_list<ScriptRef<PlanetDataVO>> planets) {
    ScriptRef<SectorDataVO> sector = New<SectorDataVO>();
    sector->id = Text(id);
    sector->name = Text(std::string("Sector ") + id);
    for (const ScriptRef<PlanetDataVO>& planet : planets) sector->planetList->Add(planet);
    return sector;
}

// The game data of a small map: sector "inner" with "alpha" and "beta", sector "outer" with
// "gamma"; alpha leads to beta and gamma, beta back to alpha.
ScriptRef<SectorListVO> SmallMap() {
    ScriptRef<SectorListVO> map = New<SectorListVO>();
    map->sectors = New<System::List<ScriptRef<SectorDataVO>>>();
    map->sectors->Add(MakeSector("inner", {MakePlanet("alpha", {"inner_beta", "outer_gamma"}), MakePlanet("beta", {"inner_alpha"})}));
    map->sectors->Add(MakeSector("outer", {MakePlanet("gamma")}));
    return map;
}

// Each test builds its table once on a fresh install, as start-up does.
class PlanetTableTest : public OrvexTest::FreshInstallTest {
protected:
    // The restart test also calls this by hand, to empty the static tables between its two builds.
    void SetUp() override {
        FreshInstallTest::SetUp();
        PlanetTable::sectors = nullptr;
        PlanetTable::currentPlanet = nullptr;
        OrvexTest::ClearObjectiveManager();
        LevelManager::Records = nullptr;
    }
    void TearDown() override {
        OrvexTest::ClearObjectiveManager();
        FreshInstallTest::TearDown();
    }
    // The PlanetTable object is not kept, because the tests read what Build leaves in static
    // members.
    static void Build(const ScriptRef<SectorListVO>& map) { New<PlanetTable>()->Build(map); }
    static ScriptRef<PlanetDataVO> Planet(const char* sector, const char* planet) {
        return PlanetTable::GetPlanet(Text(sector), Text(planet));
    }
};

TEST_F(PlanetTableTest, AFreshBuildUnlocksAndSelectsOnlyTheFirstPlanet) {
    Build(SmallMap());
    ScriptRef<PlanetDataVO> alpha = Planet("inner", "alpha");
    EXPECT_EQ(PlanetTable::GetCurrentPlanet().Get(), alpha.Get());
    EXPECT_TRUE(alpha->IsUnlocked());
    // The unlock is checked on the planet and in the save state, since a build that set just one
    // of them would lose the unlock or fail to show it.
    EXPECT_TRUE(SaveStateManager::IsPlanetUnlocked(Text("inner"), Text("alpha")));
    EXPECT_FALSE(Planet("inner", "beta")->IsUnlocked());
    EXPECT_FALSE(Planet("outer", "gamma")->IsUnlocked());
    EXPECT_FALSE(SaveStateManager::IsPlanetUnlocked(Text("outer"), Text("gamma")));
    // MakePlanet leaves sectorName unset, so this text can only have been filled in from the
    // sector by Build.
    EXPECT_EQ(ToUtf8(Planet("outer", "gamma")->sectorName), "Sector outer");
    EXPECT_EQ(ToUtf8(alpha->ShortId()), "alp");
}

TEST_F(PlanetTableTest, EachPlanetIsRegisteredWithTheObjectiveAndLevelManagers) {
    ScriptRef<SectorListVO> map = SmallMap();
    ScriptRef<Game::ObjectiveDef> def = New<Game::ObjectiveDef>();
    def->kind = Text("Combo");
    // Item 1 of sector "inner" is beta. The definition has to be added before Build, which files
    // it under the planet's id.
    map->sectors->get_Item(0)->planetList->get_Item(1)->objectives->Add(def);
    Build(map);
    ScriptRef<PlanetDataVO> beta = Planet("inner", "beta");
    const ScriptRef<ObjectiveManager::Definitions> filed = ObjectiveManager::DefinitionsByPlanet->get_Item(Text("beta"));
    ASSERT_EQ(filed->get_Count(), 1);
    EXPECT_EQ(filed->get_Item(0).Get(), def.Get());
    // Compared by pointer: the level manager and the planet share one score record, so a best
    // raised through either is seen by both.
    EXPECT_EQ(LevelManager::Records->get_Item(LevelManager::MakeKey(Text("inner"), Text("beta"))).Get(), beta->score.Get());
}

TEST_F(PlanetTableTest, NeighboursResolveByPathAndUnknownOnesAreSkippedWithAWarning) {
    ScriptRef<SectorListVO> map = SmallMap();
    // Four paths that lead nowhere: an unknown planet in a known sector, an unknown sector, a path
    // without a separator, and an empty one.
    for (const char* unknown : {"inner_delta", "nowhere_alpha", "inner", ""})
        map->sectors->get_Item(1)->planetList->get_Item(0)->neighbourIds->Add(Text(unknown));
    OrvexTest::LogCapture log;
    Build(map);
    ScriptRef<PlanetDataVO> alpha = Planet("inner", "alpha");
    ASSERT_EQ(alpha->neighbours->get_Count(), 2);
    EXPECT_EQ(alpha->neighbours->get_Item(0).Get(), Planet("inner", "beta").Get());
    EXPECT_EQ(alpha->neighbours->get_Item(1).Get(), Planet("outer", "gamma").Get());
    EXPECT_EQ(Planet("outer", "gamma")->neighbours->get_Count(), 0);
    // One message for each of the four bad paths. The count is taken before the lookups below, so
    // nothing they might log can change it.
    EXPECT_EQ(log.Get().size(), 4u);
    EXPECT_EQ(PlanetTable::FindPlanetByPath(Text("inner_beta")).Get(), Planet("inner", "beta").Get());
    // Sector and planet both exist, but beta belongs to "inner": the two parts must match as a
    // pair.
    EXPECT_FALSE(PlanetTable::FindPlanetByPath(Text("outer_beta")));
    EXPECT_FALSE(PlanetTable::FindPlanetByPath(Text("inner")));
    EXPECT_EQ(PlanetTable::FindPlanetById(Text("gamma")).Get(), Planet("outer", "gamma").Get());
    EXPECT_FALSE(PlanetTable::FindPlanetById(Text("delta")));
}

TEST_F(PlanetTableTest, AWinUnlocksTheLockedNeighboursAsNewAndMarksTheOthersSeen) {
    Build(SmallMap());
    // The arguments name the planet that was won. Beta's one neighbour is alpha, so this call
    // reaches just the branch for planets already unlocked.
    PlanetTable::UnlockNeighbours(Text("inner"), Text("beta"));   // alpha is unlocked already
    EXPECT_TRUE(Planet("inner", "alpha")->seen);
    PlanetTable::UnlockNeighbours(Text("inner"), Text("alpha"));
    for (const char* id : {"beta", "gamma"}) {
        ScriptRef<PlanetDataVO> planet = PlanetTable::FindPlanetById(Text(id));
        EXPECT_TRUE(planet->IsUnlocked()) << id;
        // An unlocked planet that is not yet seen is what counts as new.
        EXPECT_FALSE(planet->seen) << id;
        EXPECT_TRUE(SaveStateManager::IsPlanetUnlocked(planet->sectorId, planet->id)) << id;
    }
}

TEST_F(PlanetTableTest, UnlocksAndBestScoresAreRestoredForEveryPlanetAfterARestart) {
    Build(SmallMap());
    PlanetTable::UnlockNeighbours(Text("inner"), Text("alpha"));
    ScriptRef<PlanetDataVO> gamma = Planet("outer", "gamma");
    gamma->score->bestScore = 4200;
    gamma->SaveScore();
    SaveStateManager::SetMusicEnabled(true);   // a later saving write flushes the score
    ASSERT_TRUE(Restart());
    // Empties the static tables, so that the unlocks and the score below cannot be left over from
    // the first build.
    SetUp();
    ScriptRef<SectorListVO> map = SmallMap();
    // Gamma now comes without score thresholds, and its saved best must be restored all the same.
    map->sectors->get_Item(1)->planetList->get_Item(0)->scoreThresholds = nullptr;
    Build(map);
    EXPECT_TRUE(Planet("inner", "beta")->IsUnlocked());
    EXPECT_TRUE(Planet("outer", "gamma")->IsUnlocked());
    EXPECT_EQ(Planet("outer", "gamma")->score->bestScore, 4200);
}

// A negative best from a damaged or edited save is refused aloud: kept, it stood above every
// later win, so that no best was kept again and the planet's result stayed negative for good.
TEST_F(PlanetTableTest, ANegativeSavedBestIsRefusedAndTheNextWinIsKept) {
    // The key is "planetScore." followed by the planet's id. It is written before Build, which
    // reads it.
    PrefsSetInt("planetScore.gamma", -1);
    OrvexTest::LogCapture log;
    Build(SmallMap());
    ScriptRef<PlanetDataVO> gamma = Planet("outer", "gamma");
    // The refused value is replaced by 0, so the win of 500 further down stands above it and is
    // kept.
    EXPECT_EQ(gamma->score->bestScore, 0);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("-1 of gamma is out of range"), std::string::npos);
    gamma->score->RaiseScoreTo(500);
    EXPECT_EQ(gamma->score->bestScore, 500);
}

TEST_F(PlanetTableTest, IdsWithTheSeparatorAreRefusedSoSavedPairsCannotCollide) {
    ScriptRef<SectorListVO> map = SmallMap();
    map->sectors->get_Item(0)->planetList->Add(MakePlanet("a_b"));
    // Joined by the separator, planet "a_b" of "inner" and planet "b" of "inner_a" would both
    // become "inner_a_b".
    map->sectors->Add(MakeSector("inner_a", {MakePlanet("b")}));
    OrvexTest::LogCapture log;
    Build(map);
    EXPECT_FALSE(PlanetTable::FindPlanetById(Text("a_b")));
    EXPECT_FALSE(PlanetTable::sectors->ContainsKey(Text("inner_a")));
    EXPECT_EQ(log.Get().size(), 2u);
    // "inner" and "outer" remain: a refused planet does not take its sector with it.
    EXPECT_EQ(PlanetTable::sectors->get_Count(), 2);
}

TEST_F(PlanetTableTest, TheSelfTestKeepsTheScoreItSavedAndDeletesItTheNextTime) {
    ScriptRef<PlanetDataVO> planet = MakePlanet("alpha");
    // The planet never went through Build, so the self-test must manage with the planet alone.
    planet->SelfTest();
    const int32_t saved = planet->score->bestScore;
    EXPECT_GE(saved, 0);
    EXPECT_LT(saved, 1000000);
    // A saved score is at least 0, so the default of -1 can only mean that the key was not
    // written.
    EXPECT_EQ(PrefsGetInt("planetScore.alpha", -1), saved);
    // The second run finds the key of the first and removes it, so the runs alternate between
    // saving and deleting.
    planet->SelfTest();
    EXPECT_FALSE(PrefsHasKey("planetScore.alpha"));
}

}}  // namespace ::ORVEX_FILE_ID
