// The base of the toolkit's animated components: a clock that follows real time in whole
// milliseconds, so that UI keeps moving while the game's time scale is 0.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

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
    // The finish listener, called with the motion, then the completion message. A listener that
    // throws is logged against this component, as a raising message receiver is: the message
    // still goes and the motion still ends, so the listener neither runs again every frame nor
    // leaves the finish half done.
    template <class Motion, class Listener>
    bool AnnounceFinish(Motion* motion, const ScriptRef<Listener>& listener, const ScriptRef<OrvexEngine::GameObject>& receiver,
                        const ScriptRef<ScriptString>& message) {
        if (listener) {
            try {
                listener->Invoke(ScriptRef<Motion>(motion));
            } catch (const ScriptException& e) {
                LogListenerException(e);
            }
        }
        return SendFinishMessage(receiver, message);
    }

private:
    // The completion message of a finished motion: sent with this component when a receiver and a
    // message name are both set, a missing handler being no error. Listeners may destroy the
    // motion's object: none is sent from a destroyed component, and false means it is gone.
    bool SendFinishMessage(const ScriptRef<OrvexEngine::GameObject>& receiver, const ScriptRef<ScriptString>& message);
    void LogListenerException(const ScriptException& e);

    float realTime;
    float lastRealTime;
    float realTimeDelta;
    float carry;
    bool clockStarted;
};

}  // namespace UIToolkit
