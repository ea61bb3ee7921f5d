// The level's value-distributing component, in its least form: it keeps the value it was handed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class LevelValueDistributor final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelValueDistributor);
public:
    float receivedValue;

    void Distribute(float value);
};

}  // namespace Game
