// Keeps its parent object asleep until the player enters its sphere trigger. Awake, the object and
// the activator swap places, so the trigger travels with the object, and the sphere grows by a
// tenth to keep the border from flickering.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; class GameObject; class SphereCollider; }

namespace SecondaryGame {

class ProximityActivator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProximityActivator);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<OrvexEngine::SphereCollider> sphere;
    float baseRadius;

    virtual void Main() {}
    virtual void initialise();
    virtual void onEntered(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void onLeft(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void putToSleep();
    virtual void wake();

private:
    void Start() { initialise(); }
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onEntered(other); }
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) { onLeft(other); }
};

}  // namespace SecondaryGame
