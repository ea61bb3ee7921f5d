// Moves its transform each frame along a direction chosen at start (a base direction spread by
// a random amount), and with gravity when asked.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Plugins {

class RandomDrift final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RandomDrift);
public:
    float speed;
    OrvexEngine::Vector3 spread;
    OrvexEngine::Vector3 baseDirection;
    bool useGravity;

    void ctor();
    void Start();
    void Update();

private:
    OrvexEngine::Vector3 direction;
};

}  // namespace Plugins
