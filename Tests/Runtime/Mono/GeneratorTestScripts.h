// Script classes of the test assembly written as the second language writes them: event methods
// that are generators, and the per-class top-level Main.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class Collider; }

namespace TestScripts {

// Main waits one frame, Start half a second, each recording before and after.
class GeneratorScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GeneratorScript);
public:
    Generator Main();
    Generator Start();
};

// A trigger event that waits a frame; a second event method whose body throws after one frame.
class GeneratorTriggerScript final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GeneratorTriggerScript);
public:
    Generator OnTriggerEnter(ScriptRef<OrvexEngine::Collider> other);
    Generator OnBecameVisible();
};

}  // namespace TestScripts
