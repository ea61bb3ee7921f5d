// A component that, while enabled, is handed the fingers that are down every time the gesture
// object has updated them.
#pragma once
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace Plugins {

class IFingerList;

class FingerProcessor : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FingerProcessor);
public:
    virtual void ProcessFingers(const ScriptRef<IFingerList>& touches) = 0;
    virtual void OnDisable();
    virtual void OnEnable();
    virtual void Start() {}
    virtual void Awake() {}

    // The handler of FingersUpdated.
    void OnFingersUpdated();

protected:
    // Raises one of this component's events. A handler that throws is logged here rather than
    // unwinding the frame's step: the component still takes the state the event announced, so it
    // does not announce it again next frame, and the components heard after it still run.
    template <class D, class... A> void Announce(const ScriptRef<D>& event, const A&... args) {
        try {
            RaiseEvent(event, args...);
        } catch (const ScriptException& e) {
            OrvexEngine::Debug::LogException(e.GetException(), ScriptRef<OrvexEngine::Object>(this));
        }
    }
};

}  // namespace Plugins
