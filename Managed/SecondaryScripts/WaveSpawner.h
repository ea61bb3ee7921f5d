// Spawns its prefab through the pools at each of its child points in turn, then waits until every
// spawned object is gone (killed, despawned or deactivated) and runs its actions.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class ActionList;

class WaveSpawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaveSpawner);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;
    ScriptRef<ActionList> actions;
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> spawned;   // oldest first
    float interval;

    void ctor();
    virtual void Start();
    // Only the oldest entry is looked at, so at most one leaves the list a frame.
    virtual void Update();
    virtual Generator spawnWave();
};

}  // namespace SecondaryGame
