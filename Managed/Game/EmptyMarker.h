// Marks an object; it has no state and does nothing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class EmptyMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EmptyMarker);
};

}  // namespace Game
