#include "Managed/Game/HUDController.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BattleController.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/CurrencyNotice.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/LevelSceneDirectory.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/TutorialState.h"
#include "Managed/Game/TutorialStep.h"
#include "Managed/Game/HintRecord.h"
#include "Managed/Game/HintSource.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_ItemSelector.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"
#include "Managed/Game/UI_Gameplay_StepSlotBar.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/TouchGestures.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>
#include <limits>
#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

constexpr float kFailureDelay = 1.5f;
// A view ray whose depth component is below this runs along the ground and meets it nowhere.
constexpr float kParallelLimit = 1e-6f;
constexpr int32_t kFailureTrack = 4;
constexpr float kFailureTrackStep = 0.1f;
constexpr int32_t kObjectiveCount = 3;
constexpr int32_t kTestEntryValue = 12345;
constexpr char kTestEntryFirst[] = "hudTestSector";
constexpr char kTestEntrySecond[] = "hudTestLevel";
constexpr char kSpareSceneMissing[] = "HUD: the game constants name no third scene";

// A built panel's script; none when the panel was left out or its prefab carries another script.
template <class T> ScriptRef<T> ScriptOf(const HUDController::GameObjectRef& object) {
    return IsLive(object) ? object->GetComponent<T>() : nullptr;
}

void SetObjectActive(const ScriptRef<OrvexEngine::Component>& component, bool active) {
    if (IsLive(component)) component->get_gameObject()->SetActive(active);
}

template <class D> void Toggle(bool subscribe, void (*add)(const ScriptRef<D>&), void (*remove)(const ScriptRef<D>&),
                               const ScriptRef<HUDController>& self, const char* method) {
    (subscribe ? add : remove)(BindDelegate<D>(self, method));
}

// The loading scene closes over the battle it brought in, whose display already takes fingers:
// a touch on the closing loading screen is none of the battle's.
bool LoadingScreenOver() {
    return LoadingScreen::IsLoading && IsLive(OrvexEngine::Object::FindObjectOfType<LoadingScreen>());
}

}  // namespace ORVEX_FILE_ID
}  // namespace

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Plugins::TouchGestures;
using GameObjectRef = HUDController::GameObjectRef;

void HUDController::ctor() {
    selectedIndex = -1;
    menuContext = MenuContext::Playing;
    hintDelay = 0.75f;
    fireFinger = -1;
    turnFinger = -1;
    heldTurnFingers = New<System::List<int32_t>>();
    heldTurnSides = New<System::List<int32_t>>();
    heldFireFingers = New<System::List<int32_t>>();
    dragFinger = -1;
    deafSince = std::numeric_limits<float>::infinity();
    deafUntil = -std::numeric_limits<float>::infinity();
    deafTouchStarts = New<System::List<float>>();
    rayLength = 8448;
    openPopups = New<System::Dictionary<Str, GameObjectRef>>();
}

void HUDController::Awake() {
    battleController = BattleController::instance;
    Instance = this;
    TutorialState::forwardTouches = false;
    TutorialState::forwardCount = 0;
}

// ---- building and wiring -------------------------------------------------------------------------

void HUDController::BuildPanels() {
    struct Built { const char* resource; GameObjectRef object; };
    Built built[] = {{Names::kHudNoticeResource, {}}, {Names::kHudPausePanelResource, {}},
                     {Names::kHudLevelCompleteResource, {}}, {Names::kHudRetryPanelResource, {}},
                     {Names::kHudPauseDetailResource, {}}, {Names::kHudHintPopupResource, {}}};
    for (Built& panel : built) {
        const Str path = System::String::Concat(DeviceProfile::ResourceSuffix(), Name<Names::kLayoutPathSeparator>(),
                                                ScriptString::FromUtf8(panel.resource));
        ScriptRef<OrvexEngine::GameObject> prefab = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(path));
        if (!IsLive(prefab)) {
            // Handing none to add-child would make an empty panel: the panel is left out.
            LogErrorLine("HUD: no panel prefab at " + ToUtf8(path));
            continue;
        }
        panel.object = UIToolkit::UITools::AddChild(hudRoot, prefab);
        panelsBuilt = true;
    }
    using ORVEX_FILE_ID::ScriptOf;
    noticeWidget = ScriptOf<OrvexEngine::MonoBehaviour>(built[0].object);
    pausePanel = ScriptOf<UI_Gameplay_PauseMenu>(built[1].object);
    levelCompletePanel = ScriptOf<UI_Gameplay_LevelCompletePanel>(built[2].object);
    retryPanel = built[3].object;
    pauseDetail = ScriptOf<UI_Gameplay_TwoChoicePrompt>(built[4].object);
    hintPopup = ScriptOf<UI_Gameplay_HintPopup>(built[5].object);

    const ScriptRef<HUDController> self(this);
    if (IsLive(pausePanel)) {
        pausePanel->hud = self;
        pausePanel->prompt = pauseDetail;
    }
    if (IsLive(levelCompletePanel)) {
        levelCompletePanel->add_QuitRequested(BindDelegate<System::Action<>>(self, "OnQuitPressed"));
        levelCompletePanel->add_RetryRequested(BindDelegate<System::Action<>>(self, "OnRetryPressed"));
    }
    const ScriptRef<UI_Gameplay_ButtonRelay> relay = ORVEX_FILE_ID::ScriptOf<UI_Gameplay_ButtonRelay>(retryPanel);
    if (IsLive(relay)) relay->add_firstPressed(BindDelegate<System::Action<>>(self, "RetryFailedLevel"));
}

void HUDController::OnEnable() { SubscribeAll(); }

// A battle left for the background comes back paused, under the pause menu. While the loading
// scene still closes over it, the battle has not begun for the player, and the closing waits on
// game time, which a pause would stop with the loading scene over the menu. A won level's panel
// opens without leaving play, and a pause menu would open over it, in its place.
void HUDController::OnApplicationPause(bool paused) {
    if (!paused || menuContext != MenuContext::Playing || LoadingScreen::IsLoading) return;
    if (LevelCompleteShowing()) return;
    SetMenuContext(MenuContext::Paused);
}

void HUDController::OnDisable() { UnsubscribeAll(); }

// Switched off, the display let its battle controller go: back on, it takes the scene's again, or
// its turn buttons turned nothing. Its panels it keeps: built again, a pause menu or won panel
// showing as it went off stayed up over play, while the display held hidden copies, so Resume and
// every hiding reached the copies, and fingers reached the battle through the won panel. A display
// that found none of its panels' prefabs looks for them again.
void HUDController::SubscribeAll() {
    if (!IsLive(battleController)) battleController = BattleController::instance;
    if (!panelsBuilt) BuildPanels();
    WireSources(true);
}

