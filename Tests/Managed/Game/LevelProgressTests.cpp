#include <gtest/gtest.h>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetScore.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// The configuration's map: sector "inner" with "alpha", which leads to "beta".
void AddMap(const ScriptRef<GameConfig>& config) {
    ScriptRef<SectorDataVO> sector = New<SectorDataVO>();
    sector->id = Text("inner");
    sector->name = Text("Inner");
    for (const char* id : {"alpha", "beta"}) {
        ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
        planet->id = Text(id);
        planet->name = Text(id);
        sector->planetList->Add(planet);
    }
    sector->planetList->get_Item(0)->neighbourIds->Add(Text("inner_beta"));
    config->planets->sectors->Add(sector);
}

using LevelProgressTest = OrvexTest::GameWorldTest;

TEST_F(LevelProgressTest, ACompletedLevelsBestScoreTheUnlockedNextLevelAndTheCoinsSurviveARestart) {
    ScriptRef<GameConfig> config = MakeConfig();
    AddMap(config);
    AppManager::Instance();
    LevelManager::SelectByKey(Text("inner"), Text("alpha"));
    LevelManager::AddScore(400);
    LevelManager::AddCoins(25);
    ScriptRef<LevelResult> result = LevelManager::Instance()->ComputeResult();
    const uint32_t total = result->Total;
    EXPECT_GE(total, 400u);
    HUDController::RaiseLevelFinished(true);
    EXPECT_EQ(PlanetTable::GetPlanet(Text("inner"), Text("alpha"))->score->bestScore, int32_t(total));

    ClearManagers();
    ASSERT_TRUE(Restart());
    config->planets->sectors = New<System::List<ScriptRef<SectorDataVO>>>();   // the configuration as loaded again
    AddMap(config);
    AppManager::Instance();
    EXPECT_EQ(SaveStateManager::GetPlanetResult(Text("inner"), Text("alpha")), int32_t(total));
    EXPECT_TRUE(PlanetTable::GetPlanet(Text("inner"), Text("beta"))->IsUnlocked());
    EXPECT_EQ(LevelManager::get_Coins(), 25);
    // The restarted level manager finds the level's record again.
    ASSERT_TRUE(LevelManager::Records);
    EXPECT_TRUE(LevelManager::Records->ContainsKey(LevelManager::MakeKey(Text("inner"), Text("alpha"))));
}

}}  // namespace ::ORVEX_FILE_ID
