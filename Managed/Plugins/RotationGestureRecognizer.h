// Two fingers turning against each other: the turn of the line through them, in degrees
// (counter-clockwise positive), reported from the frame it first turns `minRotation` since
// touch-down.
#pragma once
#include "Managed/Plugins/FingerPairGestureRecognizer.h"

namespace Plugins {

class Finger;

class RotationGestureRecognizer final : public FingerPairGestureRecognizer {
    ORVEX_SCRIPT_CLASS(RotationGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<RotationGestureRecognizer>>;

    ORVEX_EVENT(RotationStarted, Handler);
    ORVEX_EVENT(RotationUpdated, Handler);
    ORVEX_EVENT(RotationFinished, Handler);
    float oppositeDirectionDot;
    float minRotation;

    float get_totalRotation() { return totalRotation; }
    float get_rotationDelta() { return rotationDelta; }
    int32_t get_RequiredFingerCount() override { return 2; }
    bool CanBegin(const ScriptRef<IFingerList>& touches) override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;

    bool MovingOpposite(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b);
    // Degrees from the line through the reference points to the line through the fingers now.
    static float AngleBetween(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, OrvexEngine::Vector2 ra,
                              OrvexEngine::Vector2 rb);

private:
    void ctor();

    float totalRotation;
    float rotationDelta;
};

}  // namespace Plugins
