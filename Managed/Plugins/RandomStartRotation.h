// Gives its transform random Euler angles between a minimum and a maximum at start.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class RandomStartRotation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RandomStartRotation);
public:
    OrvexEngine::Vector3 minimum;
    OrvexEngine::Vector3 maximum;

    void ctor();
    void Start();
};

}  // namespace Plugins
