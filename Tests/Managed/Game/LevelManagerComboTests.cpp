/*
 * Runs the level manager's combo window inside a behaviour scene, where time passes as the tests
 * run frames, and compares the class-wide combo counters with the callbacks a listener recorded.
 * The fixture puts one manager on a scene object with a short window and restores the length
 * afterwards, since the window, the counters and the singleton are static and would carry over
 * into other tests. Kills come in directly or through an enemy's paid death. Taking the listener's
 * lines empties its list, so each comparison covers just what happened since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameUIManager.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/LevelManagerListener.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::LevelManager;
using OrvexTest::LevelManagerListener;
using Lines = std::vector<std::string>;

// A level manager on an object of the scene, its combo window a quarter of a second (15 frames),
// and a listener on its callbacks.
class LevelManagerComboTest : public testing::Test {
protected:
    void SetUp() override {
        scene.RunFrame();
        scene.RunFrame();
        LevelManager::SingletonInstance = nullptr;
        LevelManager::ComboLevel = 0;
        LevelManager::ComboKills = 0;
        LevelManager::ComboWindow = 0.25f;
        behaviour = &scene.Add(scene.Make("levels"), Orvex::Script::ScriptClassOf<LevelManager>::Get());
        manager = ScriptRef<LevelManager>::FromObject(behaviour->GetInstance());
        listener = New<LevelManagerListener>();
        listener->Listen();
        // The list of heard lines is static too: this drops what earlier tests or the set-up left
        // in it.
        LevelManagerListener::Take();
    }
    void TearDown() override {
        // The callback fields are static, so a listener left in them would go on recording during
        // later tests.
        listener->Stop();
        LevelManager::ComboWindow = 5.0f;
        LevelManager::SingletonInstance = nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }

    OrvexTest::BehaviourScene scene;
    MonoBehaviour* behaviour = nullptr;
    ScriptRef<LevelManager> manager;
    ScriptRef<LevelManagerListener> listener;
};

TEST_F(LevelManagerComboTest, EveryKillRestartsTheWindowAndItsEndResetsTheComboOnce) {
    manager->OnEnemyKilled(nullptr);
    Frames(10);
    // This kill comes 10 frames into a window of 15. Without a restart the window would end within
    // the next 10 frames and the level would be back at 0 at the check.
    manager->OnEnemyKilled(nullptr);
    Frames(10);   // 21 frames after the first kill, 11 after the second
    EXPECT_EQ(LevelManager::ComboLevel, 2);
    // The listener folds ticks in a row into one line, so this shows where ticks came and not how
    // many. A kill ticks once itself before it reports its change, which is why a tick stands
    // first.
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ComboTick", "ComboChanged 1 1", "ComboTick", "ComboChanged 2 2", "ComboTick"}));
    // Now 20 frames have passed since the second kill, more than the window's 15, so the end is
    // heard and then the reset to 0.
    Frames(10);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ComboTick", "ComboExpired", "ComboChanged 0 0"}));
    EXPECT_EQ(LevelManager::ComboLevel, 0);
    EXPECT_EQ(LevelManager::ComboKills, 0);
    Frames(20);
    EXPECT_TRUE(LevelManagerListener::Take().empty());
}

TEST_F(LevelManagerComboTest, TheComboStopsAtItsCapWhileKillsCountOn) {
    manager->ComboCap = 2;
    // No frame runs between the kills, so the window can't end among them. Each kill reports a
    // change even when the level stays at the cap: the level goes 1, 2, 2, 2 while the kills go 1,
    // 2, 3, 4.
    for (int i = 0; i < 4; ++i) manager->OnEnemyKilled(nullptr);
    EXPECT_EQ(LevelManager::ComboLevel, 2);
    EXPECT_EQ(LevelManager::ComboKills, 4);
    Lines combos;
    for (const std::string& line : LevelManagerListener::Take())
        if (line != "ComboTick") combos.push_back(line);
    EXPECT_EQ(combos, (Lines{"ComboChanged 1 1", "ComboChanged 2 2", "ComboChanged 2 3", "ComboChanged 2 4"}));
}

// The level settings are data: a cap under the floor must not reach a clamp whose bounds are crossed.
TEST_F(LevelManagerComboTest, ACapUnderTheFloorClampsTheComboAsTheManagedClampDoes) {
    manager->ComboFloor = 2;
    manager->ApplyLevelSettings(0, 5, -1, LevelManager::PointsPerLife, LevelManager::PointsPerBlock, LevelManager::LevelExtraValue);
    manager->OnEnemyKilled(nullptr);
    EXPECT_EQ(LevelManager::ComboLevel, 2);   // 1 is under the floor
    // The floor is tested first and settles the clamp, so the first kill's 1 became 2. This kill
    // makes 3, which passes the floor test but is over the cap of -1, and the cap is the answer
    // although it lies under the floor.
    manager->OnEnemyKilled(nullptr);
    EXPECT_EQ(LevelManager::ComboLevel, -1);  // 3 is over the cap
    EXPECT_EQ(LevelManager::ComboKills, 2);
    manager->ComboFloor = 0;
    manager->ComboCap = 99;
}

TEST_F(LevelManagerComboTest, DisablingTheManagerStopsItsWindow) {
    manager->OnEnemyKilled(nullptr);
    manager->set_enabled(false);
    // Twice the window's length, so an end that was still due would have been heard. The combo
    // itself stays at 1, since disabling stops the window without resetting the level.
    Frames(30);
    for (const std::string& line : LevelManagerListener::Take()) EXPECT_NE(line, "ComboExpired");
    EXPECT_EQ(LevelManager::ComboLevel, 1);
}

// The manager outlives the scene: a level selected again, as a retry does, ends the last level's
// combo window with its combo, and no tick or end of it reaches the new level.
TEST_F(LevelManagerComboTest, SelectingALevelEndsTheComboWindowOfTheLevelBefore) {
    const ScriptRef<ScriptString> sector = ScriptString::FromUtf8("comboSector");
    const ScriptRef<ScriptString> planet = ScriptString::FromUtf8("comboPlanet");
    LevelManager::RegisterRecord(sector, planet, New<Game::LevelScoreRecord>());
    ASSERT_EQ(LevelManager::Instance().Get(), manager.Get());   // as the level's settings take it
    manager->OnEnemyKilled(nullptr);
    // Five of the 15 frames are used, so the window is still open when the level is selected.
    Frames(5);
    LevelManagerListener::Take();
    LevelManager::SelectByKey(sector, planet);
    EXPECT_EQ(LevelManager::ComboLevel, 0);
    // Selecting also reports the score and the coins. The search from position 0 keeps just the
    // lines that begin with Combo.
    Lines combos;
    for (const std::string& line : LevelManagerListener::Take())
        if (line.rfind("Combo", 0) == 0) combos.push_back(line);
    EXPECT_EQ(combos, (Lines{"ComboChanged 0 0"}));
    // More than the 10 frames the old window had left, so a surviving one would tick or expire
    // here.
    Frames(20);
    EXPECT_TRUE(LevelManagerListener::Take().empty());
    LevelManager::Records->Remove(LevelManager::MakeKey(sector, planet));
    LevelManager::CurrentRecord = nullptr;
}

TEST_F(LevelManagerComboTest, TheLevelCompletedEventRaisesTheScoreToTheResultWhileEnabled) {
    LevelManager::CurrentRecord = New<Game::LevelScoreRecord>();
    manager->LastResult = New<Game::LevelResult>();
    manager->LastResult->Total = 500;
    Game::GameUIManager::RaiseLevelCompleted(true);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 500u);
    // A disabled manager no longer answers the event: the total of 900 leaves the score at 500 and
    // raises no second change.
    manager->set_enabled(false);
    manager->LastResult->Total = 900;
    Game::GameUIManager::RaiseLevelCompleted(true);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 500u);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ScoreChanged 500"}));
    LevelManager::CurrentRecord = nullptr;
}

TEST_F(LevelManagerComboTest, APaidEnemyDeathCountsTheKillAndScoresItsRewardWhileEnabled) {
    LevelManager::CurrentRecord = New<Game::LevelScoreRecord>();
    ScriptRef<Game::EnemyBehavior> enemy = New<Game::EnemyBehavior>();
    enemy->reward = 150;
    enemy->awardOnRemove = true;
    // The whole path runs inside this call, with no frame needed: the kill is counted and reported
    // first, then the reward is scored.
    enemy->PayDeath();
    EXPECT_EQ(LevelManager::ComboKills, 1);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 150u);
    EXPECT_EQ(LevelManagerListener::Take(), (Lines{"ComboTick", "ComboChanged 1 1", "ScoreChanged 150"}));
    manager->set_enabled(false);
    enemy->PayDeath();
    EXPECT_EQ(LevelManager::ComboKills, 1);
    EXPECT_EQ(LevelManager::CurrentRecord->score, 150u);
    LevelManager::CurrentRecord = nullptr;
}

TEST_F(LevelManagerComboTest, TheInstanceIsTheSceneManagerElseANewNamedOne) {
    EXPECT_EQ(LevelManager::Instance().Get(), manager.Get());
    EXPECT_EQ(LevelManager::Instance().Get(), manager.Get());
    DestroyObjectHighLevel(behaviour);
    ScriptRef<LevelManager> made = LevelManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_NE(made.Get(), manager.Get());
    EXPECT_EQ(ToUtf8(made->get_gameObject()->get_name()), "LevelManager");
    EXPECT_EQ(LevelManager::Instance().Get(), made.Get());
    // The made manager sits on an object the fixture doesn't know of, so the test removes it
    // itself.
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(made->get_gameObject()));
}

}}  // namespace ::ORVEX_FILE_ID
