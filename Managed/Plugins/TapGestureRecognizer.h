// Taps: counts releases of the required fingers near where the sequence began; with requiredTaps 0
// the sequence ends, reporting its count, once no tap follows within maxTapDelay.
#pragma once
#include "Managed/Plugins/CentroidGestureRecognizer.h"

namespace Plugins {

class TapGestureRecognizer final : public CentroidGestureRecognizer {
    ORVEX_SCRIPT_CLASS(TapGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<TapGestureRecognizer>>;
    // Fewer fingers than required may stay down this long before the sequence fails.
    static constexpr float kFingerLossSeconds = 0.25f;

    ORVEX_EVENT(Tapped, Handler);
    int32_t requiredTaps;
    bool raiseOnEachTap;
    float maxTapDelay;
    float maxDuration;
    float moveTolerance;

    void Reset() override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;
    bool MovedTooFar(OrvexEngine::Vector2 p);
    bool TimedOut();
    int32_t get_tapCount() { return tapCount; }

private:
    void ctor();

    int32_t tapCount;
    bool touching;
    bool wasTouching;
    float lastTouchTime;
    float lastTapTime;
    float sequenceStartTime;
};

}  // namespace Plugins
