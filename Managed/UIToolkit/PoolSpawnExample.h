// Spawns a row of instances from a named pool and then clears it newest first, and plays a
// particle effect from a second pool: a second one once the first is gone, despawned early, then
// a third.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;
namespace OrvexEngine { class ParticleSystem; class Transform; }
namespace Plugins { class SpawnPool; }

namespace UIToolkit {

class PoolSpawnExample final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PoolSpawnExample);
public:
    ScriptRef<ScriptString> poolName;
    ScriptRef<OrvexEngine::Transform> prefab;
    ScriptRef<ScriptString> effectPoolName;
    ScriptRef<OrvexEngine::ParticleSystem> effectPrefab;
    int32_t spawnAmount;
    float spawnInterval;

private:
    void ctor();
    void Start();
    Enumerator SpawnRow();
    Enumerator ClearRow(ScriptRef<Plugins::SpawnPool> pool);
    Enumerator PlayEffects();
};

}  // namespace UIToolkit
