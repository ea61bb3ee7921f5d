// A drag: begins once the fingers spread moveTolerance from where they touched, follows their
// average, and finishes when fewer than the required fingers remain.
#pragma once
#include "Managed/Plugins/CentroidGestureRecognizer.h"

namespace Plugins {

class DragGestureRecognizer final : public CentroidGestureRecognizer {
    ORVEX_SCRIPT_CLASS(DragGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<DragGestureRecognizer>>;

    ORVEX_EVENT(DragStarted, Handler);
    ORVEX_EVENT(DragUpdated, Handler);
    ORVEX_EVENT(DragFinished, Handler);
    float moveTolerance;

    bool CanBegin(const ScriptRef<IFingerList>& touches) override;
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;
    OrvexEngine::Vector2 get_moveDelta() { return moveDelta; }
    void set_moveDelta(OrvexEngine::Vector2 value) { moveDelta = value; }

private:
    void ctor();

    OrvexEngine::Vector2 moveDelta;
    OrvexEngine::Vector2 lastPosition;
};

}  // namespace Plugins
