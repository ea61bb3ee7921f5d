// Runs one level in the battle scene: wires the screens' pause and resume to the game clock,
// prepares the level run, counts down to the first wave, ticks the waves each frame, announces
// each wave's outcome after a delay and relays a few events between the managers.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class BattleController;
class BuildingManager;
class WaveDirector;

class GameFlowController : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GameFlowController);
public:
    static inline OrvexEngine::Vector3 upDirection{0.0f, 1.0f, 0.0f};
    // The effects holding enemies now, and whether there is any.
    static inline int32_t activeEffects = 0;
    static inline bool effectsActive = false;
    ORVEX_STATIC_EVENT(CountdownTick, System::Action<int32_t>);
    ORVEX_STATIC_EVENT(LevelReady, System::Action<>);
    // After each wave, with whether the level was won (its last wave ended).
    ORVEX_STATIC_EVENT(OutcomeShown, System::Action<bool>);
    // Nothing raises it; its subscribers tell whether a won level commits its progress.
    ORVEX_STATIC_EVENT(LevelWon, System::Action<>);
    ORVEX_STATIC_EVENT(Relayed, System::Action<>);
    ORVEX_STATIC_EVENT(Ticked, System::Action<float>);
    // The progress manager's lives reached 0.
    ORVEX_STATIC_EVENT(LevelFailed, System::Action<>);

    ScriptRef<OrvexEngine::GameObject> soundManagerPrefab;
    ScriptRef<WaveDirector> director;
    ScriptRef<BuildingManager> buildingManager;
    ScriptRef<BattleController> battle;
    ScriptRef<ScriptObject> battleContext;
    bool directorStarted;
    float outcomeDelay;
    int32_t countdownPending;
    bool won;

    void ctor();
    virtual void LogNotice();
    virtual void Resume();
    virtual void Pause();
    virtual void ContinueWave();
    virtual void ResumeHook();
    virtual void PauseHook();
    virtual void SetPaused(bool paused);
    virtual void SetupHook();
    virtual void BeginLevel();
    virtual void Relay();
    virtual void Unsubscribe();
    virtual void Subscribe();
    virtual void CleanupHook();

    void ShowOutcome(bool levelWon);
    void StartCountdown();
    void StartCountdownFromEvent();
    void BeginWave();
    void StartFirstWave();
    void ForwardToBattle(int32_t first, int32_t second);
    bool IsDirectorStarted();
    void ReleaseReferences();
    void OnLivesChanged(int32_t lives);
    // The display's chosen weapon slot becomes the vehicle's weapon.
    void OnItemChosen(int32_t index);
    static void RaiseTick();
    static void EffectStarted();
    // The flag clears with the last effect.
    static void EffectEnded();
    static void BeginUnlessGated(const ScriptRef<GameFlowController>& controller);

protected:
    void OnEnable();
    void OnDisable();
    void Update();
    Enumerator Countdown(int32_t seconds);
    Enumerator AnnounceOutcome(bool levelWon);

private:
    // Set when the lives ran out: a lost level shows no outcome of its waves.
    bool failed;

    void Wire(bool subscribe);
};

}  // namespace Game
