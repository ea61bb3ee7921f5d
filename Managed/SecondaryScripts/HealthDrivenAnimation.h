// Shows an object's health as the pose in its default clip, full health at the start and none at
// the end, and drains the health by a point a second while the player stands in its trigger.
// The behaviour is enabled only while the health is changing.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Animation; class Collider; }

namespace SecondaryGame {

class Damageable;

class HealthDrivenAnimation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HealthDrivenAnimation);
public:
    ScriptRef<Damageable> damageable;
    ScriptRef<OrvexEngine::Animation> anim;

    virtual void findParts();
    virtual void Update();
    virtual void sample();
    virtual void onDied();
    virtual void onDamaged();
    virtual void OnTriggerStay(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void settle();

private:
    void Awake() { findParts(); }
    void Start() { settle(); }
};

}  // namespace SecondaryGame
