// Emits a particle effect from a named pool at its own place every interval, for as long as it
// lives; each effect returns to the pool once its particles are gone.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

class ScriptString;
namespace OrvexEngine { class ParticleSystem; }

namespace UIToolkit {

class PoolEmitterExample final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PoolEmitterExample);
public:
    ScriptRef<ScriptString> poolName;
    ScriptRef<OrvexEngine::ParticleSystem> effectPrefab;
    float interval;

private:
    void ctor() { interval = 1; }
    void Start();
    Enumerator Emit();
};

}  // namespace UIToolkit
