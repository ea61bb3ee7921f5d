// Walks the enemy's motor back to where it stood at start, then switches itself and its follow-up
// behaviour off, within 0.1 of home and at home's x and z.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Behaviour; class Transform; }

namespace SecondaryGame {

class SteeringMotor;

class ReturnHomeBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReturnHomeBehaviour);
public:
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::Behaviour> followUpBehaviour;
    OrvexEngine::Vector3 homePosition;

    virtual void initialise();
    virtual void steerHome();

private:
    void Start() { initialise(); }
    void Update() { steerHome(); }
};

}  // namespace SecondaryGame
