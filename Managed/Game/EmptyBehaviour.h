// A behaviour whose start and per-frame update do nothing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EmptyBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmptyBehaviour);

private:
    void Start();
    void Update();
};

}  // namespace Game
