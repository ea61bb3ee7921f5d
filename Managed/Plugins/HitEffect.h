// One named effect of a hit (damage, a slow-down...): an amount, how long it lasts and when it
// was delivered. The receiving game code decides what a name means.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins::TargetKit {

struct HitEffect {
    ScriptRef<ScriptString> name;
    float value;
    float duration;
    float deliveryTime;   // game time of delivery; 0 until delivered

    HitEffect() : value(0), duration(0), deliveryTime(0) {}
    HitEffect(const ScriptRef<ScriptString>& name, float value, float duration, float deliveryTime);

    // Never below 0.
    float get_RemainingTime();
    ScriptRef<ScriptString> ToString();
};

}  // namespace Plugins::TargetKit
