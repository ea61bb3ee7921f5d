// While a finger is down its vehicle drives forward, turning towards the finger's side of the
// screen's middle, the faster the farther out; when the finger lifts it logs how far it drove.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Rigidbody; }

namespace Game {

class VehicleDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VehicleDriver);
public:
    // Newtons along the vehicle's forward axis.
    float driveForce;
    // Radians a second with the finger at the screen's edge.
    float turnRate;

    void ctor();

private:
    ScriptRef<OrvexEngine::Rigidbody> body;
    OrvexEngine::Vector3 driveStart;
    bool driving;

    void Awake();
    void FixedUpdate();
};

}  // namespace Game
