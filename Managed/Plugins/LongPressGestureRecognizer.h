// A long press: the required fingers stay down, spread no more than moveTolerance, for duration.
#pragma once
#include "Managed/Plugins/CentroidGestureRecognizer.h"

namespace Plugins {

class LongPressGestureRecognizer final : public CentroidGestureRecognizer {
    ORVEX_SCRIPT_CLASS(LongPressGestureRecognizer);
public:
    using Handler = System::Action<ScriptRef<LongPressGestureRecognizer>>;

    ORVEX_EVENT(LongPressed, Handler);
    float duration;
    float moveTolerance;

    // The position stays the one taken here.
    void Begin(const ScriptRef<IFingerList>& touches) override;
    RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) override;
    float get_pressStartTime() { return pressStartTime; }

private:
    void ctor();

    float pressStartTime;
};

}  // namespace Plugins
