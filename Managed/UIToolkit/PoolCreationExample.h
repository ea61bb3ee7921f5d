// Builds a spawn pool at run time, with an instance limit that reuses the oldest instance and
// culling of surplus despawned ones, then spawns a row from it and despawns it again, newest
// first; also spawns one instance from a pool of the scene found by name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;
namespace OrvexEngine { class Transform; }
namespace Plugins { class SpawnPool; }

namespace UIToolkit {

class PoolCreationExample final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PoolCreationExample);
public:
    ScriptRef<OrvexEngine::Transform> prefab;
    ScriptRef<ScriptString> poolName;

private:
    ScriptRef<Plugins::SpawnPool> pool;

public:
    int32_t spawnAmount;
    float spawnInterval;

private:
    void ctor();
    void Start();
    Enumerator Spawner();
    Enumerator Despawner();
};

}  // namespace UIToolkit
