/*
 * Builds the objects a level-end test works on and drives them frame by frame while game time
 * stands still. SetUp resets the shared game state and pauses the game; a test then calls
 * BuildPanel, which builds the objective list and the tally and joins them to a panel. Objectives,
 * a planet and a result are made by hand, so their numbers are known to the tests. Waiting is
 * measured on real time, and the clips made along the way are kept in one vector until TearDown
 * destroys them.
 */
#include "Tests/Managed/Game/LevelEndScene.h"

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LeaderboardReporter.h"
#include "Managed/Game/LeaderboardSettingsVO.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/Game/UI_Gameplay_ValueLabel.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

// Registered by name so that a delegate can be bound to the method, as with the other recorder
// below.
ORVEX_REGISTER(OrvexTest::MenuRequestRecorder, OrvexTest::kTestScriptsImage, "", "MenuRequestRecorder") {
    c.method(ORVEX_METHOD(Public, Hear), {"context"});
}
ORVEX_REGISTER(OrvexTest::StepRecorder, OrvexTest::kTestScriptsImage, "", "StepRecorder") {
    c.method(ORVEX_METHOD(Public, Record), {"t"});
}

namespace OrvexTest {

using namespace Game;

void MenuRequestRecorder::Hear(VYRN_Gameplay_UIRequest::MenuContext context) { contexts.push_back(context); }
void StepRecorder::Record(float t) { steps.push_back(t); }
using UIToolkit::UILabel;

void LevelEndTest::SetUp() {
    FreshInstallTest::SetUp();
    // Cleared before Instance is asked for, so that objectives left by an earlier test do not
    // carry over.
    ClearObjectiveManager();
    ObjectiveManager::Instance();
    LevelManager::set_Coins(0);
    // As the app's start-up leaves it: a new best may be reported to a signed-in player.
    LeaderboardReporter::Instance()->settings = New<LeaderboardSettingsVO>();
    // With the scale at zero only what runs on real time moves, which is the state the level-end
    // panels are shown in.
    OrvexEngine::Time::set_timeScale(0.0f);
    // Both recordings are static and outlive a test, so each test starts by emptying them.
    MenuRequestRecorder::contexts.clear();
    StepRecorder::steps.clear();
}

// Undoes the static state a test leaves behind, then destroys the clips, and only then lets the
// base fixture tear down.
void LevelEndTest::TearDown() {
    OrvexEngine::Time::set_timeScale(1.0f);
    ClearObjectiveManager();
    PlanetTable::currentPlanet = nullptr;
    LeaderboardReporter::instance = nullptr;
    // Enabling the panel blocks press messages for two real seconds; a test that ends sooner would
    // leave the next one blocked.
    UIToolkit::UIButtonMessage::sendingBlocked = false;
    for (const ScriptRef<OrvexEngine::AnimationClip>& clip : clips) OrvexEngine::Object::DestroyImmediate(clip);
    FreshInstallTest::TearDown();
}

// Makes a clip one second long that changes nothing visible: its curve holds localScale.z at 1
// from time 0 to time 1. Tests can therefore wait for its end without the layout moving.
ScriptRef<OrvexEngine::AnimationClip> LevelEndTest::MakeClip(const char* name) {
    ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
    clip->SetCurve(ScriptString::FromUtf8(""), OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), ScriptString::FromUtf8("localScale.z"),
                   OrvexEngine::AnimationCurve::StraightLine(0, 1, 1, 1));
    clip->set_name(ScriptString::FromUtf8(name));
    // Kept for TearDown to destroy. The order matters too, since BuildTally reads the newest entry
    // back.
    clips.push_back(clip);
    return clip;
}

// Files the objective where the manager looks for it. A drawn one goes to CreatedObjectives as a
// candidate for a free slot, any other to LevelObjectives. For example, "b" made Complete and not
// drawn lands in both LevelObjectives and CompletedObjectives, while a drawn one is never put in
// the completed list.
ScriptRef<Objective> LevelEndTest::MakeObjective(const char* id, int32_t state, bool drawn) {
    ObjectiveManager::InitializeClass();
    ScriptRef<Objective> objective = New<Objective>();
    objective->id = ScriptString::FromUtf8(id);
    objective->description = ScriptString::FromUtf8(std::string("Do ") + id);
    objective->state = state;
    objective->reward = 25;
    objective->skipPrice = 40;
    objective->Selectable = drawn;
    if (drawn) ObjectiveManager::CreatedObjectives->Add(objective);
    else ObjectiveManager::LevelObjectives->Add(objective);
    if (state == Objective::Complete && !drawn) ObjectiveManager::CompletedObjectives->Add(objective);
    return objective;
}

