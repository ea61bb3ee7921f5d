// Bobs up and down on a sine about a fixed world height; x and z stay at their start values.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class SineBob final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SineBob);
public:
    float speed;
    float amplitude;
    float phase;
    float baseHeight;
    OrvexEngine::Vector3 startPosition;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
