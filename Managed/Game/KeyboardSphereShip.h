// A keyboard test rig: a ship on the surface of a small sphere round its parent's origin, turned by
// the arrow keys, moved by the arrows and A and D, firing bullets while left control is held.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class KeyboardSphereShip final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KeyboardSphereShip);
public:
    ScriptRef<OrvexEngine::GameObject> bulletPrefab;
    float sphereRadius;
    float moveRate;
    float turnRate;
    float fireInterval;
    float heading;
    OrvexEngine::Vector3 axis;
    OrvexEngine::Quaternion orientation;

    void ctor();
    void Fire();

private:
    void Update();
};

}  // namespace Game
