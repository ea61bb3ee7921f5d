// Flies a ballistic arc in the plane and turns, at most 5 degrees a frame, to face its motion.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class BallisticArcMover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BallisticArcMover);
public:
    float speedX;
    float speedY;
    float gravityStep;

    void ctor();

private:
    void Update();
};

}  // namespace Game
