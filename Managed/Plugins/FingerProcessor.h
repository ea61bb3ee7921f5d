// A component that, while enabled, is handed the fingers that are down every time the gesture
// object has updated them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/LoweredOnExit.h"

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
    // Runs a step over the fingers with `stepping` raised: a handler of the step's events that
    // switches the processor off and on lets no frame go unseen, so its switch-on must not step
    // again over what the step is stepping over.
    template <class Step> auto Stepping(Step&& step) {
        stepping = true;
        const LoweredOnExit lowered{stepping};
        return step();
    }
    bool get_stepping() const { return stepping; }

private:
    bool stepping = false;
};

}  // namespace Plugins
