// Circles its local position round the parent's origin, a fixed angle each frame.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace Game {

class CircleOrbitMover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CircleOrbitMover);
public:
    float angle;
    int32_t direction;
    float angleStep;
    float radius;

    void ctor();

private:
    void Update();
};

}  // namespace Game
