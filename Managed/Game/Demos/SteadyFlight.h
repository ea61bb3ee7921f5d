// Moves its object at a steady velocity in world space, by each frame's time.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class SteadyFlight final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SteadyFlight);
public:
    OrvexEngine::Vector3 velocity;

private:
    void Update();
};

}  // namespace Game
