// A start-up check that a colour set through a property block reaches the renderer without
// changing its material: it logs the material's colour before and after.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PropertyBlockColourTest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PropertyBlockColourTest);

private:
    void Start();
};

}  // namespace Game
