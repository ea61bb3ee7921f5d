// A component that, while enabled, is handed the fingers that are down every time the gesture
// object has updated them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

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
};

}  // namespace Plugins
