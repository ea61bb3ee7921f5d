// Gives the object's light a new random range at a fixed interval.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class LightRangeFlicker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightRangeFlicker);
public:
    float interval;   // seconds
    float minRange;
    float maxRange;

    void ctor();
    virtual void Main() {}
    virtual void begin();
    virtual void flicker();   // invoked repeatedly by name

private:
    void Start() { begin(); }
};

}  // namespace SecondaryGame
