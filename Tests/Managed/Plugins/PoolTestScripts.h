// Script classes of the test assembly for the pool tests: an instance that hands itself back to its
// pool as soon as it is told it was spawned, and one that asks its pool for a replacement of its own
// prefab once when it is handed back.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace TestScripts {

class SelfDespawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SelfDespawner);
public:
    ScriptRef<ScriptString> poolName;
    void OnSpawned();
};

class SelfReplacer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SelfReplacer);
public:
    ScriptRef<ScriptString> poolName;
    ScriptRef<OrvexEngine::Transform> replacement;
    void OnDespawned();
};

}  // namespace TestScripts
