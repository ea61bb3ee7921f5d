// A pooled particle effect that goes back to its pool once its particles have died out, or after a
// fixed lifetime when it has one.
#pragma once
#include "Managed/Game/ParticleAutoRelease.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class PooledParticleEffect final : public ParticleAutoRelease {
    ORVEX_SCRIPT_CLASS(PooledParticleEffect);
public:
    ScriptRef<ScriptString> PoolName;
    ScriptRef<OrvexEngine::ParticleSystem> Particles;
    bool ClearOnDespawn;
    bool StopWithChildren;
    float Lifetime;
    bool Despawned;

    void ctor();
    Enumerator WaitForParticles() override;
    void OnEnable() override;
    virtual void Despawn();
    void StopRoutines();

private:
    Enumerator LifetimeRoutine();
};

}  // namespace Game
