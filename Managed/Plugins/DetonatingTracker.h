// Ammunition: detonates on touching its target (or anything on the target layers), on coming to
// rest or when its lifetime runs out; hits its target or its whole area, may spawn an effect and
// destroys itself. It detonates once.
#pragma once
#include "Managed/Plugins/HitEffectSetting.h"
#include "Managed/Plugins/Target.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Collider; class Rigidbody; }

namespace Plugins {

class FireController;
namespace TargetKit { class HitEffectList; }

class DetonatingTracker final : public TargetTracker {
    ORVEX_SCRIPT_CLASS(DetonatingTracker);
public:
    // Which contacts detonate.
    static constexpr int32_t kTargetOnly = 0, kAnyOnTargetLayers = 1;
    // How a detonation reaches its targets and its effect.
    static constexpr int32_t kEventsOnly = 0, kDirect = 1, kPassToEffect = 2;

    ScriptRef<HitEffectSetting::Settings> hitEffectSettings;
    ScriptRef<OrvexEngine::Transform> detonationPrefab;
    ScriptRef<FireController> fireController;
    ScriptRef<OrvexEngine::Rigidbody> body;
    ORVEX_EVENT(onListenStart, System::Action<>);
    ORVEX_EVENT(onListenUpdate, System::Action<>);
    ORVEX_EVENT(onDetonate, TargetsHandler);
    bool areaHit;
    bool detonateWhenAtRest;
    int32_t triggerMode;
    float lifetime;   // 0 or less: never
    int32_t notifyTargets;
    float lifetimeLeft;

    void ctor();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);

    TargetKit::Target get_target() { return target; }
    void set_target(const TargetKit::Target& value) { target = value; }
    ScriptRef<TargetKit::HitEffectList> get_hitEffects();
    void set_hitEffects(const ScriptRef<TargetKit::HitEffectList>& effects);
    void Detonate();

private:
    Enumerator ListenLoop();
    // The effect copy, or null without a prefab.
    ScriptRef<OrvexEngine::Transform> SpawnDetonation();

    TargetKit::Target target;
    // Contacts in the same step, the rest test and the lifetime all come after the first.
    bool detonated;
    // Numbers the loop's starts, so that a step knows when a handler restarted the loop under it.
    int32_t loopRuns;
};

}  // namespace Plugins
