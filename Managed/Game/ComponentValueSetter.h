// At start, writes its value into the sway speed of the idle sway beside it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class ComponentValueSetter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ComponentValueSetter);
public:
    float value;
    void ctor();

private:
    void Start();
};

}  // namespace Game
