// The scaled effect showcase: a second set of dark-backdrop names, and spawn heights taken from
// a table keyed by the start of the effect's name.
#pragma once
#include "Managed/Plugins/EffectShowcaseBase.h"

namespace Plugins {

class EffectShowcaseScaled final : public EffectShowcaseBase {
    ORVEX_SCRIPT_CLASS(EffectShowcaseScaled);
public:
    void ctor() { EffectShowcaseBase::ctor(); }
    // The height of the first key, in table order, that the name starts with; 0 for none.
    static float HeightForName(const Str& name);

protected:
    bool TakesDarkBackdrop(const Str& effectName) override;
    float SpawnHeight(const ScriptRef<OrvexEngine::GameObject>& spawned) override;
    PanelWidths Widths() override { return {50.0f, 20.0f, 190.0f}; }
};

}  // namespace Plugins