// The sector is fixed, so planet "p3" has its best score stored under "levelScore.sector1_p3". The
// new planet replaces the one selected before.
ScriptRef<PlanetDataVO> LevelEndTest::SelectPlanet(const char* id, const char* name) {
    ScriptRef<PlanetDataVO> planet = New<PlanetDataVO>();
    planet->id = ScriptString::FromUtf8(id);
    planet->sectorId = ScriptString::FromUtf8("sector1");
    planet->name = ScriptString::FromUtf8(name);
    PlanetTable::set_CurrentPlanet(planet);
    return planet;
}

// The figures are set by hand and nothing here computes them, so a change to one means changing
// the others. The margin is 95 - 80 = 15, the lives give 3 * 100 = 300 and the blocks 3 * 50 =
// 150.
ScriptRef<LevelResult> LevelEndTest::MakeResult() {
    ScriptRef<LevelResult> result = New<LevelResult>();
    result->BaseScore = 1000;
    result->WaveTime1 = 95.0f;
    result->WaveTime2 = 80.0f;
    result->TimeMargin = 15.0f;
    result->LivesLeft = 3;
    result->PointsPerLife = 100;
    result->LifePoints = 300;
    result->AllLivesLeft = true;
    result->BlocksTotal = 4;
    result->BlocksStanding = 3;
    result->PointsPerBlock = 50;
    result->BlockPoints = 150;
    result->Total = 1600;
    result->RunningTotals = New<System::List<int32_t>>();
    // Starts at BaseScore and ends at Total: 1000, then + 150, + 300 for the lives and + 150 for
    // the blocks makes 1600.
    for (int32_t total : {1000, 1150, 1450, 1600}) result->RunningTotals->Add(total);
    return result;
}

void LevelEndTest::BuildList() {
    GameObject& prefab = scene.Make("row");
    rowPrefab = Add<UI_Gameplay_ObjectiveElement>(prefab);
    rowPrefab->keyLabel = Add<UILabel>(scene.MakeChild("key", prefab));
    rowPrefab->titleLabel = Add<UILabel>(scene.MakeChild("title", prefab));
    rowPrefab->progressSlider = Add<UIToolkit::UISlider>(scene.MakeChild("progress", prefab));
    rowPrefab->progressLabel = Add<UILabel>(scene.MakeChild("progressText", prefab));
    rowPrefab->valueLabel = Add<UILabel>(scene.MakeChild("value", prefab));
    rowPrefab->costLabel = Add<UILabel>(scene.MakeChild("cost", prefab));
    rowPrefab->costBadge = Add<UILabel>(scene.MakeChild("badge", prefab));
    rowPrefab->pressTarget = Add<UILabel>(scene.MakeChild("button", prefab));
    ScriptRef<OrvexEngine::Animation> animation = rowPrefab->get_gameObject()->AddComponent<OrvexEngine::Animation>();
    rowPrefab->showClip = MakeClip("show");
    rowPrefab->completeClip = MakeClip("complete");
    rowPrefab->hideClip = MakeClip("hide");
    // Each clip is added under its own name, because PlayingOnRealTime asks for it by that name.
    for (const auto& clip : {rowPrefab->showClip, rowPrefab->completeClip, rowPrefab->hideClip}) animation->AddClip(clip, clip->get_name());
    rowPrefab->anim = animation;

    GameObject& listObject = scene.Make("objective list");
    list = Add<UI_Gameplay_ObjectiveList>(listObject);
    list->anchor = Managed(scene.MakeChild("anchor", listObject))->get_transform();
    list->elementPrefab = rowPrefab->get_transform();
    list->rowSpacing = 10.0f;
    allDone = Managed(scene.MakeChild("all done", listObject));
    list->allDoneNotice = allDone;
    allDone->SetActive(false);   // as the list's enable leaves a notice set in the scene
}

