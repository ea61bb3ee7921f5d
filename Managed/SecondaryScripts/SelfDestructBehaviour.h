// The attack of a kamikaze enemy: it closes in, charges while it has seen the player close by,
// blinks and beeps faster as the charge rises, and at full charge explodes on the player and goes
// back to the pool. Past the commitment level the charge never falls.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class AudioSource; class Behaviour; class Component; class GameObject; class Renderer; class Transform; }

namespace SecondaryGame {

class EnemyAlertController;
class SteeringMotor;

class SelfDestructBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SelfDestructBehaviour);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::Renderer> indicator;
    ScriptRef<OrvexEngine::AudioSource> beepSource;
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptObject>>> blinkListeners;   // each told `onBlink`
    ScriptRef<OrvexEngine::Component> blinkLight;
    ScriptRef<OrvexEngine::GameObject> explosionPrefab;
    ScriptRef<OrvexEngine::Behaviour> companionBehaviour;
    ScriptRef<EnemyAlertController> alertController;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::Transform> player;
    float nearDistance;
    float farDistance;
    float chargeDistance;
    float blastRadius;
    float chargeTime;
    float commitLevel;
    float maxDamage;
    bool holdingPosition;
    float nextSightCheck;
    float lastSeenTime;
    float charge;
    float lastBlinkTime;
    float enableTime;

    void ctor();
    // Listeners, when the scene lists none, are the parent's behaviours that answer `onBlink`.
    virtual void initialise();
    virtual void onEnabled();
    virtual void onDisabled();
    virtual void chargeAndBlink();
    virtual void explode();

private:
    void Start() { initialise(); }
    void OnEnable() { onEnabled(); }
    void OnDisable() { onDisabled(); }
    void Update() { chargeAndBlink(); }
    void SetIndicatorColour(bool lit, bool report);
    void Blink();
};

}  // namespace SecondaryGame
