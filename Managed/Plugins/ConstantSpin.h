// Turns its transform each frame by a fixed angular velocity in degrees per second.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class ConstantSpin final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ConstantSpin);
public:
    OrvexEngine::Vector3 angularVelocity;

    void ctor();
    void Update();
};

}  // namespace Plugins
