// Fires at a tracker's targets at a fixed interval: stamps itself into each target record,
// delivers its hit effects and/or launches ammunition, and raises events around every shot.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/HitEffectSetting.h"
#include "Managed/Plugins/Target.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

namespace TargetKit { class HitEffectList; class TargetList; }

class FireController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FireController);
public:
    using TargetsHandler = System::Action<ScriptRef<TargetKit::TargetList>>;
    // How a shot reaches its targets.
    enum class NotifyTargets : int32_t { EventsOnly = 0, Direct = 1, AmmoWithEffects = 2, AmmoTargetOnly = 3 };

    ScriptRef<OrvexEngine::Transform> ammoPrefab;
    ScriptRef<HitEffectSetting::Settings> hitEffectSettings;
    ScriptRef<OrvexEngine::Transform> emitter;
    ScriptRef<TargetTracker> tracker;
    ScriptRef<TargetKit::TargetList> fireTargets;
    ORVEX_EVENT(onStart, System::Action<>);
    ORVEX_EVENT(onUpdate, System::Action<>);
    ORVEX_EVENT(onTargetUpdate, TargetsHandler);
    ORVEX_EVENT(onIdle, System::Action<>);
    ORVEX_EVENT(onStop, System::Action<>);
    ORVEX_EVENT(onPreFire, TargetsHandler);
    ORVEX_EVENT(onFire, TargetsHandler);
    float interval;
    bool startReady;
    NotifyTargets notifyTargets;
    bool waitForAlignment;
    bool flatAngleCompare;
    float lockOnAngleTolerance;
    int32_t debugLevel;
    float countdown;

    void ctor();
    void Awake();
    void OnEnable();
    void OnDisable();

    // Undelivered copies of the settings; setting replaces the settings.
    ScriptRef<TargetKit::HitEffectList> get_hitEffects();
    void set_hitEffects(const ScriptRef<TargetKit::HitEffectList>& effects);
    // Shoots now whatever the countdown and the alignment; no handler can veto it.
    void FireImmediately(bool resetIntervalCounter);
    void Fire();

private:
    Enumerator FiringLoop();
    bool IsAligned();
    void Launch(const TargetKit::Target& target, bool passTarget, bool passEffects);
    void Inform(const std::string& text);

    // Numbers the loop's starts, so that a pass knows when a handler restarted the loop under it.
    int32_t loopRuns;
};

}  // namespace Plugins
