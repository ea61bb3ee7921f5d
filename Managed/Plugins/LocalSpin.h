// Turns its transform each frame by an angular velocity in degrees per second, in its own space
// unless set to the world's.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class LocalSpin final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LocalSpin);
public:
    OrvexEngine::Vector3 angularVelocity;
    OrvexEngine::Space space;

    void ctor();
    void Update();
};

}  // namespace Plugins
