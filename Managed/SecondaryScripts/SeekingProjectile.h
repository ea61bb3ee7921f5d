// A homing projectile: it steers towards the tagged target, weaving at first, and on touching
// anything solid damages and pushes what it touched, goes back to the pool and leaves an impact.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace SecondaryGame {

class SeekingProjectile final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SeekingProjectile);
public:
    ScriptRef<OrvexEngine::GameObject> impactPrefab;
    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float speed;
    float lifetime;
    float damage;
    float pushForce;
    float hitRadius;
    float homingRate;
    OrvexEngine::LayerMask ignoredLayers;
    float targetWobble;
    OrvexEngine::Vector3 direction;
    float spawnTime;
    float sideBias;

    void ctor();
    // Each time the pool hands it out.
    virtual void OnEnable();
    virtual void Update();

private:
    void Seek();
    bool Strike();
};

}  // namespace SecondaryGame
