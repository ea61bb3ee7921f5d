// The attack of a shooting enemy: it faces the player, closes in until near (and holds there until
// the player is far again), checks its line of sight once a second, fires its muzzles in turn while
// aimed, and hands back to patrol after five seconds without a sighting.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Component; class Transform; }

namespace SecondaryGame {

class EnemyAlertController;
class SteeringMotor;

class RangedAttackBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RangedAttackBehaviour);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::Transform> weapon;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Component>>> muzzles;
    ScriptRef<EnemyAlertController> alertController;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::Transform> player;
    float nearDistance;
    float farDistance;
    float fireRate;
    bool holdingPosition;
    float nextSightCheck;
    float lastSeenTime;
    float enableTime;
    bool firing;
    float lastFireTime;
    int32_t nextMuzzle;

    void ctor();
    virtual void initialise();
    virtual void onEnabled();
    virtual void onDisabled() { setFiring(false); }
    virtual void setFiring(bool on) { firing = on; }
    // A missing muzzle blocks firing: the index does not move on.
    virtual void fire();
    virtual void attack();
    // Within 15 degrees of the player, across the ground.
    virtual bool isAimed();

private:
    void Start() { initialise(); }
    void OnEnable() { onEnabled(); }
    void OnDisable() { onDisabled(); }
    void Update() { attack(); }
};

}  // namespace SecondaryGame