// Switched off, the display hears no finger lift: a weapon fired on and the vehicle turned on with
// no finger down. The fire and the turn stop while the battle controller is still known; the
// weapon's taken targets are not fired at, as the scene's unloading switches the display off too.
void HUDController::UnsubscribeAll() {
    StopBattleFingers();
    WireSources(false);
    StopAllCoroutines();
}

void HUDController::WireSources(bool subscribe) {
    const ScriptRef<HUDController> self(this);
    using ORVEX_FILE_ID::Toggle;
    Toggle(subscribe, &ProgressManager::add_NoticeRaised, &ProgressManager::remove_NoticeRaised, self, "OnProgressNotice");
    // Enabled again under a panel or a hint, the display takes no finger until play resumes.
    if (subscribe && TakesFingers()) SubscribeGestures();
    else UnsubscribeGestures();
    Toggle(subscribe, &BattleController::add_TurnCancelled, &BattleController::remove_TurnCancelled, self, "StopTurning");
    Toggle(subscribe, &BattleController::add_TurnInterrupted, &BattleController::remove_TurnInterrupted, self, "StopTurning");
    Toggle(subscribe, &GameFlowController::add_LevelReady, &GameFlowController::remove_LevelReady, self, "OnLevelStarted");
    Toggle(subscribe, &GameFlowController::add_OutcomeShown, &GameFlowController::remove_OutcomeShown, self, "OnLevelWon");
    Toggle(subscribe, &GameFlowController::add_LevelWon, &GameFlowController::remove_LevelWon, self, "OnLevelEnded");
    Toggle(subscribe, &GameFlowController::add_LevelFailed, &GameFlowController::remove_LevelFailed, self, "StartFailureSequence");
    Toggle(subscribe, &VYRN_Gameplay_UIRequest::add_MenuRequested, &VYRN_Gameplay_UIRequest::remove_MenuRequested, self,
           "OnMenuRequested");
    if (!subscribe) battleController = nullptr;
    Toggle(subscribe, &BuildingManager::add_BlocksRecounted, &BuildingManager::remove_BlocksRecounted, self, "OnBuildingCount");
    Toggle(subscribe, &UI_Gameplay_ResultsScreen::add_ResultsFinished, &UI_Gameplay_ResultsScreen::remove_ResultsFinished, self,
           "OnResultsFinished");
    Toggle(subscribe, &TutorialStep::add_PopupFactory, &TutorialStep::remove_PopupFactory, self, "OpenTutorialPopup");
    Toggle(subscribe, &TutorialStep::add_PopupHidden, &TutorialStep::remove_PopupHidden, self, "CloseTutorialPopup");
    Toggle(subscribe, &HintSource::add_ShowHint, &HintSource::remove_ShowHint, self, "OnHintRequested");
}

// The notice goes by itself after as long as the store's does, on real time, since a refused buy
// in the pause menu shows it while the game stands still; a later notice shows for its full time.
// The widget carries the wait, so that a tap that puts the card away ends it.
void HUDController::OnProgressNotice() {
    if (!IsLive(noticeWidget)) return;
    CurrencyNotice::ShowText(noticeWidget->get_gameObject());
    noticeWidget->StopAllCoroutines();
    const ScriptRef<System::Action<>> hide = BindDelegate<System::Action<>>(ScriptRef<HUDController>(this), "HideNotice");
    noticeWidget->StartCoroutine(
        ScriptRef<System::Collections::IEnumerator>(RealTimeWait::CallAfter(CurrencyNotice::kShownSeconds, hide).TakeObject()));
}

void HUDController::HideNotice() { ORVEX_FILE_ID::SetObjectActive(noticeWidget, false); }

void HUDController::StartFailureSequence() { StartCoroutine(Name<Names::kHudFailureCoroutine>()); }

void HUDController::OnBuildingCount(int32_t count) {
    if (IsLive(stepSlotBar)) stepSlotBar->Build(count);
}

// ---- level flow ----------------------------------------------------------------------------------

void HUDController::OnLevelStarted() {
    LogLine("HUD: level started");
    sceneChanger = get_gameObject()->GetComponent<SceneChanger>();
    levelResultShown = false;
    levelWinReported = false;
    ORVEX_FILE_ID::SetObjectActive(pausePanel, false);
    if (IsLive(itemSelector)) itemSelector->Setup();
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, false);
    if (IsLive(retryPanel)) retryPanel->SetActive(false);
    if (TakesFingers()) SubscribeGestures();
    PlayOwnClip(introClip);
}

void HUDController::PlayOwnClip(const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (!IsLive(animation) || !IsLive(clip)) return;
    const Str name = clip->get_name();
    if (IsLive(animation->get_Item(name))) animation->Play(name);
}

void HUDController::SetMenuContext(MenuContext next) {
    if (next == menuContext) return;
    const MenuContext previous = menuContext;
    switch (next) {
    // An open hint holds the game too: its close resumes play.
    case MenuContext::Playing:
        if (!hintOpen) RaiseEvent(GameResumed);
        break;
    case MenuContext::Restart: RaiseEvent(LevelRestarting); RestartLevel(); break;
    case MenuContext::QuitToMap: QuitToMap(); break;
    default: RaiseEvent(GamePaused); break;
    }
    ApplyMenuContext(next, previous);
    menuContext = next;
}

// The results screen asks for play when its tally ends, and its clips run on real time, so that
// may be behind a pause the player opened meanwhile (or the return from the background opened):
// only the pause menu's Resume ends that pause. A failed level is left only by its panel's retry
// and map: the display's pause button, which the panel leaves uncovered, would hide the panel
// under the pause menu, whose Resume played the lost battle on without lives.
void HUDController::OnMenuRequested(MenuContext next) {
    if (next == MenuContext::Playing && menuContext == MenuContext::Paused) {
        LogLine("HUD: the pause holds until Resume");
        return;
    }
    if (menuContext == MenuContext::LevelFailed && next != MenuContext::Restart && next != MenuContext::QuitToMap) {
        LogLine("HUD: the failed level is left by its retry or map only");
        return;
    }
    SetMenuContext(next);
}

void HUDController::ApplyMenuContext(MenuContext next, MenuContext previous) {
    switch (next) {
    case MenuContext::Paused: SetPausePanelVisible(true); break;
    case MenuContext::LevelComplete: SetLevelCompletePanelVisible(true); break;
    case MenuContext::LevelFailed: ShowRetryPanel(); break;
    default: break;
    }
    switch (previous) {
    case MenuContext::Paused: SetPausePanelVisible(false); break;
    case MenuContext::LevelComplete: SetLevelCompletePanelVisible(false); break;
    case MenuContext::LevelFailed: HideRetryPanel(); break;
    default: break;
    }
    menuContext = next;
    // Decided once the panels have changed: play under a won level's panel takes no finger.
    if (TakesFingers()) SubscribeGestures();
    else UnsubscribeGestures();
}

void HUDController::ResumeFromPause() { SetMenuContext(MenuContext::Playing); }