void LevelEndTest::BuildTally() {
    GameObject& tallyObject = scene.Make("tally");
    tally = Add<UI_Gameplay_LevelTally>(tallyObject);
    tally->rewardLabel = Add<UILabel>(scene.MakeChild("reward", tallyObject));
    tally->bestLabel = Add<UILabel>(scene.MakeChild("best", tallyObject));
    tally->newBestBadge = Managed(scene.MakeChild("new best", tallyObject));
    const ScriptRef<OrvexEngine::AnimationClip> intro = MakeClip("intro");
    // Expects the line component to be on its object already, then gives it a label and an
    // animation and appends it. The order of calls is the order in tally->lines: elapsed, target,
    // margin, lives, blocks. All five share the one intro clip.
    const auto addLine = [&](const ScriptRef<UI_Gameplay_ValueLabel>& line, GameObject& object) {
        line->label = Add<UILabel>(scene.MakeChild("text", object));
        line->introClip = intro;
        line->get_gameObject()->AddComponent<OrvexEngine::Animation>()->AddClip(intro, intro->get_name());
        tally->lines->Add(line);
    };
    for (const char* name : {"elapsed", "target"}) {
        GameObject& object = scene.MakeChild(name, tallyObject);
        addLine(Add<UI_Gameplay_ValueLabel>(object), object);
    }
    GameObject& margin = scene.MakeChild("margin", tallyObject);
    marginLine = Add<UI_Gameplay_CountUpLabel>(margin);
    addLine(ScriptRef<UI_Gameplay_ValueLabel>(marginLine), margin);
    // The pip counts match MakeResult, with 3 lives left and 4 blocks in total.
    const struct { const char* name; int pips; ScriptRef<UI_Gameplay_TallyLabel>* line; } tallies[] = {
        {"lives", 3, &livesLine}, {"blocks", 4, &blocksLine}};
    for (const auto& t : tallies) {
        GameObject& object = scene.MakeChild(t.name, tallyObject);
        *t.line = Add<UI_Gameplay_TallyLabel>(object);
        addLine(ScriptRef<UI_Gameplay_ValueLabel>(*t.line), object);
        for (int i = 0; i < t.pips; ++i) {
            GameObject& pip = scene.MakeChild("pip", object);
            scene.MakeChild("pip_good", pip);
            scene.MakeChild("pip_frame", pip);
            (*t.line)->pips->Add(Managed(pip));
        }
    }
    tally->stars = New<System::List<ScriptRef<UI_Gameplay_RatingStar>>>();
    for (int i = 0; i < 3; ++i) {
        ScriptRef<UI_Gameplay_RatingStar> star = Add<UI_Gameplay_RatingStar>(scene.MakeChild("star", tallyObject));
        // The first star makes the clip and the other two reuse it as the newest in clips. A
        // MakeClip call added inside this loop would hand them the wrong one.
        star->starClip = i == 0 ? MakeClip("star") : clips.back();
        star->get_gameObject()->AddComponent<OrvexEngine::Animation>()->AddClip(star->starClip, star->starClip->get_name());
        tally->stars->Add(star);
    }
}

// The list and the tally come first because the panel is given references to both.
void LevelEndTest::BuildPanel() {
    BuildList();
    BuildTally();
    GameObject& panelObject = scene.Make("level complete");
    panel = Add<UI_Gameplay_LevelCompletePanel>(panelObject);
    panel->objectiveList = list;
    panel->tally = tally;
    panel->titleLabel = Add<UILabel>(scene.MakeChild("title", panelObject));
    panel->currencyLabel = Add<UILabel>(scene.MakeChild("currency", panelObject));
    panel->currencyBacking = Managed(scene.MakeChild("backing", panelObject));
    finalObject = Managed(scene.MakeChild("final", panelObject));
    // Starts hidden so that a test can tell when the panel turns it on.
    finalObject->SetActive(false);
    panel->finalObject = finalObject;
}

// Null while the slot is free, so callers check the row before using it.
LevelEndTest::Row LevelEndTest::SlotRow(int32_t slot) { return list->slots->Get(slot); }

// Both checks are needed: in a paused game a clip on game time can count as playing while it
// stands at its first frame.
bool LevelEndTest::PlayingOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation,
                                     const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    return AnimationHelper::IsPlayingOnRealTime(animation) && animation->IsPlaying(clip->get_name());
}

bool LevelEndTest::Showing(const Row& row) { return row && PlayingOnRealTime(row->anim, row->showClip); }
bool LevelEndTest::Completing(const Row& row) { return row && PlayingOnRealTime(row->anim, row->completeClip); }

// Gives one entry for each slot, with "-" for a free one, so two rows in three slots read as "a",
// "b", "-".
std::vector<std::string> LevelEndTest::SlotIds(const ScriptRef<UI_Gameplay_ObjectiveList>& list) {
    std::vector<std::string> ids;
    for (int32_t i = 0; i < UI_Gameplay_ObjectiveList::kSlotCount; ++i) {
        const Row row = list->slots->Get(i);
        ids.push_back(row ? ToUtf8(row->objective->id) : "-");
    }
    return ids;
}

void LevelEndTest::RunTallyLines() {
    // A timeout is recorded as a failure but does not stop the test, so the checks after the call
    // still run.
    EXPECT_TRUE(WaitFor([&] { return tally->lineIndex >= tally->lines->get_Count(); }, 15.0f));
}

// Real time, which the zero time scale does not hold back.
float LevelEndTest::Now() { return OrvexEngine::Time::get_realtimeSinceStartup(); }

// Runs whole frames until the time has passed, so it may overshoot by part of a frame. Zero or
// negative seconds run no frame at all.
void LevelEndTest::Wait(float seconds) {
    const float until = Now() + seconds;
    while (Now() < until) scene.RunFrame();
}

}  // namespace OrvexTest
