// Only marks the objects that carry it; its one operation does nothing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class InertMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InertMarker);
public:
    void Mark();
};

}  // namespace Game
