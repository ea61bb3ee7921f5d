// Turns its object at a constant rate about the world axes.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class ConstantRotator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ConstantRotator);
public:
    OrvexEngine::Vector3 degreesPerSecond;

private:
    void Update();
};

}  // namespace Game
