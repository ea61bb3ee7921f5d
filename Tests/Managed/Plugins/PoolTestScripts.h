// Script classes of the test assembly for the pool tests: an instance that hands itself back to its
// pool as soon as it is told it was spawned.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace TestScripts {

class SelfDespawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SelfDespawner);
public:
    ScriptRef<ScriptString> poolName;
    void OnSpawned();
};

}  // namespace TestScripts