void HUDController::OnRetryPressed() {
    RaiseLevelFinished(levelCompleted);
    SetMenuContext(MenuContext::Restart);
}

void HUDController::OnQuitPressed() {
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, false);
    levelCompleted = true;
    RaiseLevelFinished(true);
    LoadScene(GameConstants::get_SectorMapScene());
}

void HUDController::QuitToMap() { LoadScene(GameConstants::get_SectorMapScene()); }

void HUDController::LoadScene(const Str& scene) {
    if (!IsLive(sceneChanger)) {
        LogErrorLine("HUD: no scene changer to leave for " + ToUtf8(scene));
        return;
    }
    LogLine("HUD: leaving for " + ToUtf8(scene));
    ChangeScene(scene);
}

// A second scene loaded while the first comes in would run both: the level leaves for the first
// scene asked while its carrier is on its way.
void HUDController::ChangeScene(const Str& scene) {
    if (IsLive(OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>())) {
        LogWarningLine("HUD: already leaving the level; " + ToUtf8(scene) + " is not loaded");
        return;
    }
    sceneChanger->targetScene = scene;
    sceneChanger->LoadTargetScene();
}

void HUDController::RestartLevel() {
    ScriptRef<ObjectiveManager> objectives = ObjectiveManager::Instance();
    objectives->ResetLevel();
    ScriptRef<PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    if (planet) objectives->InitObjectives(planet->id, ORVEX_FILE_ID::kObjectiveCount);
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, false);
    if (!IsLive(sceneChanger)) return;
    const Str scene = LevelSceneDirectory::Instance()->GetLevelSceneName();
    LogLine("HUD: restarting " + ToUtf8(scene));
    ChangeScene(scene);
}

// Leaving the failed context reports the failure, as the map button's request does.
void HUDController::RetryFailedLevel() { SetMenuContext(MenuContext::Restart); }

void HUDController::GoToSecondaryScene() {
    if (!IsLive(sceneChanger)) return;
    ScriptRef<GameConstants::SceneTable> scenes = GameConstants::get_SceneNames();
    if (!scenes || scenes->GetLength() < 3) {
        LogErrorLine(ORVEX_FILE_ID::kSpareSceneMissing);
        return;
    }
    LoadScene(scenes->Get(2));
}

Enumerator HUDController::FailureSequence() {
    levelCompleted = false;
    auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kFailureDelay);
    co_yield wait;
    SetMenuContext(MenuContext::LevelFailed);
    SoundManager::PlayMusic(ORVEX_FILE_ID::kFailureTrack, ORVEX_FILE_ID::kFailureTrackStep);
}

// ---- panels --------------------------------------------------------------------------------------

void HUDController::ShowRetryPanel() {
    LogLine("HUD: level failed");
    if (IsLive(retryPanel)) retryPanel->SetActive(true);
    RaiseEvent(GamePaused);
    ObjectiveManager::Instance()->ResetLevel();
}

void HUDController::HideRetryPanel() {
    if (IsLive(retryPanel)) retryPanel->SetActive(false);
    RaiseLevelFinished(levelCompleted);
}

void HUDController::SetPausePanelVisible(bool show) {
    LogLine(show ? "HUD: pause menu shown" : "HUD: pause menu hidden");
    if (!IsLive(pausePanel)) return;
    ORVEX_FILE_ID::SetObjectActive(pausePanel, show);
    if (show) pausePanel->Refresh();
}

void HUDController::SetLevelCompletePanelVisible(bool show) {
    if (!IsLive(levelCompletePanel)) return;
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, show);
    if (!show) return;
    ReleaseBattleFingers();
    // The level's won notice and its end notice both open the panel: the result is computed and
    // reported once a level.
    if (!levelResultShown) {
        levelResultShown = true;
        // The tally's best and the planet's result reach the disk in one write: a kill between the
        // two kept the best without the result, and the win played again saved its own lower
        // score as the planet's best beside it.
        PrefsStore::Batch result;
        levelCompletePanel->ShowResult(LevelManager::Instance()->ComputeResult());
        levelCompletePanel->StartSummary();
        ReportWin();
    }
    PlayOwnClip(outroClip);
}

void HUDController::ShowLevelCompleteForTest(bool show) {
    HideInLevelWidget();
    LevelManager::Instance();
    LevelManager::SetRecordBest(Name<ORVEX_FILE_ID::kTestEntryFirst>(), Name<ORVEX_FILE_ID::kTestEntrySecond>(),
                                ORVEX_FILE_ID::kTestEntryValue);
    if (!IsLive(levelCompletePanel)) return;
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, show);
    if (!show) return;
    levelCompletePanel->ShowResult(LevelManager::Instance()->LastResult);
    levelCompletePanel->StartSummary();
    PlayOwnClip(outroClip);
}

void HUDController::HideInLevelWidget() {
    if (!IsLive(inLevelWidget)) return;
    inLevelWidget->StopAnimation();
    ORVEX_FILE_ID::SetObjectActive(inLevelWidget, false);
}

void HUDController::OnLevelWon(bool value) {
    advanceOnResults = value;
    // A pause asked for on the tick the level is won would stay open under the level-complete panel,
    // its buttons under the panel's: the won level's panel opens over play, as it always does.
    if (value && menuContext == MenuContext::Paused) SetMenuContext(MenuContext::Playing);
    // A wave's outcome, with waves still to come, is no won level: the level-complete panel and
    // its report to the application manager, which saves the planet's result, wait for the last,
    // and so does the objective toast's leaving, as the next waves' objectives show theirs.
    if (value) {
        HideInLevelWidget();
        SetLevelCompletePanelVisible(true);
    }
    ShowResultsScreen();
}

// Each outcome notice runs the level's results screen on the level's result so far; its end tells
// the display, which then goes on by `advanceOnResults`.
void HUDController::ShowResultsScreen() {
    const ScriptRef<UI_Gameplay_ResultsScreen> screen = OrvexEngine::Object::FindObjectOfType<UI_Gameplay_ResultsScreen>();
    if (!IsLive(screen)) {
        LogWarningLine("HUD: no results screen to show");
        return;
    }
    const ScriptRef<LevelResult> result = levelResultShown ? LevelManager::Instance()->LastResult : LevelManager::Instance()->ComputeResult();
    screen->SetShown(true);
    screen->Show(result);
}

void HUDController::OnLevelEnded() {
    HideInLevelWidget();
    SetLevelCompletePanelVisible(true);
}

void HUDController::OnResultsFinished() {
    LogLine("HUD: results finished");
    if (!advanceOnResults) {
        if (ResultsClosed) {
            LogLine("HUD: results closed");
            RaiseEvent(ResultsClosed);
        }
        return;
    }
    LogLine("HUD: level complete after the results");
    CompleteLevelAfterResults();
}

