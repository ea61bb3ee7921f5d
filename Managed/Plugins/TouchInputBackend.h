// The device back-end: finger i is the engine touch whose finger identifier is i; touches with
// an identifier of maxTouches or more are ignored.
#pragma once
#include "Managed/OrvexEngine/Touch.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

class TouchInputBackend final : public TouchGestures {
    ORVEX_SCRIPT_CLASS(TouchInputBackend);
public:
    Vector2 GetFingerPosition(const ScriptRef<Finger>& finger) override;
    FingerTouchPhase GetFingerPhase(const ScriptRef<Finger>& finger) override;
    int32_t get_FingerCount() override { return maxTouches; }
    // The touch map first, then the fingers' update.
    void Update() override;
    void Start() override;

    // Which touch of this frame's list each finger has, or -1.
    void RefreshTouchMap();
    bool HasTouch(const ScriptRef<Finger>& finger);
    // A copy of the finger's touch, or the empty one.
    OrvexEngine::Touch GetTouch(const ScriptRef<Finger>& finger);

    int32_t maxTouches;

private:
    void ctor();
    // The finger's entry of the touch map, or -1.
    int32_t TouchOf(const ScriptRef<Finger>& finger);

    ScriptRef<ScriptArrayOf<int32_t>> touchMap;
    OrvexEngine::Touch noTouch;
};

}  // namespace Plugins
