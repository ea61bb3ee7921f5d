// The desktop back-end: finger i is mouse button i, every finger at the mouse position.
#pragma once
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

class MouseInputBackend final : public TouchGestures {
    ORVEX_SCRIPT_CLASS(MouseInputBackend);
public:
    Vector2 GetFingerPosition(const ScriptRef<Finger>& finger) override;
    FingerTouchPhase GetFingerPhase(const ScriptRef<Finger>& finger) override;
    int32_t get_FingerCount() override { return buttonCount; }

    int32_t buttonCount;

private:
    void ctor();
};

}  // namespace Plugins