void HUDController::CompleteLevelAfterResults() {
    ReportWin();
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, true);
    if (LevelCompleteShowing()) ReleaseBattleFingers();
    RaiseEvent(LevelCompleteShown);
}

// The opened won panel, the results' end and the level-complete panel's buttons each report the
// won level; the application manager records it once, as a second record would log a second win,
// save the result again and mark the planets it just unlocked as already seen.
// Once reported, the level counts as completed: a retry or a leave from its panel ends it as won,
// not as the failure the flag's default would report.
void HUDController::ReportWin() {
    levelCompleted = true;
    if (TakeWinReport()) AppManager::Instance()->OnLevelFinished(true);
}

bool HUDController::TakeWinReport() {
    if (levelWinReported) return false;
    levelWinReported = true;
    return true;
}

void HUDController::RaiseLevelFinished(bool completed) {
    if (!completed || TakeWinReport()) RaiseEvent(LevelFinished, completed);
}

// ---- pop-ups and hints ---------------------------------------------------------------------------

ScriptRef<UI_TutorialPopup> HUDController::OpenTutorialPopup(const Str& key, const ScriptRef<OrvexEngine::Transform>& prefab) {
    if (!key || openPopups->ContainsKey(key)) return nullptr;
    if (!IsLive(prefab)) {
        LogErrorLine("HUD: no pop-up prefab for " + ToUtf8(key));
        return nullptr;
    }
    ScriptRef<OrvexEngine::GameObject> popup = UIToolkit::UITools::AddChild(hudRoot, prefab->get_gameObject());
    openPopups->set_Item(key, popup);
    return popup->GetComponent<UI_TutorialPopup>();
}

void HUDController::CloseTutorialPopup(const Str& key) {
    LogLine("HUD: closing pop-up " + ToUtf8(key));
    if (key && openPopups->Remove(key)) return;
    LogWarningLine("HUD: no open pop-up " + ToUtf8(key));
}

void HUDController::OnHintRequested(int32_t index, const ScriptRef<HintRecord>& data) {
    LogLine("HUD: hint " + std::to_string(index) + " requested");
    pendingHintIndex = index;
    pendingHintData = data;
    Invoke(Name<Names::kHudShowHintMethod>(), hintDelay);
}

void HUDController::ShowPendingHint() {
    if (pendingHintData && IsLive(hintPopup)) {
        hintPopup->Fill(pendingHintIndex, pendingHintData);
        ORVEX_FILE_ID::SetObjectActive(hintPopup, true);
        hintPopup->PlayOpen();
        UI_Gameplay_HintPopup::add_HintClosed(BindDelegate<System::Action<>>(this, "OnHintClosed"));
        hintOpen = true;
        RaiseEvent(GamePaused);
        SoundManager::Instance()->ResumeAudio(false, true);
        UnsubscribeGestures();
    }
    pendingHintData = nullptr;
}

void HUDController::OnHintClosed() {
    UI_Gameplay_HintPopup::remove_HintClosed(BindDelegate<System::Action<>>(this, "OnHintClosed"));
    ORVEX_FILE_ID::SetObjectActive(hintPopup, false);
    hintOpen = false;
    // A hint closed under the pause menu (or any other held context) leaves the game held.
    if (menuContext == MenuContext::Playing) RaiseEvent(GameResumed);
    // Only play takes the fingers back; a hint closed over a paused context leaves them off.
    if (TakesFingers()) SubscribeGestures();
}

// ---- accessors and scene-bound helpers -----------------------------------------------------------

int32_t HUDController::GetSelectedIndex() { return selectedIndex; }

void HUDController::SetSelectedIndex(int32_t value) {
    LogLine("HUD: selected index " + std::to_string(value));
    selectedIndex = value;
}

void HUDController::SetAdvanceOnResults(bool value) { advanceOnResults = value; }

void HUDController::SetTurningFlag(int32_t side) {
    if (side == 0) turningLeft = 1;
    else if (side == 1) turningRight = 1;
}

void HUDController::TintGreen(const ScriptRef<UIToolkit::UIWidget>& widget) {
    if (IsLive(widget)) widget->set_color(OrvexEngine::Color::get_green());
}

void HUDController::TintRed(const ScriptRef<UIToolkit::UIWidget>& widget) {
    if (!IsLive(widget)) return;
    LogLine("HUD: red tint on " + ToUtf8(widget->get_name()));
    widget->set_color(OrvexEngine::Color::get_red());
}

bool HUDController::EmitOnTarget(Vector2 position, const GameObjectRef& target) {
    GameObjectRef hit = PickObject(position);
    if (!IsLive(hit) || hit != target) return false;
    EmitParticles(hit);
    return true;
}

void HUDController::EmitParticles(const GameObjectRef& target) {
    if (!IsLive(target)) return;
    ScriptRef<OrvexEngine::ParticleEmitter> emitter = target->GetComponent<OrvexEngine::ParticleEmitter>();
    if (IsLive(emitter)) emitter->Emit();
}

bool HUDController::HitsAnything(Vector2 position) {
    ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    if (!IsLive(camera)) return false;
    OrvexEngine::RaycastHit hit{};
    const OrvexEngine::Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    return OrvexEngine::Physics::Raycast(ray, hit, static_cast<float>(rayLength), OrvexEngine::Physics::kDefaultRaycastLayers);
}

Vector3 HUDController::ScreenToGroundPlane(Vector2 position) {
    Vector3 point{};
    if (!ScreenToGroundPlane(hudCamera, position, point)) LogWarningLine("HUD: the view ray never meets the ground");
    return point;
}

bool HUDController::ScreenToGroundPlane(const ScriptRef<OrvexEngine::Camera>& camera, Vector2 position, Vector3& point) {
    if (!IsLive(camera)) return false;
    const OrvexEngine::Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    const Vector3 origin = ray.get_origin();
    const Vector3 direction = ray.get_direction();
    if (std::fabs(direction.z) < ORVEX_FILE_ID::kParallelLimit) return false;
    point = ray.GetPoint(-origin.z / direction.z);
    return true;
}

void HUDController::SetPanelsActive(bool active) {
    ORVEX_FILE_ID::SetObjectActive(pausePanel, active);
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, active);
    if (IsLive(retryPanel)) retryPanel->SetActive(active);
}

void HUDController::SetPanelPairActive(bool complete, bool pause) {
    ORVEX_FILE_ID::SetObjectActive(levelCompletePanel, complete);
    ORVEX_FILE_ID::SetObjectActive(pausePanel, pause);
}

void HUDController::Unsupported() { RaiseSystemException("Exception", "The operation is not supported."); }

// ---- touch routing -------------------------------------------------------------------------------

bool HUDController::LevelCompleteShowing() {
    return IsLive(levelCompletePanel) && levelCompletePanel->get_gameObject()->get_activeSelf();
}

