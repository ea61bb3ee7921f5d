// A behaviour without fields whose event methods are empty; scenes mark objects with it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EmptyMarkerBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmptyMarkerBehaviour);
};

}  // namespace Game
