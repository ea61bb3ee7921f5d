// An explosion: its area grows from nothing to full size over a duration, every target it
// reaches is hit once, then it destroys itself.
#pragma once
#include "Managed/Plugins/HitEffectSetting.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Plugins {

namespace TargetKit { class HitEffectList; }

class ExpandingAreaTracker final : public TargetTracker {
    ORVEX_SCRIPT_CLASS(ExpandingAreaTracker);
public:
    ScriptRef<HitEffectSetting::Settings> hitEffectSettings;
    ORVEX_EVENT(onDetonatingStart, System::Action<>);
    ORVEX_EVENT(onDetonatingUpdate, System::Action<float>);   // progress, 0 to 1
    float duration;
    OrvexEngine::Vector3 fullSize;

    void ctor();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ScriptRef<TargetKit::HitEffectList> get_hitEffects();
    void set_hitEffects(const ScriptRef<TargetKit::HitEffectList>& effects);

private:
    Enumerator GrowthLoop();

    // Numbers the loop's starts, so that a step knows when a handler restarted the loop under it.
    int32_t loopRuns;
};

}  // namespace Plugins
