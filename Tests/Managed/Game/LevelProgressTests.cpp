/*
 * Finishes one level, clears the managers and starts them again, then checks that the score, the
 * unlocked planet, the coins and the level's record are all found by the new managers, so they
 * must have come through the save and not through memory.
 */
#include <gtest/gtest.h>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/SaveStateManager.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

using LevelProgressTest = OrvexTest::GameWorldTest;

// The configuration's map: sector "inner" with "alpha", which leads to "beta".
TEST_F(LevelProgressTest, ACompletedLevelsBestScoreTheUnlockedNextLevelAndTheCoinsSurviveARestart) {
    // The configuration has to be made before AppManager::Instance() loads it; SelectByKey then
    // picks "alpha", so the score and coins added next belong to that level.
    MakeConfig();
    AppManager::Instance();
    LevelManager::SelectByKey(Text("inner"), Text("alpha"));
    LevelManager::AddScore(400);
    LevelManager::AddCoins(25);
    ScriptRef<LevelResult> result = LevelManager::Instance()->ComputeResult();
    const uint32_t total = result->Total;
    EXPECT_GE(total, 400u);
    RaiseEvent(HUDController::LevelFinished, true);
    // The planet's best is the computed total, not the raw 400 points; the total may be larger.
    EXPECT_EQ(PlanetTable::GetPlanet(Text("inner"), Text("alpha"))->score->bestScore, int32_t(total));

    // Without this the checks below could read values still held by the managers of the first run.
    ClearManagers();
    ASSERT_TRUE(Restart());
    AppManager::Instance();   // the configuration loaded again
    EXPECT_EQ(SaveStateManager::GetPlanetResult(Text("inner"), Text("alpha")), int32_t(total));
    EXPECT_TRUE(PlanetTable::GetPlanet(Text("inner"), Text("beta"))->IsUnlocked());
    EXPECT_EQ(LevelManager::get_Coins(), 25);
    // The restarted level manager finds the level's record again.
    ASSERT_TRUE(LevelManager::Records);
    EXPECT_TRUE(LevelManager::Records->ContainsKey(LevelManager::MakeKey(Text("inner"), Text("alpha"))));
}

}}  // namespace ::ORVEX_FILE_ID
