// Circles the world origin about the z axis; position and orientation both turn.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class OriginOrbiter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OriginOrbiter);
public:
    float degreesPerSecond;
    void ctor();

private:
    void Update();
};

}  // namespace Game
