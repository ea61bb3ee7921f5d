// The base of the toolkit's animated components: a clock that follows real time in whole
// milliseconds, so that UI keeps moving while the game's time scale is 0.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIRealTimeBehaviour : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIRealTimeBehaviour);
public:
    float get_realTime();
    float get_realTimeDelta();
    // Advances the clock and answers the new delta.
    float UpdateRealTimeDelta();
    // Restarts the clock, so that time spent disabled is never counted.
    virtual void OnEnable();

protected:
    // One clock step to the given real time since start-up.
    float AdvanceClockTo(float now);
    // The completion message of a finished motion: sent with this component when a receiver and a
    // message name are both set, a missing handler being no error. Listeners may destroy the
    // motion's object: none is sent from a destroyed component, and false means it is gone.
    bool SendFinishMessage(const ScriptRef<OrvexEngine::GameObject>& receiver, const ScriptRef<ScriptString>& message);

private:
    float realTime;
    float lastRealTime;
    float realTimeDelta;
    float carry;
    bool clockStarted;
};

}  // namespace UIToolkit
