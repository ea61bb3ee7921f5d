// A pooled blast that rides on what it hit for its lifetime, then goes back to the enemy pool.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Transform; }

namespace Game {

class ExplosionEffect final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ExplosionEffect);
public:
    ScriptRef<OrvexEngine::Transform> SavedParent;
    ScriptRef<OrvexEngine::Transform> AttachedTo;
    float Lifetime;

    void ctor();
    void AttachTo(const ScriptRef<OrvexEngine::Transform>& target);

private:
    void OnEnable();
    void RestartLifetime();
    Enumerator LifetimeRoutine();
};

}  // namespace Game
