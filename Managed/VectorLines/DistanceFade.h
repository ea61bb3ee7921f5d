// Recolours a line by its object's distance from the scene camera: full colour near, the fade
// colour far. Optionally the component also shows the line only while the object is visible, and
// then owns it.
#pragma once
#include "Managed/VectorLines/LineBinding.h"

namespace VectorLines {

class DistanceFade final : public LineBinding {
    ORVEX_SCRIPT_CLASS(DistanceFade);
public:
    bool controlsVisibility;

    void Bind(const ScriptRef<Polyline>& boundLine, bool visibility);
    void SetControlsVisibility(bool value) { controlsVisibility = value; }

private:
    void ReleaseEarlierBinding(const ScriptRef<Polyline>& next);
    void Unregister(int32_t index) override;
    bool OwnsLine() override { return controlsVisibility; }
    void OnBecameVisible();
    void OnBecameInvisible();
};

}  // namespace VectorLines
