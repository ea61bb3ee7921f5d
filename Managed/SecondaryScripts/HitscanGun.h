// A rapid-fire gun whose damage comes from the forward ray: while the trigger is held it damages,
// pushes and sounds at the ray's hit at a fixed rate and launches a visual tracer towards it. Damage
// and push are rates divided by the fire rate, so the damage per second stays the same.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class GameObject; class Transform; }

namespace SecondaryGame {

class ForwardRaycaster;

class HitscanGun final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HitscanGun);
public:
    ScriptRef<OrvexEngine::GameObject> tracerPrefab;
    ScriptRef<OrvexEngine::Transform> muzzle;
    ScriptRef<OrvexEngine::GameObject> muzzleFlash;
    ScriptRef<ForwardRaycaster> aimRay;
    float shotsPerSecond;
    float spreadAngle;
    bool firing;
    float damagePerSecond;
    float forcePerSecond;
    float impactVolume;
    float lastShotTime;

    void ctor();
    virtual void Awake();
    // Refused while the game is paused (time scale 0).
    virtual void startFiring();
    virtual void stopFiring();
    // At most one shot a frame.
    virtual void Update();

private:
    void Fire();
};

}  // namespace SecondaryGame
