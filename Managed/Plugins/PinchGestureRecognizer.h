// Two fingers moving against each other: the change of the distance between them, reported from
// the frame it first changes by `minDistanceChange` since touch-down.
#pragma once
#include "Managed/Plugins/FingerPairGestureRecognizer.h"

namespace Plugins {

class Finger;

class PinchGestureRecognizer : public FingerPairGestureRecognizer {
    ORVEX_SCRIPT_CLASS(PinchGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<PinchGestureRecognizer>>;

    ORVEX_EVENT(PinchStarted, Handler);
    ORVEX_EVENT(PinchUpdated, Handler);
    ORVEX_EVENT(PinchFinished, Handler);
    float oppositeDirectionDot;
    float minDistanceChange;
    float deltaScale;

    float get_delta() { return delta; }
    int32_t get_RequiredFingerCount() override { return 2; }
    bool CanBegin(const ScriptRef<IFingerList>& touches) override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;

    bool MovingOpposite(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b);
    // The distance between the fingers now minus the distance between the reference points.
    static float DistanceChange(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, OrvexEngine::Vector2 ra,
                                OrvexEngine::Vector2 rb);

protected:
    void ctor();

    float delta;
};

}  // namespace Plugins
