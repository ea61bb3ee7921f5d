// The argument of the messenger's hit message: the delivered effects and the target record.
#pragma once
#include "Managed/Plugins/Target.h"

namespace Plugins {

namespace TargetKit { class HitEffectList; }

struct HitMessage {
    ScriptRef<TargetKit::HitEffectList> hitEffects;
    TargetKit::Target target;
};

}  // namespace Plugins