// A won level's panel opens over play, and the display's ray finds the fire area and the turn
// buttons through its face and its buttons: a tap on Continue aimed the vehicle's mount, a tap
// beside it fired, a finger on a side drove the vehicle behind it. While the panel is up the battle
// takes no finger, and one held on the fire area or a turn button is let go as the panel opens.
// A display switched off takes none either, though the pause menu's Resume or the hint's close,
// which it still hears, hands play back.
bool HUDController::TakesFingers() {
    return menuContext == MenuContext::Playing && !hintOpen && !LevelCompleteShowing() && get_enabled() &&
           get_gameObject()->get_activeInHierarchy();
}

void HUDController::ReleaseBattleFingers() {
    const bool fired = fireFinger != -1;
    StopBattleFingers();
    if (fired) ReleaseWeaponTargets();
}

void HUDController::StopBattleFingers() {
    UnsubscribeGestures();
    heldFireFingers->Clear();
    if (fireFinger != -1) StopFire();
    if (turningLeft != 0 || turningRight != 0) {
        turningLeft = turningRight = 0;
        StopTurning();
    }
    turnFinger = -1;
    heldTurnFingers->Clear();
    heldTurnSides->Clear();
    EndDrag();
}

// A finger put down on the fire area while another fires takes the fire; the one it took it from
// gets it back when it lets go, while still on the fire area: a tap beside a thumb holding fire
// stopped the weapon as it lifted. Every finger waiting so is kept, so that the fire ends only with
// the last of them.
void HUDController::TakeFire(int32_t finger) {
    heldFireFingers->Remove(finger);
    if (fireFinger != -1 && fireFinger != finger) heldFireFingers->Add(fireFinger);
    fireFinger = finger;
}

void HUDController::ReleaseFireFinger() {
    const int32_t waiting = heldFireFingers->get_Count();
    if (waiting == 0) {
        LetGoFireFinger();
        return;
    }
    fireFinger = heldFireFingers->get_Item(waiting - 1);
    heldFireFingers->RemoveAt(waiting - 1);
}

void HUDController::LetGoFireFinger() {
    StopFire();
    ReleaseWeaponTargets();
}

void HUDController::StopFire() {
    fireFinger = -1;
    RaiseEvent(FireAreaUp);
}

// A finger lifted while the battle heard no finger (under the pause menu) lifted for nobody: the
// weapon it held fired on after Resume with no finger down, and the turn button it held stayed
// taken. It is let go as the battle hears the fingers again; a finger still down keeps its hold.
void HUDController::LetGoLiftedFingers() {
    for (int32_t i = heldFireFingers->get_Count() - 1; i >= 0; --i)
        if (!SameTouchStillDown(heldFireFingers->get_Item(i))) heldFireFingers->RemoveAt(i);
    if (fireFinger != -1 && !SameTouchStillDown(fireFinger)) ReleaseFireFinger();
    for (int32_t i = heldTurnFingers->get_Count() - 1; i >= 0; --i)
        if (!SameTouchStillDown(heldTurnFingers->get_Item(i))) ForgetHeldTurn(i);
    if (turnFinger != -1 && !SameTouchStillDown(turnFinger)) ReleaseTurnFinger(turnFinger);
    // Its drag ended too: the next drag onto what it was on is a drag onto it.
    if (dragFinger != -1 && !SameTouchStillDown(dragFinger)) EndDrag();
}

void HUDController::KeepTouchStarts() {
    deafTouchStarts->Clear();
    const ScriptRef<TouchGestures> gestures = TouchGestures::get_Instance();
    if (!IsLive(gestures)) return;
    for (int32_t i = 0; i < gestures->get_FingerCount(); ++i) {
        const ScriptRef<Plugins::Finger> touch = TouchGestures::GetFinger(i);
        deafTouchStarts->Add(touch && touch->get_isDown() ? touch->get_startTime() : std::numeric_limits<float>::quiet_NaN());
    }
}

// A finger lifted while the display heard no finger and put down again is down on a touch of its
// own: the fire or the turn its first touch held ran on after Resume, wherever the new one rested.
bool HUDController::SameTouchStillDown(int32_t finger) {
    if (!FingerStillDown(finger)) return false;
    if (!IsLive(TouchGestures::get_Instance()) || finger < 0 || finger >= deafTouchStarts->get_Count()) return true;
    const ScriptRef<Plugins::Finger> touch = TouchGestures::GetFinger(finger);
    return !touch || touch->get_startTime() == deafTouchStarts->get_Item(finger);
}

// Without the gesture library's fingers nothing says the finger went: it counts as down.
bool HUDController::FingerStillDown(int32_t finger) {
    if (!IsLive(TouchGestures::get_Instance())) return true;
    const ScriptRef<Plugins::IFingerList> down = TouchGestures::get_Touches();
    if (!down) return true;
    for (int32_t i = 0; i < down->get_Count(); ++i)
        if (down->get_Item(i)->get_index() == finger) return true;
    return false;
}

// A tap is told once its time for a second tap has run out, on game time, which stands still under
// the pause menu: a tap on its Resume was told after play resumed, on whatever lay under the menu,
// and fired the weapon there. A touch begun while the display heard no finger is none of the battle's.
bool HUDController::TouchedWhileDeaf(int32_t finger) {
    const ScriptRef<TouchGestures> gestures = TouchGestures::get_Instance();
    if (!IsLive(gestures) || finger < 0 || finger >= gestures->get_FingerCount()) return false;
    const ScriptRef<Plugins::Finger> touch = TouchGestures::GetFinger(finger);
    return touch && deafSince <= touch->get_startTime() && touch->get_startTime() <= deafUntil;
}

