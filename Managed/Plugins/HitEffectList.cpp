/*
 * Copies a list of effects with the delivery time filled in and gives lists their text form.
 */
#include "Managed/Plugins/HitEffectList.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetList.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins::TargetKit {

ScriptRef<HitEffectList> HitEffectList::CopyStamped() {
    ScriptRef<HitEffectList> stamped = New<HitEffectList>();
    // The clock is read once, so all effects of one delivery carry the same time.
    const float now = OrvexEngine::Time::get_time();
    // The loop variable is a copy on purpose: stamping through a reference would mark this list's
    // own effects as delivered.
    for (HitEffect effect : *this) {
        effect.deliveryTime = now;
        stamped->Add(effect);
    }
    return stamped;
}

ScriptRef<ScriptString> HitEffectList::ToString() {
    std::vector<std::string> texts;
    for (HitEffect effect : *this) texts.push_back(effect.ToString()->ToUtf8());
    // The brackets and separators come from TargetList, which keeps both kinds of list alike.
    return ScriptString::FromUtf8(TargetList::Wrapped(texts));
}

}  // namespace Plugins::TargetKit

ORVEX_REGISTER(Plugins::TargetKit::HitEffectList, Plugins::kPluginsImage, "TargetKit", "HitEffectList") {
    using Plugins::TargetKit::HitEffectList;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<HitEffectList>&)), {"effects"})
     .method(ORVEX_METHOD(Public, CopyStamped)).method(ORVEX_METHOD(Public, ToString));
}
