/*
 * Holds the code of a hit effect: building it, working out the time it has left, and its text
 * form. The time left is computed from the game clock on each call, so nothing has to tick it
 * down.
 */
#include "Managed/Plugins/HitEffect.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>

namespace Plugins::TargetKit {

HitEffect::HitEffect(const ScriptRef<ScriptString>& name_, float value_, float duration_, float deliveryTime_)
    : name(name_), value(value_), duration(duration_), deliveryTime(deliveryTime_) {}

// Delivered at 10 with duration 3, the effect has 1 left at time 12 and 0 from 13 on. The result
// means something only once deliveryTime is stamped.
float HitEffect::get_RemainingTime() { return std::max(0.0f, deliveryTime + duration - OrvexEngine::Time::get_time()); }

ScriptRef<ScriptString> HitEffect::ToString() {
    // Every number goes through the same script conversion.
    const auto number = [](float v) { return System::Single::ToString(v)->ToUtf8(); };
    return ScriptString::FromUtf8("(HitEffect " + ToUtf8(name) + ": value " + number(value) + ", duration " + number(duration) +
                                  ", delivered " + number(deliveryTime) + ", remaining " + number(get_RemainingTime()) + ")");
}

}  // namespace Plugins::TargetKit

ORVEX_REGISTER(Plugins::TargetKit::HitEffect, Plugins::kPluginsImage, "TargetKit", "HitEffect") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, duration))
     .field(ORVEX_FIELD(Public, deliveryTime))
     .method(ORVEX_METHOD(Public, get_RemainingTime)).method(ORVEX_METHOD(Public, ToString));
}
