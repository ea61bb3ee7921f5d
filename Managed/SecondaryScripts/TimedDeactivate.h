// Switches its object off a set time after it starts and leaves it in the scene.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace SecondaryGame {

class TimedDeactivate final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TimedDeactivate);
public:
    float delay;

    void ctor();
    virtual void Main() {}
    // Always waits first: a delay of 0 still lets the start frame finish.
    virtual Generator deactivateAfter(float seconds);
    virtual void Start();
};

}  // namespace SecondaryGame
