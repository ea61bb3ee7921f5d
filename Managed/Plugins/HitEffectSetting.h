// The editable form of a hit effect in the firing components' lists.
#pragma once
#include "Managed/Plugins/HitEffect.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Plugins {

namespace TargetKit { class HitEffectList; }

class HitEffectSetting final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HitEffectSetting);
public:
    using Settings = System::List<ScriptRef<HitEffectSetting>>;

    ScriptRef<ScriptString> name;
    float value;
    float duration;

    void ctor();
    TargetKit::HitEffect ToHitEffect();
    static ScriptRef<HitEffectSetting> FromHitEffect(const TargetKit::HitEffect& effect);
    // The effects of a list of settings, undelivered, and the settings of a list of effects.
    static ScriptRef<TargetKit::HitEffectList> EffectsOf(const ScriptRef<Settings>& settings);
    static ScriptRef<Settings> SettingsOf(const ScriptRef<TargetKit::HitEffectList>& effects);
};

}  // namespace Plugins
