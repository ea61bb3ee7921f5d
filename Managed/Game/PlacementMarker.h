// A behaviour without fields or logic: scenes put it on the spots where objects are placed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PlacementMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlacementMarker);
};

}  // namespace Game
