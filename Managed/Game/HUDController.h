// The head-up display of a level scene: builds the level's panels, keeps the menu context, routes
// the fingers to the battle controller and republishes them, with the screen's state, as its
// class-wide events.
#pragma once
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class AnimationClip; class Camera; class GameObject; class Transform; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class BattleController;
class HintRecord;
class SceneChanger;
class UI_Gameplay_HintPopup;
class UI_Gameplay_ItemSelector;
class UI_Gameplay_LevelCompletePanel;
class UI_Gameplay_ObjectiveToast;
class UI_Gameplay_PauseMenu;
class UI_Gameplay_StepSlotBar;
class UI_Gameplay_TwoChoicePrompt;
class UI_TutorialPopup;

class HUDController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HUDController);
public:
    using MenuContext = VYRN_Gameplay_UIRequest::MenuContext;
    using Str = ScriptRef<ScriptString>;
    using GameObjectRef = ScriptRef<OrvexEngine::GameObject>;

    static inline ScriptRef<HUDController> Instance;

    // In declaration order. Events the display never raises are slots that other code may hear.
    ORVEX_STATIC_EVENT(ElapsedTick, System::Action<float>);
    ORVEX_STATIC_EVENT(LevelCompleteShown, System::Action<>);
    // Raised with whether the level was completed.
    ORVEX_STATIC_EVENT(LevelFinished, System::Action<bool>);
    ORVEX_STATIC_EVENT(ModeButtonChanged, System::Action<bool>);
    ORVEX_STATIC_EVENT(TurnLeftPressed, System::Action<>);
    ORVEX_STATIC_EVENT(TurnRightPressed, System::Action<>);
    // The player's vehicle hears it to respawn.
    ORVEX_STATIC_EVENT(SpareSignalA, System::Action<>);
    ORVEX_STATIC_EVENT(SpareSignalB, System::Action<>);
    ORVEX_STATIC_EVENT(SpareWeaponSignal, System::Action<>);
    // A touched world point, heard by touch-fire weapons.
    ORVEX_STATIC_EVENT(SpareSignalC, System::Action<OrvexEngine::Vector3>);
    // A tap's screen position (pixels, origin bottom-left), heard by the planet camera rig.
    ORVEX_STATIC_EVENT(SpareSignalD, System::Action<float, float>);
    ORVEX_STATIC_EVENT(SpareSignalE, System::Action<>);
    ORVEX_STATIC_EVENT(FireAreaTapped, System::Action<>);
    ORVEX_STATIC_EVENT(SpareSignalF, System::Action<>);
    ORVEX_STATIC_EVENT(SpareSignalG, System::Action<>);
    ORVEX_STATIC_EVENT(FireAreaDown, System::Action<>);
    ORVEX_STATIC_EVENT(FireAreaUp, System::Action<>);
    ORVEX_STATIC_EVENT(FireAreaLeft, System::Action<>);
    // The ground point under the finger held on the fire area.
    ORVEX_STATIC_EVENT(FireAreaHeld, System::Action<OrvexEngine::Vector3>);
    ORVEX_STATIC_EVENT(GameResumed, System::Action<>);
    // The results screen finished without the level won: the next wave is asked for.
    ORVEX_STATIC_EVENT(ResultsClosed, System::Action<>);
    ORVEX_STATIC_EVENT(LevelRestarting, System::Action<>);
    ORVEX_STATIC_EVENT(GamePaused, System::Action<>);
    // A touch's screen position, while the tutorial forwards touches.
    ORVEX_STATIC_EVENT(ScreenTouched, System::Action<OrvexEngine::Vector2>);

    // Shows the progress manager's notice text in its label.
    ScriptRef<OrvexEngine::MonoBehaviour> noticeWidget;
    GameObjectRef hudRoot;
    GameObjectRef turnLeftButton;
    GameObjectRef turnRightButton;
    GameObjectRef modeButton;
    GameObjectRef fireArea;
    ScriptRef<UI_Gameplay_StepSlotBar> stepSlotBar;
    ScriptRef<OrvexEngine::Camera> hudCamera;
    ScriptRef<BattleController> battleController;
    ScriptRef<UI_Gameplay_PauseMenu> pausePanel;
    ScriptRef<UI_Gameplay_TwoChoicePrompt> pauseDetail;
    ScriptRef<UI_Gameplay_HintPopup> hintPopup;
    ScriptRef<UI_Gameplay_ItemSelector> itemSelector;
    ScriptRef<UI_Gameplay_ObjectiveToast> inLevelWidget;
    ScriptRef<UI_Gameplay_LevelCompletePanel> levelCompletePanel;
    ScriptRef<OrvexEngine::AnimationClip> introClip;
    ScriptRef<OrvexEngine::AnimationClip> outroClip;
    GameObjectRef retryPanel;
    ScriptRef<SceneChanger> sceneChanger;
    ScriptRef<System::Dictionary<Str, GameObjectRef>> openPopups;
    ScriptRef<HintRecord> pendingHintData;
    GameObjectRef lastTapTarget;
    GameObjectRef dragTarget;
    bool advanceOnResults;
    bool levelCompleted;
    int32_t selectedIndex;
    MenuContext menuContext;
    int32_t pendingHintIndex;
    float hintDelay;
    int32_t fireFinger;
    int32_t turningLeft;
    int32_t turningRight;
    int32_t turnFinger;
    // The fingers still on a turn button when another took the turn, the latest last, which take it
    // back in turn as the turning finger lets go, and the side each holds.
    ScriptRef<System::List<int32_t>> heldTurnFingers;
    ScriptRef<System::List<int32_t>> heldTurnSides;
    // The fingers still on the fire area when another took the fire, the latest last.
    ScriptRef<System::List<int32_t>> heldFireFingers;
    // The finger whose drag step set `dragTarget` (-1 when none).
    int32_t dragFinger;
    int32_t rayLength;
    // Whether the finger events reach the display now, so that they are never added twice.
    bool gesturesSubscribed;
    // The game times the display last stopped and started hearing the fingers again.
    float deafSince;
    float deafUntil;
    // Each finger's touch as the display stopped hearing them: its start time, or no number when the
    // finger was up.
    ScriptRef<System::List<float>> deafTouchStarts;
    bool hintOpen;
    // The level's result was computed and reported for this level.
    bool levelResultShown;
    // The level's win was reported to the application manager.
    bool levelWinReported;
    // A panel was built: the display builds its panels once.
    bool panelsBuilt;

    void ctor();

    void OnLevelStarted();
    void SetMenuContext(MenuContext next);
    void OnMenuRequested(MenuContext next);
    void ResumeFromPause();
    void OnRetryPressed();
    void OnQuitPressed();
    void QuitToMap();
    void RestartLevel();
    void RetryFailedLevel();
    void GoToSecondaryScene();
    void ShowRetryPanel();
    void HideRetryPanel();
    void ShowLevelCompleteForTest(bool show);
    void SetPausePanelVisible(bool show);
    void SetLevelCompletePanelVisible(bool show);
    void HideInLevelWidget();
    void OnLevelWon(bool value);
    void ShowResultsScreen();
    void OnLevelEnded();
    void OnResultsFinished();
    void CompleteLevelAfterResults();
    void ReportWin();
    bool TakeWinReport();
    void RaiseLevelFinished(bool completed);
    ScriptRef<UI_TutorialPopup> OpenTutorialPopup(const Str& key, const ScriptRef<OrvexEngine::Transform>& prefab);
    void CloseTutorialPopup(const Str& key);
    void OnHintRequested(int32_t index, const ScriptRef<HintRecord>& data);
    void ShowPendingHint();
    void OnHintClosed();
    void OnBuildingCount(int32_t count);
    void OnProgressNotice();
    void HideNotice();
    void StartFailureSequence();
    int32_t GetSelectedIndex();
    void SetSelectedIndex(int32_t value);
    void SetAdvanceOnResults(bool value);
    void SetTurningFlag(int32_t side);
    void TintGreen(const ScriptRef<UIToolkit::UIWidget>& widget);
    void TintRed(const ScriptRef<UIToolkit::UIWidget>& widget);
    bool EmitOnTarget(OrvexEngine::Vector2 position, const GameObjectRef& target);
    void EmitParticles(const GameObjectRef& target);
    bool HitsAnything(OrvexEngine::Vector2 position);
    OrvexEngine::Vector3 ScreenToGroundPlane(OrvexEngine::Vector2 position);
    void SetPanelsActive(bool active);
    void SetPanelPairActive(bool complete, bool pause);
    void Unsupported();
    Enumerator FailureSequence();

    // Touch routing.
    void SubscribeGestures();
    void UnsubscribeGestures();
    void OnFingerDown(int32_t finger, OrvexEngine::Vector2 position);
    void OnFingerUp(int32_t finger, OrvexEngine::Vector2 position, float held);
    void OnFingerTap(int32_t finger, OrvexEngine::Vector2 position, int32_t tapCount);
    void OnFingerDragBegin(int32_t finger, OrvexEngine::Vector2 position, OrvexEngine::Vector2 delta);
    void OnFingerDragMove(int32_t finger, OrvexEngine::Vector2 position, OrvexEngine::Vector2 delta);
    void OnFingerDragEnd(int32_t finger, OrvexEngine::Vector2 position);
    void OnFingerStationary(int32_t finger, OrvexEngine::Vector2 position, float elapsed);
    void StopTurning();
    GameObjectRef PickObject(OrvexEngine::Vector2 position);
    // False when the ray runs parallel to the plane z = 0 and never meets it.
    static bool ScreenToGroundPlane(const ScriptRef<OrvexEngine::Camera>& camera, OrvexEngine::Vector2 position,
                                    OrvexEngine::Vector3& point);

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void OnApplicationPause(bool paused);
    void SubscribeAll();
    void UnsubscribeAll();
    void BuildPanels();
    void WireSources(bool subscribe);
    void ApplyMenuContext(MenuContext next, MenuContext previous);
    void PlayOwnClip(const ScriptRef<OrvexEngine::AnimationClip>& clip);
    void LoadScene(const Str& scene);
    void ChangeScene(const Str& scene);
    void StartTurning(int32_t side, float strength);
    void StopTurningIfHeld();
    bool ReleaseTurnFinger(int32_t finger);
    void TakeTurn(int32_t finger, int32_t side);
    void HoldTurn(int32_t finger, int32_t side);
    void ForgetHeldTurn(int32_t index);
    // Whether the finger was waiting on a turn button; it waits no more.
    bool StopWaitingForTurn(int32_t finger);
    void EndDrag();
    void ReleaseTurnButtonUnder(OrvexEngine::Vector2 position);
    void RaiseScreenTouched(OrvexEngine::Vector2 position);
    // A touch on the fire area aims the vehicle's mount at it and offers an enemy under it to the
    // equipped weapon; true when the weapon took it.
    bool AimAndOfferTarget(OrvexEngine::Vector2 position);
    void ReleaseWeaponTargets();
    bool LevelCompleteShowing();
    // Play on a display switched on, without a pause, a hint or a won level's panel over it: the battle
    // hears the fingers.
    bool TakesFingers();
    void ReleaseBattleFingers();
    // The battle's fingers let go, the fire and the turn they hold stopped, their targets kept.
    void StopBattleFingers();
    // A finger down on the fire area takes the fire; the one it took it from waits on the area.
    void TakeFire(int32_t finger);
    // The fire finger's lift: the fire passes to the finger still on the fire area, else it ends.
    void ReleaseFireFinger();
    // The fire's end: the fire area's up event and the weapon's taken targets let go.
    void LetGoFireFinger();
    void StopFire();
    void LetGoLiftedFingers();
    static bool FingerStillDown(int32_t finger);
    void KeepTouchStarts();
    bool SameTouchStillDown(int32_t finger);
    bool TouchedWhileDeaf(int32_t finger);
};

}  // namespace Game
