// A bullet of the keyboard ship: it flies straight ahead over the sphere and is gone a second
// after it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class KeyboardSphereShipBullet final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(KeyboardSphereShipBullet);
public:
    float sphereRadius;
    float bulletSpeed;
    float heading;
    OrvexEngine::Quaternion orientation;
    OrvexEngine::Vector3 axis;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
