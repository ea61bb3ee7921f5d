// The scene's pools of clones behind two static calls: Spawn takes a free clone of a pooled prefab
// (or instantiates one without a pool), Despawn hands a pooled clone back (or destroys anything
// else). The manager that started last serves.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class InstancePool;

class InstancePoolManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InstancePoolManager);
public:
    static inline ScriptRef<InstancePoolManager> instance;
    ScriptRef<ScriptArrayOf<ScriptRef<InstancePool>>> pools;
    // True while a clone is handed out, false once it is back; a clone stays a key once spawned.
    ScriptRef<System::Dictionary<ScriptRef<OrvexEngine::GameObject>, bool>> activeObjects;

    static ScriptRef<OrvexEngine::GameObject> Spawn(const ScriptRef<OrvexEngine::GameObject>& prefab,
                                                    OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation);
    static void Despawn(const ScriptRef<OrvexEngine::GameObject>& object);

    virtual void Main() {}
    virtual void initialise();

private:
    // Before the first frame, so that behaviours spawning in their own start find the pools ready.
    void Awake() { initialise(); }
};

}  // namespace SecondaryGame
