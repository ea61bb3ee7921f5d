// A pinch driven by a wheel-style input axis instead of fingers, for desktop use: it begins when
// the axis moves and ends a tenth of a second after the axis is last moved.
#pragma once
#include "Managed/Plugins/PinchGestureRecognizer.h"

namespace Plugins {

class WheelPinchGestureRecognizer final : public PinchGestureRecognizer {
    ORVEX_SCRIPT_CLASS(WheelPinchGestureRecognizer);
public:
    ScriptRef<ScriptString> axisName;
    int32_t fingerCount;

    int32_t get_RequiredFingerCount() override { return fingerCount; }
    bool CanBegin(const ScriptRef<IFingerList>& touches) override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;

private:
    void ctor();
    // Every tracked position, and with `starts` every start position, at the mouse.
    void PlaceAtMouse(bool starts);

    float endTime;
};

}  // namespace Plugins
