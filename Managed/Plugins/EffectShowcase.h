// The effect showcase: effects whose names carry a dark-backdrop marker get the second backdrop,
// and each spawns at its own height.
#pragma once
#include "Managed/Plugins/EffectShowcaseBase.h"

namespace Plugins {

class EffectShowcase final : public EffectShowcaseBase {
    ORVEX_SCRIPT_CLASS(EffectShowcase);
public:
    void ctor() { EffectShowcaseBase::ctor(); }
protected:
    bool TakesDarkBackdrop(const Str& effectName) override;
    float SpawnHeight(const ScriptRef<OrvexEngine::GameObject>& spawned) override;
    PanelWidths Widths() override { return {100.0f, 30.0f, 210.0f}; }
};

}  // namespace Plugins
