/*
 * Brings a level up for testing and drives it from two display events. Start goes through
 * EnsureInitialized to Initialize, which must find a live display before it selects the level,
 * prepares the objectives and subscribes the handlers. From then on a mode button change finishes
 * an objective and a tap on the fire area completes the level. SpawnTestEnemy and FailLevel are
 * not tied to an event here and have to be called.
 */
#include "Managed/Game/LevelTestStarter.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int32_t kObjectiveCount = 3;
constexpr uint32_t kTestScore = 100;
constexpr float kBackgroundGrey = 0.25f;
}  // namespace ORVEX_FILE_ID
}  // namespace

void LevelTestStarter::Start() { EnsureInitialized(); }

void LevelTestStarter::OnDisable() {
    // Without a display no handler was ever added, so there is nothing to remove.
    if (!initialized) return;
    const ScriptRef<LevelTestStarter> self(this);
    HUDController::remove_ModeButtonChanged(BindDelegate<System::Action<bool>>(self, "OnTestObjective"));
    HUDController::remove_FireAreaTapped(BindDelegate<System::Action<>>(self, "OnTestLevelComplete"));
}

// The way in for callers: it can be repeated freely, and tries again if an earlier attempt found
// no display. Calling Initialize directly a second time would add both handlers again.
void LevelTestStarter::EnsureInitialized() {
    if (!initialized) Initialize();
}

void LevelTestStarter::Initialize() {
    ScriptRef<OrvexEngine::GameObject> named = OrvexEngine::GameObject::Find(Name<Names::kLevelTestHudObject>());
    if (IsLive(named)) {
        LogLine("LevelTestStarter: display found by name");
        // A named object without the component leaves hud not live, and the awake display is not
        // tried in its place; initialization then stops below.
        hud = named->GetComponent<HUDController>();
    } else {
        LogLine("LevelTestStarter: no display by name; taking the awake one");
        if (IsLive(HUDController::Instance)) hud = HUDController::Instance;
    }
    initialized = IsLive(hud);
    if (!initialized) return;
    hud->OnLevelStarted();
    const ScriptRef<ScriptString> sector = Name<Names::kLevelTestSector>();
    const ScriptRef<ScriptString> level = Name<Names::kLevelTestLevel>();
    LevelManager::SelectByKey(sector, level);
    // The objectives are set up for the same level key that was just selected, three of them.
    ObjectiveManager::Instance()->InitObjectives(level, ORVEX_FILE_ID::kObjectiveCount);
    const ScriptRef<LevelTestStarter> self(this);
    HUDController::add_ModeButtonChanged(BindDelegate<System::Action<bool>>(self, "OnTestObjective"));
    HUDController::add_FireAreaTapped(BindDelegate<System::Action<>>(self, "OnTestLevelComplete"));
    // The camera is optional; without one the test still runs, only the plain grey background is
    // left out.
    if (IsLive(hud->hudCamera)) {
        hud->hudCamera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
        const float grey = ORVEX_FILE_ID::kBackgroundGrey;
        hud->hudCamera->set_backgroundColor(OrvexEngine::Color(grey, grey, grey, 1.0f));
    }
}

void LevelTestStarter::SpawnTestEnemy() {
    // The test enemy is an enemy on an object of its own; the level manager hears it as killed and
    // as scored, as a real one would be reported.
    if (!IsLive(testEnemy)) {
        // Built once and reused while it lives, so repeated calls report the same enemy again
        // instead of filling the scene with new ones.
        ScriptRef<OrvexEngine::GameObject> object = New<OrvexEngine::GameObject>(Name<Names::kLevelTestEnemyObject>());
        testEnemy = object->AddComponent<EnemyBehavior>();
    }
    ScriptRef<LevelManager> levels = LevelManager::Instance();
    levels->OnEnemyKilled(testEnemy);
    levels->OnEnemyScored(testEnemy);
}

void LevelTestStarter::FailLevel() {
    // Set before the display is tested, so the time scale drops to zero even when there is no
    // retry panel to show.
    OrvexEngine::Time::set_timeScale(0.0f);
    if (IsLive(hud)) hud->ShowRetryPanel();
}

void LevelTestStarter::OnTestLevelComplete() {
    LogLine("LevelTestStarter: level complete");
    // Selects the test level again before scoring, so a different selection made since Initialize
    // does not stay in force when the 100 points are added.
    LevelManager::SelectByKey(Name<Names::kLevelTestSector>(), Name<Names::kLevelTestLevel>());
    LevelManager::AddScore(ORVEX_FILE_ID::kTestScore);
    if (IsLive(hud)) hud->ShowLevelCompleteForTest(true);
}

void LevelTestStarter::OnTestObjective(bool flag) {
    // Called for its effect alone, as the result is dropped; the static list is read only
    // afterwards.
    ObjectiveManager::Instance();
    ScriptRef<ObjectiveManager::Objectives> active = ObjectiveManager::ActiveObjectives;
    if (!active) return;
    LogLine("LevelTestStarter: " + std::to_string(active->get_Count()) + " active objectives");
    for (const ScriptRef<Objective>& objective : *active) {
        // Finishes just the first objective that is not yet complete: with the first of three
        // complete, one event acts on the second and leaves the third. Leaving the loop straight
        // after Finish also means the list is not walked further should finishing change it.
        if (objective->state == Objective::Complete) continue;
        objective->Finish(flag);
        break;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelTestStarter, Game::kGameImage, "", "LevelTestStarter") {
    c.field(ORVEX_FIELD(Public, hud)).field(ORVEX_FIELD(Public, testEnemy)).field(ORVEX_FIELD(Private, initialized))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, EnsureInitialized)).method(ORVEX_METHOD(Public, Initialize))
     .method(ORVEX_METHOD(Public, SpawnTestEnemy)).method(ORVEX_METHOD(Public, FailLevel))
     .method(ORVEX_METHOD(Public, OnTestLevelComplete)).method(ORVEX_METHOD(Public, OnTestObjective), {"flag"});
}
