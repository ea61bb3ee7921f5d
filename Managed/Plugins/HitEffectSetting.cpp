/*
 * Converts between the editable settings and the hit effects built from them, singly and by the
 * list. The list methods go through the single ones, so a new property belongs in ToHitEffect and
 * FromHitEffect. Each conversion builds new objects.
 */
#include "Managed/Plugins/HitEffectSetting.h"

#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

using TargetKit::HitEffect;
using TargetKit::HitEffectList;

// Only the name gets a default here; value and duration are not touched.
void HitEffectSetting::ctor() { name = "Effect"_s; }

// Delivery time 0 marks the effect as undelivered.
HitEffect HitEffectSetting::ToHitEffect() { return HitEffect(name, value, duration, 0.0f); }

// The delivery time is dropped, since a setting has no place for it: an effect stamped at 12 comes
// back from a round trip with 0.
ScriptRef<HitEffectSetting> HitEffectSetting::FromHitEffect(const HitEffect& effect) {
    ScriptRef<HitEffectSetting> setting = New<HitEffectSetting>();
    setting->name = effect.name;
    setting->value = effect.value;
    setting->duration = effect.duration;
    return setting;
}

ScriptRef<HitEffectList> HitEffectSetting::EffectsOf(const ScriptRef<Settings>& settings) {
    ScriptRef<HitEffectList> effects = New<HitEffectList>();
    // The order is kept. The list and its entries are dereferenced unchecked, so neither may be
    // null.
    for (const ScriptRef<HitEffectSetting>& setting : *settings) effects->Add(setting->ToHitEffect());
    return effects;
}

ScriptRef<HitEffectSetting::Settings> HitEffectSetting::SettingsOf(const ScriptRef<HitEffectList>& effects) {
    ScriptRef<Settings> settings = New<Settings>();
    for (const HitEffect& effect : *effects) settings->Add(FromHitEffect(effect));
    return settings;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::HitEffectSetting, Plugins::kPluginsImage, "", "HitEffectSetting") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, duration))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ToHitEffect)).method(ORVEX_STATIC_METHOD(Public, FromHitEffect), {"effect"})
     .method(ORVEX_STATIC_METHOD(Public, EffectsOf), {"settings"}).method(ORVEX_STATIC_METHOD(Public, SettingsOf), {"effects"})
     .attributes(kTypePublic | kTypeSerializable);
}
