// A drone that chases the player through its motor's move target and, once close and facing the
// player, hits it with a laser shot: the damage lands at once, the flickering beam is only shown.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class AudioClip; class AudioSource; class LineRenderer; class Transform; }

namespace SecondaryGame {

class SteeringMotor;

class LaserDroneAttack final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LaserDroneAttack);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::LineRenderer> beam;
    ScriptRef<OrvexEngine::AudioClip> shotSound;
    ScriptRef<OrvexEngine::Transform> player;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::AudioSource> audioSource;
    float damage;
    OrvexEngine::Vector3 homePosition;
    bool close;
    OrvexEngine::Vector3 toPlayer;
    float shotTimer;
    OrvexEngine::Vector3 aimOffset;

    void ctor();
    virtual void Main() {}
    virtual void initialise();
    virtual void onEnabled();
    virtual void hunt();
    // Shows the beam for 0.2 s; a beam already showing is left alone.
    virtual Generator laserBurst();

private:
    void Start() { initialise(); }
    void OnEnable() { onEnabled(); }
    void OnDisable();
    void Update() { hunt(); }
};

}  // namespace SecondaryGame
