// Switches its own object off once its delay of game time has passed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace TestTools::Samples {

class DeactivateAfterDelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DeactivateAfterDelay);
public:
    float delay;

    void ctor() { delay = 2.0f; }
    Enumerator Start();
};

}  // namespace TestTools::Samples
