// Sets the object's legacy particle emitter emitting whenever the object is enabled, so a pooled
// effect starts again each time it is taken.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class EmitterStarter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmitterStarter);
public:
    virtual void Main() {}
    virtual void OnEnable();
};

}  // namespace SecondaryGame
