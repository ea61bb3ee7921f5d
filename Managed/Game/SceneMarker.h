// A behaviour without fields or logic: scenes put it on objects that they mark by its class.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SceneMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneMarker);
};

}  // namespace Game
