// The base of the rigid-body motors: a controlling script writes where to move, which point to head
// for and where to face; each motor turns these into forces, torques, velocities and spins.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace SecondaryGame {

class SteeringMotor : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SteeringMotor);
public:
    OrvexEngine::Vector3 moveDirection;   // its length is the wanted fraction of full speed
    OrvexEngine::Vector3 moveTarget;
    OrvexEngine::Vector3 faceDirection;   // zero: no preference

    virtual void Main() {}
    // The signed angle in degrees from one vector to another, both seen across the axis.
    static float angleAroundAxis(OrvexEngine::Vector3 from, OrvexEngine::Vector3 to, OrvexEngine::Vector3 axis);
};

}  // namespace SecondaryGame
