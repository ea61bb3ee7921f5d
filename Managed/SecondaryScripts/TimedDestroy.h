// Destroys its object a set time after it starts, optionally releasing its children into the
// scene first.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class TimedDestroy final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TimedDestroy);
public:
    float lifetime;
    bool detachChildren;

    void ctor();
    virtual void Main() {}
    virtual void destroyNow();
    // Through the engine's named delayed call, so the time scale and a destroyed object hold.
    virtual void Start();
};

}  // namespace SecondaryGame
