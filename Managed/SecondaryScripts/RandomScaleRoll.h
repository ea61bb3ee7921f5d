// Gives its object a random size and a random roll when it starts.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class RandomScaleRoll final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RandomScaleRoll);
public:
    virtual void Main() {}
    virtual void randomise();

private:
    void Start() { randomise(); }
};

}  // namespace SecondaryGame
