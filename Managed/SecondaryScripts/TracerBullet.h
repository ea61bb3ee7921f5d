// A purely visual bullet: it flies ahead until it has covered its range or lived its lifetime, then
// goes back to the pool.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class TracerBullet final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TracerBullet);
public:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float speed;
    float lifetime;
    float range;   // distance left to fly
    float spawnTime;

    void ctor();
    // Each activation, as pools reuse the bullet.
    virtual void OnEnable();
    virtual void Update();
};

}  // namespace SecondaryGame
