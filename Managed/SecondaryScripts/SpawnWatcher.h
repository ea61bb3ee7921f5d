// Spawns one object through the pools at its own place and runs its actions once that object is
// gone (killed, despawned or deactivated).
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class ActionList;

// Null, destroyed, or not active in the hierarchy: what the spawn relays wait for.
bool IsGone(const ScriptRef<OrvexEngine::GameObject>& object);

class SpawnWatcher final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SpawnWatcher);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;
    ScriptRef<ActionList> actions;
    ScriptRef<OrvexEngine::GameObject> spawned;

    virtual void Start();
    virtual void Update();
    // With no action in the list the watcher never checks.
    virtual void spawn();
};

}  // namespace SecondaryGame
