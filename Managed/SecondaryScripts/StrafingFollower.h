// A hunting enemy that keeps its distance from the player: far while in front of the player,
// close at its side or back, dodging from side to side while it stands in front.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Behaviour; class Transform; }

namespace SecondaryGame {

class SteeringMotor;

class StrafingFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StrafingFollower);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::Behaviour> companionBehaviour;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::Transform> player;
    float frontDistance;
    float rearDistance;
    float sideSign;
    float lastSideChange;

    void ctor();
    virtual void Main() {}
    virtual void initialise();
    virtual void onEnabled();
    virtual void onDisabled();
    virtual void strafe();

private:
    void Start() { initialise(); }
    void OnEnable() { onEnabled(); }
    void OnDisable() { onDisabled(); }
    void Update() { strafe(); }
};

}  // namespace SecondaryGame
