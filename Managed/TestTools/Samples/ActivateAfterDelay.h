// Switches its list of objects on, in list order, once its delay of game time has passed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace TestTools::Samples {

class ActivateAfterDelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ActivateAfterDelay);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>> objects;
    float delay;

    void ctor() { delay = 2.5f; }
    Enumerator Start();
};

}  // namespace TestTools::Samples
