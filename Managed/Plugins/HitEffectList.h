// A list of hit effects; delivery hands out copies stamped with the time of delivery, so the
// firing side's own effects stay undelivered.
#pragma once
#include "Managed/Plugins/HitEffect.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Plugins::TargetKit {

class HitEffectList final : public System::List<HitEffect> {
    ORVEX_SCRIPT_CLASS(HitEffectList);
public:
    void ctor() {}
    void ctor(const ScriptRef<HitEffectList>& effects) { AddRange(effects); }
    // A copy of every effect delivered now.
    ScriptRef<HitEffectList> CopyStamped();
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Plugins::TargetKit
