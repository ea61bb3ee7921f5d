// Health points of an object. Each hit lowers the health, runs the damage actions and bursts an
// effect on the side that was hit; at zero the object is dead, runs its death actions and leaves a
// scorch mark under itself. With a regeneration rate the health comes back once the hits stop; the
// behaviour is enabled exactly while it regenerates.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class GameObject; class ParticleEmitter; class Transform; }

namespace SecondaryGame {

class ActionList;

class Damageable final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Damageable);
public:
    ScriptRef<OrvexEngine::GameObject> damageEffectPrefab;
    ScriptRef<OrvexEngine::Transform> damageEffectAnchor;
    ScriptRef<OrvexEngine::GameObject> scorchPrefab;
    ScriptRef<OrvexEngine::GameObject> scorchMark;
    ScriptRef<ActionList> damageActions;
    ScriptRef<ActionList> deathActions;
    ScriptRef<OrvexEngine::ParticleEmitter> damageEmitter;
    float maxHealth;
    float health;
    float regenerationRate;
    bool invulnerable;
    bool dead;
    bool damageEffectAtCentre;
    float lastDamageTime;
    float effectHeight;
    float effectRadius;

    void ctor();
    virtual void Main() {}
    // One gain a second, starting three seconds after the last hit; full health ends it.
    virtual Generator regenerate();
    virtual void startRegeneration();
    virtual void applyDamage(float amount, OrvexEngine::Vector3 fromDirection);
    virtual void Awake();

private:
    void OnEnable() { startRegeneration(); }
    void Die();
};

}  // namespace SecondaryGame
