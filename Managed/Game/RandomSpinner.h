// Spins its object about the chosen local axes, each at its own rate, after an optional random
// start angle about the chosen world axes.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class RandomSpinner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RandomSpinner);
public:
    bool spinX;
    bool spinY;
    bool spinZ;
    float speedX;
    float speedY;
    float speedZ;
    bool randomizeX;
    bool randomizeY;
    bool randomizeZ;

    void ctor();

private:
    void Start();
    void Update();
    void LateUpdate();
};

}  // namespace Game
