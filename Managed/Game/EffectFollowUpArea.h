// A short-lived zone left by a rewarded capture release: enemies entering it may be wrapped by
// a capture effect of their own.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Collider; class Component; class Transform; }

namespace Game {

class EffectFollowUpArea final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EffectFollowUpArea);
public:
    ScriptRef<OrvexEngine::Transform> EffectPrefab;
    ScriptRef<OrvexEngine::Transform> SecondaryPrefab;
    float Lifetime;
    float Chance;
    float ChainChance;
    float Duration;
    float Reach;
    float Pause;

    void ctor();
    void Begin(OrvexEngine::Vector3 position, const ScriptRef<OrvexEngine::Transform>& secondary);
    void OnEnemyEnter(const ScriptRef<OrvexEngine::Component>& other);
    void DespawnSelf();

private:
    Enumerator LiveOut();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace Game
