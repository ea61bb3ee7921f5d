// The start-up logos: up to three screens shown one after another for their own durations, then
// the final objects come on and the sequence removes itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class LogoSequence final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LogoSequence);
public:
    ScriptRef<OrvexEngine::GameObject> screen1;
    ScriptRef<OrvexEngine::GameObject> screen2;
    ScriptRef<OrvexEngine::GameObject> screen3;
    ScriptRef<OrvexEngine::GameObject> finalObject1;
    ScriptRef<OrvexEngine::GameObject> finalObject2;
    float screen1Duration;
    float screen2Duration;
    float screen3Duration;

    void ctor();
    Enumerator Run();
};

}  // namespace Game