void HUDController::SubscribeGestures() {
    if (gesturesSubscribed) return;
    LetGoLiftedFingers();
    gesturesSubscribed = true;
    deafUntil = OrvexEngine::Time::get_time();
    const ScriptRef<HUDController> self(this);
    TouchGestures::add_FingerTap(BindDelegate<TouchGestures::FingerTapHandler>(self, "OnFingerTap"));
    TouchGestures::add_FingerDragBegin(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnFingerDragBegin"));
    TouchGestures::add_FingerDragMove(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnFingerDragMove"));
    TouchGestures::add_FingerDragEnd(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDragEnd"));
    TouchGestures::add_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
    TouchGestures::add_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerUp"));
    TouchGestures::add_FingerStationary(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerStationary"));
}

void HUDController::UnsubscribeGestures() {
    if (gesturesSubscribed) {
        deafSince = OrvexEngine::Time::get_time();
        KeepTouchStarts();
    }
    gesturesSubscribed = false;
    const ScriptRef<HUDController> self(this);
    TouchGestures::remove_FingerTap(BindDelegate<TouchGestures::FingerTapHandler>(self, "OnFingerTap"));
    TouchGestures::remove_FingerDragBegin(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnFingerDragBegin"));
    TouchGestures::remove_FingerDragMove(BindDelegate<TouchGestures::FingerTwoPositionsHandler>(self, "OnFingerDragMove"));
    TouchGestures::remove_FingerDragEnd(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDragEnd"));
    TouchGestures::remove_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(self, "OnFingerDown"));
    TouchGestures::remove_FingerUp(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerUp"));
    TouchGestures::remove_FingerStationary(BindDelegate<TouchGestures::FingerPositionTimeHandler>(self, "OnFingerStationary"));
}

GameObjectRef HUDController::PickObject(Vector2 position) {
    if (!IsLive(hudCamera)) return nullptr;
    OrvexEngine::RaycastHit hit{};
    const OrvexEngine::Ray ray = hudCamera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    if (!OrvexEngine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), OrvexEngine::Physics::kDefaultRaycastLayers))
        return nullptr;
    ScriptRef<OrvexEngine::Collider> collider = hit.get_collider();
    return IsLive(collider) ? collider->get_gameObject() : nullptr;
}

// The vehicle turns one way at a time: a turn begun replaces the other, as a drag onto the other
// button does. A finger put down on the other button while the first was held left both flags
// set, and the one lift clears only one: the other stayed set with no finger on it, and a drag onto
// that button no longer turned.
void HUDController::StartTurning(int32_t side, float strength) {
    if (side == 0) {
        turningLeft = 1;
        turningRight = 0;
        RaiseEvent(TurnLeftPressed);
    } else if (side == 1) {
        turningRight = 1;
        turningLeft = 0;
        RaiseEvent(TurnRightPressed);
    } else {
        return;
    }
    if (IsLive(battleController)) battleController->BeginTurn(strength, side);
}

void HUDController::StopTurning() {
    if (IsLive(battleController)) battleController->EndTurn();
}

void HUDController::StopTurningIfHeld() {
    if (turningLeft >= 1) {
        turningLeft = 0;
        StopTurning();
    } else if (turningRight >= 1) {
        turningRight = 0;
        StopTurning();
    }
}

// With two fingers on the turn buttons, lifting the one that turns hands the turn to the one still
// held, and lifting the held one leaves the turn to the other.
bool HUDController::ReleaseTurnFinger(int32_t finger) {
    if (StopWaitingForTurn(finger)) return true;
    if (finger != turnFinger) return false;
    turnFinger = -1;
    const int32_t waiting = heldTurnFingers->get_Count();
    if (waiting == 0 || (turningLeft == 0 && turningRight == 0)) {
        heldTurnFingers->Clear();
        heldTurnSides->Clear();
        StopTurningIfHeld();
        return true;
    }
    const int32_t held = heldTurnFingers->get_Item(waiting - 1), side = heldTurnSides->get_Item(waiting - 1);
    ForgetHeldTurn(waiting - 1);
    if ((side == 0 ? turningLeft : turningRight) == 0 && IsLive(battleController)) battleController->PlayRestPose();
    StartTurning(side, 1.0f);
    turnFinger = held;
    return true;
}

// A finger waiting on a button that takes the turn waits no more: left in the list, its lift found
// it there and let the turn it held run on with no finger down.
void HUDController::TakeTurn(int32_t finger, int32_t side) {
    StopWaitingForTurn(finger);
    if (turnFinger != -1 && turnFinger != finger && (turningLeft >= 1 || turningRight >= 1))
        HoldTurn(turnFinger, turningLeft >= 1 ? 0 : 1);
    StartTurning(side, 1.0f);
    turnFinger = finger;
}

void HUDController::HoldTurn(int32_t finger, int32_t side) {
    StopWaitingForTurn(finger);
    heldTurnFingers->Add(finger);
    heldTurnSides->Add(side);
}

void HUDController::ForgetHeldTurn(int32_t index) {
    heldTurnFingers->RemoveAt(index);
    heldTurnSides->RemoveAt(index);
}

bool HUDController::StopWaitingForTurn(int32_t finger) {
    const int32_t index = heldTurnFingers->IndexOf(finger);
    if (index < 0) return false;
    ForgetHeldTurn(index);
    return true;
}

void HUDController::ReleaseTurnButtonUnder(Vector2 position) {
    GameObjectRef hit = PickObject(position);
    if (!IsLive(hit)) return;
    if (hit == turnLeftButton) {
        turningLeft = 0;
        if (turningRight == 0) StopTurning();
    } else if (hit == turnRightButton) {
        turningRight = 0;
        if (turningLeft == 0) StopTurning();
    }
}

void HUDController::RaiseScreenTouched(Vector2 position) {
    if (TutorialState::forwardTouches && ScreenTouched) RaiseEvent(ScreenTouched, position);
}

bool HUDController::AimAndOfferTarget(Vector2 position) {
    const ScriptRef<PlayerVehicle> vehicle = PlayerVehicle::Current;
    if (!IsLive(vehicle)) return false;
    vehicle->OnAimTouch(position);
    const ScriptRef<WeaponBehaviour> weapon = vehicle->currentWeapon;
    const ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    if (!IsLive(weapon) || !IsLive(camera)) return false;
    OrvexEngine::RaycastHit hit{};
    const OrvexEngine::Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 0.0f));
    // The aim sheet and the display's own targets lie in front of everything the finger can mean.
    const int32_t world = ~((1 << Names::kTapTargetLayer) | (1 << Names::kHudLayer));
    if (!OrvexEngine::Physics::Raycast(ray, hit, std::numeric_limits<float>::infinity(), world)) return false;
    const ScriptRef<OrvexEngine::Collider> touched = hit.get_collider();
    if (!IsLive(touched)) return false;
    return WeaponBehaviour::IsEnemyObject(touched->get_gameObject()) && weapon->OnTouchHit(hit.get_point(), hit);
}

void HUDController::ReleaseWeaponTargets() {
    const ScriptRef<PlayerVehicle> vehicle = PlayerVehicle::Current;
    if (IsLive(vehicle) && IsLive(vehicle->currentWeapon)) vehicle->currentWeapon->ReleaseTargets();
}

void HUDController::OnFingerDown(int32_t finger, Vector2 position) {
    if (ORVEX_FILE_ID::LoadingScreenOver()) return;
    GameObjectRef hit = PickObject(position);
    if (IsLive(hit)) {
        // The weapon's taken targets go when this finger lifts.
        if (hit == fireArea && AimAndOfferTarget(position)) TakeFire(finger);
        if (hit == fireArea && FireAreaDown) {
            TakeFire(finger);
            RaiseEvent(FireAreaDown);
        }
        if (hit == modeButton) RaiseEvent(ModeButtonChanged, true);
        if (hit == turnLeftButton) TakeTurn(finger, 0);
        else if (hit == turnRightButton) TakeTurn(finger, 1);
    }
    RaiseScreenTouched(position);
}

void HUDController::OnFingerUp(int32_t finger, Vector2 position, float) {
    if (IsLive(modeButton) && PickObject(position) == modeButton) LogLine("HUD: mode button released");
    heldFireFingers->Remove(finger);
    // A finger dragged over the fire area onto a turn button holds both: its lift ends the turn too.
    if (finger == fireFinger) {
        ReleaseFireFinger();
        ReleaseTurnFinger(finger);
    } else if (!ReleaseTurnFinger(finger)) {
        ReleaseTurnButtonUnder(position);
    }
    // The dragging finger's lift ends its drag, also where its drag end went unheard.
    if (finger == dragFinger) EndDrag();
}

void HUDController::OnFingerTap(int32_t finger, Vector2 position, int32_t tapCount) {
    if (ORVEX_FILE_ID::LoadingScreenOver() || TouchedWhileDeaf(finger)) return;
    GameObjectRef hit = PickObject(position);
    if (IsLive(hit) && tapCount == 1) {
        if (hit == modeButton) RaiseEvent(ModeButtonChanged, false);
        else if (FireAreaTapped && hit == fireArea) RaiseEvent(FireAreaTapped);
        lastTapTarget = hit == turnLeftButton || hit == turnRightButton ? hit : nullptr;
    }
    RaiseScreenTouched(position);
}

void HUDController::OnFingerDragBegin(int32_t, Vector2, Vector2) {}

void HUDController::OnFingerDragMove(int32_t finger, Vector2 position, Vector2) {
    if (ORVEX_FILE_ID::LoadingScreenOver()) return;
    GameObjectRef hit = PickObject(position);
    const bool hitLive = IsLive(hit);
    const int32_t heldIndex = heldTurnFingers->IndexOf(finger);
    if (heldIndex >= 0 && !(hitLive && hit == (heldTurnSides->get_Item(heldIndex) == 0 ? turnLeftButton : turnRightButton)))
        ForgetHeldTurn(heldIndex);
    // Off the fire area onto anything but a turn button, which holds both, the waiting finger is off it.
    if (!(hitLive && (hit == fireArea || hit == turnLeftButton || hit == turnRightButton))) heldFireFingers->Remove(finger);
    // What the last drag reached may be another finger's: a finger new on the fire area takes the
    // fire though another's drag reached it first, or the weapon stopped as that one lifted.
    const bool sameTarget = (hitLive ? hit.Object() : nullptr) == (IsLive(dragTarget) ? dragTarget.Object() : nullptr);
    const bool newOnFire = hitLive && hit == fireArea && finger != fireFinger && heldFireFingers->IndexOf(finger) < 0;
    if (sameTarget && !newOnFire) return;
    if (hitLive && hit == turnLeftButton) {
        if (turningLeft == 0) {
            if (turningRight > 0 && IsLive(battleController)) battleController->PlayRestPose();
            TakeTurn(finger, 0);
        } else if (finger != turnFinger) {
            HoldTurn(finger, 0);
        }
        return;
    }
    if (hitLive && hit == turnRightButton) {
        if (turningRight == 0) {
            if (turningLeft > 0 && IsLive(battleController)) battleController->PlayRestPose();
            TakeTurn(finger, 1);
        } else if (finger != turnFinger) {
            HoldTurn(finger, 1);
        }
        return;
    }
    const bool fromTurnButton = IsLive(dragTarget) && (dragTarget == turnLeftButton || dragTarget == turnRightButton);
    if (fromTurnButton) StopTurningIfHeld();
    if (hitLive && hit == modeButton) {
        RaiseEvent(ModeButtonChanged, true);
    } else if (hitLive && hit == fireArea) {
        TakeFire(finger);
        if (FireAreaDown) RaiseEvent(FireAreaDown);
    }
    if (!sameTarget && IsLive(dragTarget) && dragTarget == fireArea && FireAreaLeft) {
        LogLine("HUD: drag left the fire area");
        RaiseEvent(FireAreaLeft);
    }
    dragTarget = hitLive ? hit : nullptr;
    dragFinger = finger;
}

void HUDController::OnFingerDragEnd(int32_t finger, Vector2 position) {
    // The button under a finger that does not turn is held by the one that does.
    if (turnFinger == -1 || turnFinger == finger) ReleaseTurnButtonUnder(position);
    ReleaseTurnFinger(finger);
    EndDrag();
}

void HUDController::EndDrag() {
    dragTarget = nullptr;
    dragFinger = -1;
}

void HUDController::OnFingerStationary(int32_t finger, Vector2 position, float) {
    if (finger != fireFinger || !FireAreaHeld) return;
    Vector3 point{};
    // A view ray parallel to the ground meets it nowhere: nothing is raised.
    if (!ScreenToGroundPlane(OrvexEngine::Camera::get_main(), position, point)) return;
    RaiseEvent(FireAreaHeld, point);
}

}  // namespace Game

ORVEX_REGISTER(Game::HUDController, Game::kGameImage, "", "HUDController") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, ElapsedTick)).event(ORVEX_STATIC_EVENT_OF(Public, LevelCompleteShown))
     .event(ORVEX_STATIC_EVENT_OF(Public, LevelFinished)).event(ORVEX_STATIC_EVENT_OF(Public, ModeButtonChanged))
     .event(ORVEX_STATIC_EVENT_OF(Public, TurnLeftPressed)).event(ORVEX_STATIC_EVENT_OF(Public, TurnRightPressed))
     .event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalA)).event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalB))
     .event(ORVEX_STATIC_EVENT_OF(Public, SpareWeaponSignal)).event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalC))
     .event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalD)).event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalE))
     .event(ORVEX_STATIC_EVENT_OF(Public, FireAreaTapped)).event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalF))
     .event(ORVEX_STATIC_EVENT_OF(Public, SpareSignalG)).event(ORVEX_STATIC_EVENT_OF(Public, FireAreaDown))
     .event(ORVEX_STATIC_EVENT_OF(Public, FireAreaUp)).event(ORVEX_STATIC_EVENT_OF(Public, FireAreaLeft))
     .event(ORVEX_STATIC_EVENT_OF(Public, FireAreaHeld)).event(ORVEX_STATIC_EVENT_OF(Public, GameResumed))
     .event(ORVEX_STATIC_EVENT_OF(Public, ResultsClosed)).event(ORVEX_STATIC_EVENT_OF(Public, LevelRestarting))
     .event(ORVEX_STATIC_EVENT_OF(Public, GamePaused)).event(ORVEX_STATIC_EVENT_OF(Public, ScreenTouched))
     .field(ORVEX_FIELD(Public, Instance))
     .field(ORVEX_FIELD(Public, noticeWidget)).field(ORVEX_FIELD(Public, hudRoot)).field(ORVEX_FIELD(Public, turnLeftButton))
     .field(ORVEX_FIELD(Public, turnRightButton)).field(ORVEX_FIELD(Public, modeButton)).field(ORVEX_FIELD(Public, fireArea))
     .field(ORVEX_FIELD(Public, stepSlotBar)).field(ORVEX_FIELD(Public, hudCamera)).field(ORVEX_FIELD(Private, battleController))
     .field(ORVEX_FIELD(Public, pausePanel)).field(ORVEX_FIELD(Public, pauseDetail)).field(ORVEX_FIELD(Public, hintPopup))
     .field(ORVEX_FIELD(Public, itemSelector)).field(ORVEX_FIELD(Public, inLevelWidget)).field(ORVEX_FIELD(Public, levelCompletePanel))
     .field(ORVEX_FIELD(Public, introClip)).field(ORVEX_FIELD(Public, outroClip)).field(ORVEX_FIELD(Public, retryPanel))
     .field(ORVEX_FIELD(Private, sceneChanger)).field(ORVEX_FIELD(Private, openPopups)).field(ORVEX_FIELD(Private, pendingHintData))
     .field(ORVEX_FIELD(Private, lastTapTarget)).field(ORVEX_FIELD(Private, dragTarget)).field(ORVEX_FIELD(Private, advanceOnResults))
     .field(ORVEX_FIELD(Private, levelCompleted)).field(ORVEX_FIELD(Private, selectedIndex)).field(ORVEX_FIELD(Private, menuContext))
     .field(ORVEX_FIELD(Private, pendingHintIndex)).field(ORVEX_FIELD(Public, hintDelay)).field(ORVEX_FIELD(Private, fireFinger))
     .field(ORVEX_FIELD(Private, turningLeft)).field(ORVEX_FIELD(Private, turningRight)).field(ORVEX_FIELD(Private, turnFinger))
     .field(ORVEX_FIELD(Private, heldTurnFingers)).field(ORVEX_FIELD(Private, heldTurnSides))
     .field(ORVEX_FIELD(Private, heldFireFingers)).field(ORVEX_FIELD(Private, dragFinger))
     .field(ORVEX_FIELD(Public, rayLength)).field(ORVEX_FIELD(Private, gesturesSubscribed))
     .field(ORVEX_FIELD(Private, deafSince)).field(ORVEX_FIELD(Private, deafUntil))
     .field(ORVEX_FIELD(Private, deafTouchStarts)).field(ORVEX_FIELD(Private, hintOpen))
     .field(ORVEX_FIELD(Private, levelResultShown)).field(ORVEX_FIELD(Private, levelWinReported))
     .field(ORVEX_FIELD(Private, panelsBuilt))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"})
     .method(ORVEX_METHOD(Private, SubscribeAll)).method(ORVEX_METHOD(Private, UnsubscribeAll))
     .method(ORVEX_METHOD(Public, OnLevelStarted)).method(ORVEX_METHOD(Public, SetMenuContext), {"next"})
     .method(ORVEX_METHOD(Public, OnMenuRequested), {"next"})
     .method(ORVEX_METHOD(Public, ResumeFromPause)).method(ORVEX_METHOD(Public, OnRetryPressed))
     .method(ORVEX_METHOD(Public, OnQuitPressed)).method(ORVEX_METHOD(Public, QuitToMap))
     .method(ORVEX_METHOD(Public, RestartLevel)).method(ORVEX_METHOD(Public, RetryFailedLevel))
     .method(ORVEX_METHOD(Public, GoToSecondaryScene))
     .method(ORVEX_METHOD(Public, ShowRetryPanel)).method(ORVEX_METHOD(Public, HideRetryPanel))
     .method(ORVEX_METHOD(Public, ShowLevelCompleteForTest), {"show"})
     .method(ORVEX_METHOD(Public, SetPausePanelVisible), {"show"}).method(ORVEX_METHOD(Public, SetLevelCompletePanelVisible), {"show"})
     .method(ORVEX_METHOD(Public, HideInLevelWidget)).method(ORVEX_METHOD(Public, OnLevelWon), {"value"})
     .method(ORVEX_METHOD(Public, ShowResultsScreen))
     .method(ORVEX_METHOD(Public, OnLevelEnded)).method(ORVEX_METHOD(Public, OnResultsFinished))
     .method(ORVEX_METHOD(Public, CompleteLevelAfterResults))
     .method(ORVEX_METHOD(Public, OpenTutorialPopup), {"key", "prefab"}).method(ORVEX_METHOD(Public, CloseTutorialPopup), {"key"})
     .method(ORVEX_METHOD(Public, OnHintRequested), {"index", "data"}).method(ORVEX_METHOD(Public, ShowPendingHint))
     .method(ORVEX_METHOD(Public, OnHintClosed)).method(ORVEX_METHOD(Public, OnBuildingCount), {"count"})
     .method(ORVEX_METHOD(Public, StartFailureSequence)).method(ORVEX_METHOD(Public, OnProgressNotice))
     .method(ORVEX_METHOD(Public, HideNotice))
     .method(ORVEX_METHOD(Public, GetSelectedIndex)).method(ORVEX_METHOD(Public, SetSelectedIndex), {"value"})
     .method(ORVEX_METHOD(Public, SetAdvanceOnResults), {"value"}).method(ORVEX_METHOD(Public, SetTurningFlag), {"side"})
     .method(ORVEX_METHOD(Public, TintGreen), {"widget"}).method(ORVEX_METHOD(Public, TintRed), {"widget"})
     .method(ORVEX_METHOD(Public, EmitOnTarget), {"position", "target"}).method(ORVEX_METHOD(Public, EmitParticles), {"target"})
     .method(ORVEX_METHOD(Public, HitsAnything), {"position"})
     .method(ORVEX_OVERLOAD(Public, ScreenToGroundPlane, OrvexEngine::Vector3(OrvexEngine::Vector2)), {"position"})
     .method(ORVEX_METHOD(Public, SetPanelsActive), {"active"}).method(ORVEX_METHOD(Public, SetPanelPairActive), {"complete", "pause"})
     .method(ORVEX_METHOD(Public, Unsupported))
     .method(ORVEX_METHOD(Public, SubscribeGestures)).method(ORVEX_METHOD(Public, UnsubscribeGestures))
     .method(ORVEX_METHOD(Public, OnFingerDown), {"finger", "position"})
     .method(ORVEX_METHOD(Public, OnFingerUp), {"finger", "position", "held"})
     .method(ORVEX_METHOD(Public, OnFingerTap), {"finger", "position", "tapCount"})
     .method(ORVEX_METHOD(Public, OnFingerDragBegin), {"finger", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnFingerDragMove), {"finger", "position", "delta"})
     .method(ORVEX_METHOD(Public, OnFingerDragEnd), {"finger", "position"})
     .method(ORVEX_METHOD(Public, OnFingerStationary), {"finger", "position", "elapsed"})
     .method(ORVEX_METHOD(Public, StopTurning)).method(ORVEX_METHOD(Public, PickObject), {"position"})
     .method(ORVEX_METHOD(Public, FailureSequence));
}
